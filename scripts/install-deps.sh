#!/usr/bin/env bash
# Installs, on Debian, whatever the build and the tests need and the machine lacks.
#   scripts/install-deps.sh                    the Linux program: build and run it
#   scripts/install-deps.sh --tests [more]     and everything the test command needs
#   scripts/install-deps.sh [more packages]    (the fuzz and bench scripts name theirs)
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake g++ make pkg-config qt6-base-dev qt6-qpa-plugins fonts-dejavu-core libxkbcommon-dev libxkbcommon-x11-dev
)
with_i386=false
if [ "${1:-}" = "--tests" ]; then
  shift
  packages+=(
    libgtest-dev googletest xvfb xauth xdotool x11-xkb-utils clang-format clang-tidy
    # What a screen reader reads of the program: a D-Bus session, the accessibility bus on
    # it, and a client of that bus.
    dbus-daemon at-spi2-core python3-pyatspi
    # The Linux program under a Wayland compositor: sway, Qt's Wayland platform, the client
    # library and protocol compiler of the virtual keyboard and pointer, and what reads sway's
    # window list and the screen.
    sway qt6-wayland libwayland-dev jq grim
    # Checks of the .deb.
    dpkg-dev file lintian desktop-file-utils appstream shared-mime-info libglib2.0-bin
    # Both Windows programs are cross-built; the 64-bit one runs under Wine's 64-bit loader.
    g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine64
    # The fuzz targets: clang, with libFuzzer and the sanitizers' runtime.
    clang-14 libclang-rt-14-dev
  )
  # Wine's 32-bit half only where 32-bit code can run at all: elsewhere it cannot start,
  # and the i386 architecture would only slow every apt-get down.
  if scripts/can-run-32bit.sh >/dev/null; then
    packages+=(wine32:i386)
    with_i386=true
  fi
fi
packages+=("$@")

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
if $with_i386 && ! dpkg --print-foreign-architectures | grep -qx i386; then
  $sudo dpkg --add-architecture i386
fi
$sudo apt-get update -q
# With recommends: Wine wants its fonts and GL.
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
