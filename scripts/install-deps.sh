#!/usr/bin/env bash
# Installs, on Debian, whatever the build and the tests need and the machine lacks.
#   scripts/install-deps.sh [more packages]   (the fuzz and bench scripts name theirs)
set -euo pipefail

packages=(
  cmake g++ make libgtest-dev googletest
  g++-mingw-w64-i686 wine wine32:i386
  qt6-base-dev qt6-qpa-plugins fonts-dejavu-core xvfb xauth xdotool
  dpkg-dev file lintian desktop-file-utils appstream shared-mime-info libglib2.0-bin
  "$@"
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
# 32-bit Windows programs need Wine's i386 half.
dpkg --print-foreign-architectures | grep -qx i386 || $sudo dpkg --add-architecture i386
$sudo apt-get update -q
# With recommends, as on the machines the tests were proven on (Wine wants its fonts and GL).
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
