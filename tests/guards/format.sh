#!/usr/bin/env bash
# Fails when a tracked C++ file of the tree is not as clang-format (with the
# tree's .clang-format) would write it, naming each place. `make format`
# rewrites them.
#
# Usage: format.sh <source folder>
set -euo pipefail
source_dir=${1:?usage: format.sh <source folder>}
command -v clang-format >/dev/null || { echo "clang-format is not installed" >&2; exit 1; }
cd "$source_dir"
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "$source_dir is not a git checkout" >&2; exit 1; }

# Only files that exist: a tracked file deleted in the working tree is no
# longer part of it.
files=()
while IFS= read -r -d '' file; do
  [ -f "$file" ] && files+=("$file")
done < <(git ls-files -z '*.cpp' '*.h')
[ ${#files[@]} -gt 0 ] || { echo "no C++ files tracked in $source_dir" >&2; exit 1; }

if clang-format --dry-run --Werror "${files[@]}"; then
  echo "all ${#files[@]} C++ files are formatted"
else
  echo "files differ from .clang-format; run 'make format'" >&2
  exit 1
fi
