#!/usr/bin/env bash
# Builds Keyvane and starts it on the demo in examples/demo.
set -euo pipefail
cd "$(dirname "$0")/.."

# Only what the Linux program needs: no test or Windows toolchain. Without a display, Xvfb
# too, so that the command suggested below works on a fresh machine.
no_display=false
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  no_display=true
fi
if $no_display; then
  scripts/install-deps.sh xvfb xauth
else
  scripts/install-deps.sh
fi
cmake --preset native -DBUILD_TESTING=OFF >/dev/null
cmake --build --preset native --target keyvane

if $no_display; then
  echo "No display to show Keyvane on (DISPLAY and WAYLAND_DISPLAY are unset); to run it under Xvfb: xvfb-run -a scripts/run.sh" >&2
  exit 1
fi
# From the demo's folder: Keyvane reads Keyvane.ini there, and the open dialog shows controls.dat.
program="$PWD/build/native/ui/qt/keyvane"
cd examples/demo
exec "$program"
