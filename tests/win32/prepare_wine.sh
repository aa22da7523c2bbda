#!/usr/bin/env bash
# Prepares the Wine prefix the Windows window's tests run in, once per build
# folder: Wine's first start, then its font replacements, which map the
# Windows Japanese faces the program asks for onto the IPA fonts Debian
# ships (metric-compatible with them). Wine's processes end with it.
#
#   prepare_wine.sh <prefix folder>
set -euo pipefail
prefix=${1:?usage: prepare_wine.sh <prefix folder>}
export WINEPREFIX=$prefix WINEDEBUG=-all
# Wine wants no display for this: no window opens.
unset DISPLAY
trap '/usr/lib/wine/wineserver64 -k 2>/dev/null || true' EXIT

if [ ! -f "$prefix/system.reg" ]; then
  mkdir -p "$prefix"
  /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1
fi
replacements=(
  "ＭＳ Ｐゴシック=IPAPGothic"
  "ＭＳ ゴシック=IPAGothic"
  "MS UI Gothic=IPAPGothic"
  "メイリオ=IPAPGothic"
  "ＭＳ Ｐ明朝=IPAPMincho"
  "ＭＳ 明朝=IPAMincho"
  "MS Shell Dlg=IPAPGothic"
)
for pair in "${replacements[@]}"; do
  /usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${pair%%=*}" \
    /t REG_SZ /d "${pair#*=}" /f >/dev/null
done
/usr/lib/wine/wineserver64 -w 2>/dev/null || true
grep -q 'IPAPGothic' "$prefix/user.reg"
echo "Wine prefix $prefix ready"
