#!/usr/bin/env bash
# Sets up everything on a fresh Debian machine, builds both presets, runs every test and
# checks the .deb.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

for preset in native win32; do
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
scripts/check-package.sh
