#!/usr/bin/env bash
# An installed program: `cmake --install` puts the program, its icons, its
# desktop entry and its AppStream metainfo in place, all named after the
# application id, and the installed program, whose folder the user cannot
# write, keeps its files in the per-user folder.
#
#   install_test.sh <build directory> <application id>
. "$(dirname "$0")/desktop_lib.sh"
trap 'cleanup; rm -rf "${PREFIX:-}" "${CONFIG:-}"' EXIT
id=$2

PREFIX=$(mktemp -d)
cmake --install "$1" --prefix "$PREFIX" >/dev/null
check_true "the program is installed" test -x "$PREFIX/bin/charthos"
entry="$PREFIX/share/applications/$id.desktop"
check "the desktop entry starts it" "Exec=charthos" "$(grep '^Exec=' "$entry")"
check "the desktop entry names the icon" "Icon=$id" "$(grep '^Icon=' "$entry")"
metainfo="$PREFIX/share/metainfo/$id.metainfo.xml"
check "the metainfo has the application id" "<id>$id</id>" "$(grep -o '<id>.*</id>' "$metainfo")"
check "the metainfo launches the desktop entry" \
  "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$(grep -o '<launchable.*</launchable>' "$metainfo")"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt")
check "the metainfo's release is the project's version $version" "1" \
  "$(grep -c "<release version=\"$version\" date=\"[0-9-]*\">" "$metainfo")"
for feature in "Go to code" "Copy as" "charthos --lookup"; do
  check_true "the metainfo's description names $feature" grep -q "$feature" "$metainfo"
done
check "the program announces the same id to the desktop" "1" \
  "$(grep -c -a -F "$id" "$PREFIX/bin/charthos")"
check_true "the man page is installed" test -f "$PREFIX/share/man/man1/charthos.1"
check_true "the bash completion is installed" test -f "$PREFIX/share/bash-completion/completions/charthos"
check_true "the zsh completion is installed" test -f "$PREFIX/share/zsh/vendor-completions/_charthos"
check_true "the fish completion is installed" test -f "$PREFIX/share/fish/vendor_completions.d/charthos.fish"
check_true "the window module is installed" test -f "$PREFIX/lib/charthos/charthos-window.so"
# The icon in every size, and scalable.
sizes="16 22 24 32 48 64 128 256"
for size in $sizes; do
  icon="$PREFIX/share/icons/hicolor/${size}x${size}/apps/$id.png"
  check "the $size-pixel icon is a PNG of that size" "89504e470d0a1a0a $(printf '%08x%08x' "$size" "$size")" \
    "$(od -An -tx1 -N8 "$icon" | tr -d ' \n') $(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n')"
done
svg="$PREFIX/share/icons/hicolor/scalable/apps/$id.svg"
check "the scalable icon is an SVG" "1" "$(grep -c '<svg .*viewBox="0 0 32 32"' "$svg" 2>/dev/null)"

# The installed folder is read-only for everybody, as /usr/local/bin is for
# a user.
chmod -R a-w "$PREFIX/bin"
CONFIG=$(mktemp -d)
export XDG_CONFIG_HOME="$CONFIG" XDG_CACHE_HOME="$CONFIG/cache"
# The program looks for its window module only where the build said it would
# be installed (an absolute path), so the installed tree is run where it
# belongs: laid over that prefix in a mount namespace of its own (root only).
# An overlay, not a bind mount: the prefix may be /usr (make dist configures
# the build for it), whose libraries the program still needs.
install_prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$1/CMakeCache.txt")
if [ "$(id -u)" != 0 ] || ! command -v unshare >/dev/null || [ ! -d "$install_prefix" ]; then
  echo "skipped: running the installed window needs root to mount it at $install_prefix"
  chmod -R u+w "$PREFIX"
  finish
  exit
fi
start_x
WORK=$(mktemp -d)
(cd / && exec unshare -m sh -c \
  'mount -t overlay overlay -o lowerdir="$0:$1" "$1" && exec "$1/bin/charthos"' \
  "$PREFIX" "$install_prefix") >"$WORK/stdout.log" 2>&1 &
PROGRAM_PID=$!
WID=$(timeout 20 xdotool search --sync --onlyvisible --name '^Charthos$' | head -n 1)
[ -n "$WID" ] || { echo "the window did not appear"; finish; exit 1; }
xdotool windowfocus --sync "$WID"
# The window comes from the installed module, not from the build's.
check_true "the installed program opens the installed window module" \
  grep -q "$install_prefix/lib/charthos/charthos-window.so" "/proc/$PROGRAM_PID/maps"
# Task bars tie the window to its launcher by the class of its WM_CLASS.
check "the desktop entry names the window's class" \
  "StartupWMClass=$(xprop -id "$WID" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')" \
  "$(grep '^StartupWMClass=' "$entry")"
# The window's icon is the same set, every size of it.
check "the window icon has every size" \
  "$(for size in $sizes; do printf 'Icon (%s x %s):\n' "$size" "$size"; done | sort)" \
  "$(xprop -id "$WID" -len 100000000 _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*):' | sort)"
key ctrl+i
key ctrl+g
key ctrl+x 2>/dev/null  # the window is gone before xdotool lets go of Ctrl
check_true "Ctrl+X ends the installed program" wait_program_end
check "the names go to the per-user folder" "2277 1570" \
  "$(stat -c %s "$CONFIG/charthos/ExplainE.txt" "$CONFIG/charthos/ExplainJ.txt" 2>/dev/null | tr '\n' ' ' | sed 's/ $//')"
check "the settings go to the per-user folder" "1" \
  "$(grep -c '^8bits=1' "$CONFIG/charthos/charthos.INI" 2>/dev/null)"
check_true "the start-up measurements are kept in the user's cache folder" \
  grep -q "^H " "$CONFIG/cache/charthos/font-measurements"
check "nothing is written beside the program" "charthos" "$(ls "$PREFIX/bin")"
chmod -R u+w "$PREFIX"
finish
