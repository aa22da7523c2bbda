#!/usr/bin/env bash
# Fails when a compile line of the build names an include folder that is "/"
# or that does not exist. Either is the trace of a broken include line in a
# CMake file ("${PROJECT_SOURCE_DIR} / src" gives -I/ and a folder that is not
# there), which would otherwise build on by luck of another target's folders.
#
# Usage: include_folders.sh <build folder>/compile_commands.json
set -euo pipefail
commands=${1:?usage: include_folders.sh compile_commands.json}
[ -f "$commands" ] || { echo "no $commands: configure with CMAKE_EXPORT_COMPILE_COMMANDS" >&2; exit 1; }

bad=0
while IFS= read -r folder; do
  if [ "$folder" = / ] || [ ! -d "$folder" ]; then
    echo "include folder ${folder@Q} is / or missing" >&2
    bad=1
  fi
done < <(grep -oE -- '(-I|-isystem )[^ "\\]+' "$commands" | sed -E 's/^(-I|-isystem )//' | sort -u)

[ "$bad" -eq 0 ] && echo "every include folder of $commands exists and none is /"
exit "$bad"
