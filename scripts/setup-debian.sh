#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Charthos
# need, when any is missing. Uses sudo when not run as root.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev libgl-dev
  googletest libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev
  # The format check of the test suite (tests/guards/format.sh).
  clang-format
  fonts-ipafont-gothic
  # Locale sources: a test builds a Shift-JIS locale with localedef.
  locales
  # The common terminal tool the lookup is measured against (make bench).
  ascii
  python3
  # Faces the font dialog tests open: DejaVu's upright style is "Book", and
  # the URW fonts come from two foundries under the same family names.
  fonts-dejavu-core fonts-urw-base35
  libxcb1-dev
  appstream desktop-file-utils
  xvfb xdotool xclip x11-utils openbox icewm
  # A Wayland compositor and Qt's client side of it: the window under Wayland.
  weston qt6-wayland
  dbus at-spi2-core python3-pyatspi
  # The screen reader the screen-reader tests listen to (tests/screenreader).
  orca
  # A clipboard manager that takes the CLIPBOARD_MANAGER selection.
  xfce4-clipman
  # The Windows build: the MinGW-w64 cross compiler, and Wine to test it.
  g++-mingw-w64-x86-64 wine64
  # make dist and its tests: the package's dependencies, its check, the zip.
  dpkg-dev lintian unzip
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
# Wait for another package manager run instead of failing at once.
apt=(apt-get -qq -o DPkg::Lock::Timeout=600)
$sudo "${apt[@]}" update
DEBIAN_FRONTEND=noninteractive $sudo "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
