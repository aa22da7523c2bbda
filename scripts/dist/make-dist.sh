#!/usr/bin/env bash
# Makes the four files handed out, in <output folder>:
#   charthos-<version>-windows-x64.zip  charthos.exe, charthos.com, README.txt, LICENSE.txt
#   charthos_<version>_amd64.deb        the Linux build installed under /usr
#   charthos-<version>.tar.gz           the committed source (git archive)
#   SHA256SUMS                          over the three
# from a Linux build configured with the prefix /usr (the window module's
# place is compiled in) and a Windows build, both already built (make dist
# builds them). The version is the project's, from CMakeLists.txt.
#
#   make-dist.sh <Linux build> <Windows build> <output folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../.." && pwd)
build=$(cd "${1:?usage: make-dist.sh <Linux build> <Windows build> <output folder>}" && pwd)
winbuild=$(cd "${2:?}" && pwd)
mkdir -p "${3:?}"
out=$(cd "$3" && pwd)

version=$(sed -n 's/^project(Charthos VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
[ -n "$version" ] || { echo "no project version in CMakeLists.txt" >&2; exit 1; }
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
[ "$prefix" = /usr ] || {
  echo "$build is configured for $prefix; the package needs -DCMAKE_INSTALL_PREFIX=/usr" >&2
  exit 1
}
# Files carry the time of the last commit, so that the same tree makes the
# same archives.
SOURCE_DATE_EPOCH=$(git -C "$src" log -1 --format=%ct)
export SOURCE_DATE_EPOCH
maintainer=${CHARTHOS_MAINTAINER:-The Charthos authors <charthos@users.noreply.github.com>}

zip=charthos-$version-windows-x64.zip
deb=charthos_${version}_amd64.deb
tarball=charthos-$version.tar.gz
rm -f "$out/$zip" "$out/$deb" "$out/$tarball" "$out/SHA256SUMS"

# ---- the Windows zip --------------------------------------------------------
python3 "$here/make_zip.py" "$out/$zip" "$src/README.md" "$src/LICENSE" \
  "$winbuild/charthos.exe" "$winbuild/charthos.com"

# ---- the Debian package -----------------------------------------------------
work=$build/dist-deb
stage=$work/root
rm -rf "$work"
mkdir -p "$stage/DEBIAN" "$work/shlibs/debian"
DESTDIR=$stage cmake --install "$build" --prefix /usr --strip >/dev/null
# --strip keeps the compiler's .comment note, which nothing reads.
strip --remove-section=.comment "$stage/usr/bin/charthos" "$stage/usr/lib/charthos/charthos-window.so"
find "$stage/usr/share/man" -type f -name '*.[0-9]' -exec gzip -9n {} +
doc=$stage/usr/share/doc/charthos
install -d "$doc"
{
  printf 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n'
  printf 'Upstream-Name: Charthos\n\n'
  printf 'Files: *\n'
  sed -n 's/^Copyright (c) /Copyright: /p' "$src/LICENSE"
  # Debian calls the MIT licence "Expat"; the text is LICENSE's, after its
  # copyright line, with blank lines written " .".
  printf 'License: Expat\n'
  sed '1,/^Copyright/d' "$src/LICENSE" | sed '1{/^$/d}' | sed 's/^$/./; s/^/ /'
} >"$doc/copyright"
python3 "$src/tools/changelog.py" debian "$src/CHANGELOG.md" "$version" "$maintainer" |
  gzip -9n >"$doc/changelog.gz"

# The dependencies from the libraries the program and its window module link.
printf 'Source: charthos\n\nPackage: charthos\nArchitecture: amd64\n' >"$work/shlibs/debian/control"
depends=$(cd "$work/shlibs" &&
  dpkg-shlibdeps -O -e"$stage/usr/bin/charthos" -e"$stage/usr/lib/charthos/charthos-window.so" |
  sed -n 's/^shlibs:Depends=//p')
[ -n "$depends" ] || { echo "dpkg-shlibdeps found no dependencies" >&2; exit 1; }

chmod -R u=rwX,go=rX "$stage"
(cd "$stage" && find usr -type f -print0 | sort -z | xargs -0 md5sum) >"$stage/DEBIAN/md5sums"
sed -e "s/@VERSION@/$version/" -e "s/@MAINTAINER@/$maintainer/" \
  -e "s/@INSTALLED_SIZE@/$(du -sk --exclude=DEBIAN "$stage" | cut -f1)/" \
  -e "s/@DEPENDS@/$depends/" "$here/control.in" >"$stage/DEBIAN/control"
chmod 644 "$stage/DEBIAN/control" "$stage/DEBIAN/md5sums"
dpkg-deb --root-owner-group -Zxz --build "$stage" "$out/$deb" >/dev/null

# ---- the source -------------------------------------------------------------
if [ -n "$(git -C "$src" status --porcelain --untracked-files=no)" ]; then
  echo "note: $tarball holds the last commit; the changes not committed are not in it" >&2
fi
git -C "$src" archive --format=tar.gz --prefix="charthos-$version/" -o "$out/$tarball" HEAD

(cd "$out" && sha256sum "$zip" "$deb" "$tarball" >SHA256SUMS)
echo "In $out:"
(cd "$out" && ls -l "$zip" "$deb" "$tarball" SHA256SUMS)
