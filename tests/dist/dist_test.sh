#!/usr/bin/env bash
# The files `make dist` hands out, used as the people who get them would use
# them: the source and checksums as they are, the Debian package installed,
# run, validated and removed, and the Windows zip unpacked into a folder with
# a Japanese name and started under Wine.
#
# Safe on a developer's own machine: the package goes into a scratch root
# with its own dpkg database (dpkg --root), never into the system's, and the
# installed window is run in a private mount namespace of this test alone,
# where the scratch root's /usr lies over the real one; nothing outside the
# scratch folders is written. Wine runs in the suite's prefix
# (CHARTHOS_WINEPREFIX; make test names the Windows build's), else in one of
# its own in the build folder.
#
#   dist_test.sh <dist folder> <Linux build> <Windows build>
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../desktop/desktop_lib.sh"
src=$(cd "$here/../.." && pwd)
dist=$(cd "${1:?usage: dist_test.sh <dist folder> <Linux build> <Windows build>}" && pwd)
build=$(cd "${2:?}" && pwd)
export LC_ALL=C.UTF-8
id=io.github.charthos.charthos

version=$(sed -n 's/^project(Charthos VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
IFS=. read -r major minor patch <<<"$version"
caption="Charthos v$major.$minor$patch"
deb=$dist/charthos_${version}_amd64.deb
zip=$dist/charthos-$version-windows-x64.zip
tarball=$dist/charthos-$version.tar.gz

ROOT=$(mktemp -d)
SCRATCH=$(mktemp -d)
trap 'cleanup; rm -rf "$ROOT" "$SCRATCH"' EXIT

# ---- the source and the checksums ------------------------------------------
check "SHA256SUMS names the three files" \
  "$(printf '%s\n' "$(basename "$deb")" "$(basename "$tarball")" "$(basename "$zip")" | sort)" \
  "$(awk '{ print $2 }' "$dist/SHA256SUMS" | sort)"
check_true "the three files match SHA256SUMS" \
  sh -c "cd '$dist' && sha256sum --quiet -c SHA256SUMS"
check "the source tarball holds the committed tree under charthos-$version/" \
  "$(git -C "$src" ls-tree -r --name-only HEAD | sed "s|^|charthos-$version/|" | sort)" \
  "$(tar -tzf "$tarball" | grep -v '/$' | sort)"

# ---- the Windows zip --------------------------------------------------------
check "the zip holds the program, its console twin, README.txt and LICENSE.txt" \
  $'LICENSE.txt\nREADME.txt\ncharthos.com\ncharthos.exe' "$(unzip -Z1 "$zip" | sort)"
unzip -q "$zip" README.txt LICENSE.txt -d "$SCRATCH/zip"
readme=$SCRATCH/zip/README.txt
check "every line of README.txt ends in CRLF" "0" "$(grep -c $'[^\r]$\|^$' "$readme")"
check "README.txt starts with UTF-8's byte-order mark" "efbbbf" "$(od -An -tx1 -N3 "$readme" | tr -d ' ')"
check "LICENSE.txt is LICENSE with CRLF line ends" "$(cat "$src/LICENSE")" \
  "$(tr -d '\r' <"$SCRATCH/zip/LICENSE.txt")"
# What a Windows user's first minutes need, and the README's user sections,
# looked for in the text as read, whatever the line breaks.
words=$(tr -s '\r\n ' '   ' <"$readme")
while IFS='|' read -r what text; do
  check_true "README.txt tells $what" grep -qF -- "$text" <<<"$words"
done <<'TABLE'
that no installer is needed|No installer
where the settings go|charthos.INI
the terminal twin from cmd and PowerShell|charthos.com --lookup A
the SmartScreen warning and the way past it|Run anyway
the keys|Ctrl+H
the terminal front end|--lookup TEXT
what differs on Windows|ChooseFont
the licence|MIT
TABLE
check "README.txt keeps no Markdown" "" "$(grep -n '```\|](#\|^#' "$readme" | head -3)"

# ---- the Debian package -----------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
check "the package is charthos $version for amd64" "charthos $version amd64" \
  "$(field Package) $(field Version) $(field Architecture)"
depends=$(field Depends)
depends_names=$(tr ',|' '\n\n' <<<"$depends" | awk 'NF { print $1 }')
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  check_true "Depends names $library, which the program or its window links" \
    grep -qxF "$library" <<<"$depends_names"
done
# Each dependency is met on this machine, where the program was built and runs.
unmet=""
while read -r name op wanted; do
  have=$(dpkg-query -W -f='${Version}' "$name" 2>/dev/null)
  if [ -z "$have" ] || { [ -n "$op" ] && ! dpkg --compare-versions "$have" "$op" "$wanted"; }; then
    unmet+="$name $op $wanted; "
  fi
done < <(tr ',' '\n' <<<"$depends" | sed 's/|.*//; s/[()]//g' | awk 'NF { print $1, $2, $3 }')
check "every dependency is met here" "" "$unmet"
lintian_out=$(lintian --fail-on error,warning "$deb" 2>&1)
check "lintian finds no error and no warning it was not told about" "0 " \
  "$? $(grep '^[EW]:' <<<"$lintian_out" | tr '\n' ' ')"

# dpkg on the scratch root: as root directly, as a user inside a user
# namespace where the user is root (dpkg sets owners to root).
scratch_dpkg() {
  if [ "$(id -u)" -eq 0 ]; then
    dpkg --root="$ROOT" --log=/dev/null "$@"
  else
    unshare --user --map-root-user dpkg --root="$ROOT" --log=/dev/null "$@"
  fi
}
# Its output only when it fails.
quietly() { "$@" >"$SCRATCH/quiet.log" 2>&1 || { cat "$SCRATCH/quiet.log"; return 1; }; }
mkdir -p "$ROOT/var/lib/dpkg/info" "$ROOT/var/lib/dpkg/updates"
touch "$ROOT/var/lib/dpkg/status" "$ROOT/var/lib/dpkg/available"
# The scratch database knows none of the system's packages: dependencies were
# checked against the system's above.
check_true "the package installs into the scratch root" \
  quietly scratch_dpkg --force-depends --force-script-chrootless -i "$deb"
installed=$(scratch_dpkg -L charthos)
installs() { grep -qxF "$1" <<<"$installed" && test -f "$ROOT$1"; }
for path in /usr/bin/charthos /usr/lib/charthos/charthos-window.so \
  /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml \
  /usr/share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/$id.png \
  /usr/share/icons/hicolor/scalable/apps/$id.svg /usr/share/man/man1/charthos.1.gz \
  /usr/share/bash-completion/completions/charthos /usr/share/zsh/vendor-completions/_charthos \
  /usr/share/fish/vendor_completions.d/charthos.fish \
  /usr/share/doc/charthos/copyright /usr/share/doc/charthos/changelog.gz; do
  check_true "the package installs $path" installs "$path"
done
check "everything installed lies under /usr" "" "$(grep -v '^/\.$\|^/usr$\|^/usr/' <<<"$installed")"
check "the window module lies in /usr/lib/charthos only" "/usr/lib/charthos/charthos-window.so" \
  "$(grep 'charthos-window' <<<"$installed")"

program=$ROOT/usr/bin/charthos
check "the installed charthos --version" "$caption" "$(cd / && "$program" --version)"
# The first block: A the letter (A also reads as the hexadecimal number 0x0A).
lookup=$(cd / && "$program" --lookup A | sed '/^$/q')
check "the installed charthos --lookup A" \
  $'code: 0x41\nhex: 41\ndec: 65\nunicode name: LATIN CAPITAL LETTER A' \
  "$(grep -E '^(code|hex|dec|unicode name):' <<<"$lookup")"

metainfo=$ROOT/usr/share/metainfo/$id.metainfo.xml
check_true "desktop-file-validate accepts the installed entry" \
  desktop-file-validate "$ROOT/usr/share/applications/$id.desktop"
check_true "appstreamcli accepts the installed metainfo" \
  appstreamcli validate --no-net --pedantic "$metainfo" >/dev/null
check "the metainfo names the licence of LICENSE" "<project_license>MIT</project_license>" \
  "$(grep -o '<project_license>.*</project_license>' "$metainfo")"
read -r notes_version notes_date < <(python3 "$src/tools/changelog.py" latest "$src/CHANGELOG.md")
check "the metainfo's newest release is CHANGELOG.md's" \
  "<release version=\"$version\" date=\"$notes_date\">" \
  "$(grep -o '<release [^>]*>' "$metainfo" | head -n 1)"
check "CHANGELOG.md's newest release is the project's version" "$version" "$notes_version"
check "the package's changelog is CHANGELOG.md's, as Debian reads it" "$version" \
  "$(zcat "$ROOT/usr/share/doc/charthos/changelog.gz" |
    dpkg-parsechangelog -l - -S Version 2>/dev/null)"
