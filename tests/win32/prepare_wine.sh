#!/usr/bin/env bash
# Prepares the Wine prefix the suite's Windows tests run in: Wine's first
# start, then its font replacements, which map the Windows Japanese faces
# the program asks for onto the IPA fonts Debian ships (metric-compatible
# with them). A prefix already prepared with these replacements is left as
# it is, so that the Linux and the Windows build share one and pay for it
# once. Wine's processes end with the script.
#
#   prepare_wine.sh <prefix folder>
set -euo pipefail
prefix=${1:?usage: prepare_wine.sh <prefix folder>}
# No offer to install Mono or Gecko while the prefix is made.
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
# Wine wants no display for this: no window opens.
unset DISPLAY WAYLAND_DISPLAY

replacements=(
  "ＭＳ Ｐゴシック=IPAPGothic"
  "ＭＳ ゴシック=IPAGothic"
  "MS UI Gothic=IPAPGothic"
  "メイリオ=IPAPGothic"
  "ＭＳ Ｐ明朝=IPAPMincho"
  "ＭＳ 明朝=IPAMincho"
  "MS Shell Dlg=IPAPGothic"
)
stamp=$prefix/charthos-fonts.txt
if [ -f "$prefix/system.reg" ] && [ -f "$stamp" ] &&
  [ "$(cat "$stamp")" = "$(printf '%s\n' "${replacements[@]}")" ]; then
  echo "Wine prefix $prefix ready"
  exit 0
fi

trap '/usr/lib/wine/wineserver64 -k 2>/dev/null || true' EXIT
if [ ! -f "$prefix/system.reg" ]; then
  mkdir -p "$prefix"
  /usr/lib/wine/wine64 wineboot -i </dev/null >/dev/null 2>&1
fi
for pair in "${replacements[@]}"; do
  /usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${pair%%=*}" \
    /t REG_SZ /d "${pair#*=}" /f </dev/null >/dev/null
done
# The registry reaches its file when the server ends: wait for that before
# reading it, and before calling the prefix ready.
/usr/lib/wine/wineserver64 -w 2>/dev/null || true
grep -q 'IPAPGothic' "$prefix/user.reg"
printf '%s\n' "${replacements[@]}" >"$stamp"
echo "Wine prefix $prefix ready"
