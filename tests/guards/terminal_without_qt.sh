#!/usr/bin/env bash
# The executable holds the terminal front end only: it needs no library but
# the C runtime, and a lookup, --help and a usage error load nothing of the
# window (no Qt, no X11, no fonts, not the window module).
#
#   terminal_without_qt.sh <path of the built charthos>
set -u
program=$1
status=0

needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
for lib in $needed; do
  case $lib in
    libc.so.* | libm.so.* | libgcc_s.so.* | libstdc++.so.* | ld-linux*) ;;
    *) echo "FAIL: charthos needs $lib"; status=1 ;;
  esac
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for args in "--lookup A" "--help" "--string \\e[2J" "-json"; do
  # shellcheck disable=SC2086
  loaded=$(env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work" XDG_CONFIG_HOME="$work" LD_DEBUG=files \
             "$program" $args 2>&1 >/dev/null | grep -o 'file=[^ ]*' | sort -u)
  unwanted=$(grep -i -E 'qt|xcb|x11|libGL|icu|fontconfig|freetype|harfbuzz|charthos-window' <<<"$loaded")
  if [ -n "$unwanted" ]; then
    echo "FAIL: charthos $args loads:"
    echo "$unwanted"
    status=1
  fi
done
[ $status -eq 0 ] && echo "charthos needs: $(echo $needed)"
exit $status