check "the copyright file holds LICENSE's terms as Expat" "$(sed '1,/^Copyright/d' "$src/LICENSE" | sed '/^$/d')" \
  "$(sed -n '/^License: Expat/,$p' "$ROOT/usr/share/doc/charthos/copyright" | sed '1d; s/^ //; /^\.$/d')"

# The installed window, from the installed module. The program looks for its
# module where the package puts it, /usr/lib/charthos, so it runs at its real
# path: in a mount namespace of its own the scratch root's /usr is laid over
# the system's (an overlay), which nobody outside this test sees.
start_x
CONFIG=$SCRATCH/config
mkdir -p "$CONFIG"
if unshare --user --map-root-user --mount sh -c \
  "mount -t overlay overlay -o lowerdir='$ROOT/usr':/usr /usr && test -x /usr/bin/charthos" 2>/dev/null; then
  (cd / && XDG_CONFIG_HOME="$CONFIG" XDG_CACHE_HOME="$SCRATCH/cache" exec unshare --user \
    --map-root-user --mount sh -c "mount -t overlay overlay -o lowerdir='$ROOT/usr':/usr /usr &&
      exec /usr/bin/charthos") >"$SCRATCH/window.log" 2>&1 &
  PROGRAM_PID=$!
  WID=$(timeout 30 xdotool search --sync --onlyvisible --name '^Charthos$' | head -n 1)
  if [ -n "$WID" ]; then
    check "the installed program's window comes from /usr/lib/charthos" \
      "/usr/lib/charthos/charthos-window.so" \
      "$(grep -o '/[^ ]*charthos-window\.so' "/proc/$PROGRAM_PID/maps" | sort -u)"
    xdotool windowfocus --sync "$WID"
    key ctrl+x 2>/dev/null
    check_true "Ctrl+X ends the installed program" wait_program_end
    check_true "the installed program keeps its settings in the user's folder" \
      test -f "$CONFIG/charthos/charthos.INI"
  else
    check "the installed program's window appears" "a window" "$(cat "$SCRATCH/window.log")"
  fi
  unset PROGRAM_PID
else
  # No user namespaces here (a container that forbids them): the module is
  # still loaded as the program would, to show that it and its libraries are
  # whole, from its installed place.
  echo "SKIP: no private mount namespace here; the installed window is not started"
  check "the installed window module loads and holds the window" "CharthosRunWindow" \
    "$(python3 -c 'import ctypes, sys; print(ctypes.CDLL(sys.argv[1]).CharthosRunWindow.__name__)' \
      "$ROOT/usr/lib/charthos/charthos-window.so" 2>&1)"
fi

check_true "the package is purged from the scratch root" quietly scratch_dpkg --purge charthos
check "nothing of the package is left" "" \
  "$(cd "$ROOT" && find . -mindepth 1 -not -path './var' -not -path './var/lib' \
    -not -path './var/lib/dpkg' -not -path './var/lib/dpkg/*' | sort)"
check "the scratch database holds no file of the package" "" \
  "$(ls "$ROOT/var/lib/dpkg/info" | grep '^charthos\.')"

# ---- the zip under Wine -----------------------------------------------------
export WINEPREFIX=${CHARTHOS_WINEPREFIX:-$build/dist-test-wine} WINEDEBUG=-all
bash "$src/tests/win32/prepare_wine.sh" "$WINEPREFIX" >/dev/null
start_wine_server
folder_win='C:\ダウンロード\文字コード表'
folder=$WINEPREFIX/drive_c/ダウンロード/文字コード表
rm -rf "$WINEPREFIX/drive_c/ダウンロード"
mkdir -p "$folder"
unzip -q "$zip" -d "$folder"
check "charthos.com --version from the unpacked zip" "$caption" \
  "$(cd / && /usr/lib/wine/wine64 "$folder_win\\charthos.com" --version | tr -d '\r')"
(cd / && exec /usr/lib/wine/wine64 "$folder_win\\charthos.exe") >"$SCRATCH/wine.log" 2>&1 &
PROGRAM_PID=$!
WID=$(timeout 60 xdotool search --sync --onlyvisible --name '^Charthos$' | head -n 1)
if [ -n "$WID" ]; then
  xdotool windowfocus --sync "$WID"
  key ctrl+x 2>/dev/null
  check_true "Ctrl+X ends the program under Wine" wait_program_end
  check_true "its settings are written beside the exe in the Japanese folder" \
    wait_for test -f "$folder/charthos.INI"
else
  check "the window of the unpacked charthos.exe appears" "a window" "$(cat "$SCRATCH/wine.log")"
fi
rm -rf "$WINEPREFIX/drive_c/ダウンロード"
finish
