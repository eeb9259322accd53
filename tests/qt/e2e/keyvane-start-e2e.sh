#!/usr/bin/env bash
# The ways Linux users start the program, with the real program: the command line's
# answers (no display needed), then under Xvfb with xdotool the start from the home
# folder that asks for a Keyvane.ini, and the starts with a PATH to the demo's
# Keyvane.ini or its folder, which open the demo's own dialog in the demo's folder.
set -euo pipefail

program=$(realpath "$1")
demo_source=$(realpath "$2")
places=$(realpath "$3")
# shellcheck source=session.sh
. "$(dirname "$0")/session.sh" Xvfb xdotool


# A home folder with no Keyvane.ini, and a copy of the demo, so that nothing in the
# source tree is touched.
home="$work/home"
demo="$work/games/tunnel runner"
mkdir -p "$home" "$(dirname "$demo")"
cp -r "$demo_source" "$demo"
cp "$demo/controls.dat" "$work/controls.before"

# --- The command line, answered without a window -----------------------------------

# Runs the program from the home folder with no display; keeps stdout, stderr, status.
run_without_display() {
  status=0
  (cd "$home" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@") \
    >"$work/out" 2>"$work/err" || status=$?
}

for option in --help --version; do
  run_without_display "$option"
  [ "$status" -eq 0 ] || fail "$option ended with $status"
  if [ ! -s "$work/out" ] || [ -s "$work/err" ]; then
    fail "$option should answer on stdout alone"
  fi
done
run_without_display --version
grep -qx 'keyvane [0-9]\+\.[0-9]\+\.[0-9]\+' "$work/out" || fail "--version printed: $(cat "$work/out")"
run_without_display --help
grep -q '^Usage: keyvane \[PATH\]$' "$work/out" || fail "--help printed no usage line"

# Each refusal: exit code 2, nothing on stdout, one line on stderr that says what is wrong.
refused() {
  local expected=$1
  shift
  run_without_display "$@"
  [ "$status" -eq 2 ] || fail "keyvane $* ended with $status, not 2"
  [ ! -s "$work/out" ] || fail "keyvane $* printed on stdout"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "keyvane $* printed not one line: $(cat "$work/err")"
  grep -qF "$expected" "$work/err" || fail "keyvane $* said: $(cat "$work/err")"
}
refused 'no file or folder' "$work/nowhere"
refused 'no Keyvane.ini in the folder' "$home"
refused 'is not a Keyvane.ini file' "$demo/controls.dat"
refused 'unknown option "--demo"' --demo
refused 'one PATH at most' "$demo" "$demo"
refused 'is no file' --new "$work/nowhere"
: >"$work/empty.dat"
refused 'is empty' --new "$work/empty.dat"
echo "command line: help, version and refusals as expected"

# --- Under Xvfb --------------------------------------------------------------------


start_xvfb
export HOME="$home"

start_keyvane() {
  (cd "$home" && exec "$program" "$@") >"$work/keyvane.log" 2>&1 &
  keyvane_pid=$!
}
works_from() {
  [ "$(readlink "/proc/$keyvane_pid/cwd")" = "$1" ] || fail "keyvane works from $(readlink "/proc/$keyvane_pid/cwd"), not $1"
}

# The demo's own dialog, answered with a bare name: it is only found in the demo's
# folder. The main window (the demo's ten rows) then closes with its Cancel button,
# writing nothing.
open_the_demo() {
  focus_window "Open the game's controls file"
  works_from "$demo"
  xdotool type --delay 20 controls.dat
  xdotool key Return
  focus_window "Tunnel Runner - Controls"
  local x y
  read -r x y <<<"$(control_centre "$places" 10 Button1)"
  xdotool mousemove --window "$(window_named "Tunnel Runner - Controls")" "$x" "$y" click 1
  expect_keyvane_exit 0
  cmp -s "$demo/controls.dat" "$work/controls.before" || fail "the demo's controls.dat changed"
}

# From the home folder with no PATH, as from the desktop menu: asked whether to make a
# Keyvane.ini or pick one; Alt+P picks one.
start_keyvane
focus_window "Keyvane"
xdotool key alt+p
focus_window "Open the game's Keyvane.ini"
works_from "$home"
xdotool type --delay 20 "$demo/Keyvane.ini"
xdotool key Return
open_the_demo
echo "no PATH: asked for a Keyvane.ini, then the demo opened"

# Cancelled: the start goes on from the home folder, which has no Keyvane.ini.
start_keyvane
focus_window "Keyvane"
xdotool key alt+p
focus_window "Open the game's Keyvane.ini"
xdotool key Escape
focus_window "Error"
xdotool key Return
expect_keyvane_exit 0
echo "no PATH, pick cancelled: \"File Keyvane.ini not found.\" and exit code 0"

# Declined: neither made nor picked, as before there was a choice.
start_keyvane
focus_window "Keyvane"
xdotool key Escape
focus_window "Error"
xdotool key Return
expect_keyvane_exit 0
echo "no PATH, declined: \"File Keyvane.ini not found.\" and exit code 0"

start_keyvane "$demo/Keyvane.ini"
open_the_demo
echo "PATH to the demo's Keyvane.ini: the demo opened"

start_keyvane "$demo"
open_the_demo
echo "PATH to the demo's folder: the demo opened"
