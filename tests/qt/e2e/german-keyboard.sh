#!/usr/bin/env bash
# Runs a test program on an Xvfb of its own whose keyboard is German, on the xcb platform.
set -euo pipefail

program=$(realpath "$1")
for tool in xvfb-run setxkbmap xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/install-deps.sh installs it" >&2; exit 1; }
done

unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
# -noreset: a server reset when setxkbmap, its only client, leaves would undo the keymap.
# shellcheck disable=SC2016 # $0 is the inner shell's
exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp -noreset" \
  bash -c 'setxkbmap -layout de && exec "$0"' "$program"
