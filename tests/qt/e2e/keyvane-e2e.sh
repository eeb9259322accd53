#!/usr/bin/env bash
# Runs the real program on its own Xvfb display and drives it with real key presses from
# xdotool: answer the open dialog, capture keys whose codes come from the evdev table
# (right Ctrl, an arrow, keypad keys, Num Lock, Pause, Alt+Print Screen), write, and
# compare the game file's bytes.
set -euo pipefail

program=$(realpath "$1")
# shellcheck source=session.sh
. "$(dirname "$0")/session.sh" Xvfb xdotool

start_xvfb

cat >"$work/Keyvane.ini" <<'INI'
[Settings]
FormName=E2E Game
OpenName=Pick the game file
FilterName=Game files (*.dat)|*.dat
Button2=Save
Count=7
Lbl1=Fire
Adress1=0
Lbl2=Forward
Adress2=1
Lbl3=Back
Adress3=2
Lbl4=Use
Adress4=3
Lbl5=Map
Adress5=4
Lbl6=Pause game
Adress6=5
Lbl7=Screenshot
Adress7=6
INI
printf '\x10\x11\x12\x13\x14\x15\x16\xEE' >"$work/game.dat"

(cd "$work" && exec "$program") >"$work/keyvane.log" 2>&1 &
keyvane_pid=$!

window_named() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}
has_window() {
  [ -n "$(window_named "$1")" ]
}

wait_for 20 "the open dialog" has_window "Pick the game file"
dialog=$(window_named "Pick the game file")
xdotool windowfocus --sync "$dialog"
xdotool type --delay 20 game.dat
xdotool key Return

wait_for 20 "the main window" has_window "E2E Game"
main=$(window_named "E2E Game")
xdotool windowfocus --sync "$main"

# Key buttons are 120 x 16 at left 213, row n at top 16 n; X keeps clicks and keys in order.
click_row() {
  xdotool mousemove --window "$main" 273 $((16 * $1 + 8)) click 1
}
capture() {
  click_row "$1"
  xdotool key "$2"
}
# xdotool presses left Ctrl before a right Ctrl unless Ctrl is down already, and that
# press would end the capture first: hold left Ctrl from before the click.
xdotool keydown Control_L
capture 1 Control_R
xdotool keyup Control_L
capture 2 Up
capture 3 KP_Down
capture 4 KP_Enter
capture 5 Num_Lock
capture 6 Pause
# Alt is down before the click, so Print Screen arrives with Alt held.
xdotool keydown Alt_L
click_row 7
xdotool key Print
xdotool keyup Alt_L

# The write button: the third bottom button, at top 16 (7 + 4) + 10 - 52.
xdotool mousemove --window "$main" 280 $((16 * 11 + 10 - 52 + 8)) click 1
wait_for 20 "the success box" has_window "Success!!!"
xdotool windowfocus --sync "$(window_named "Success!!!")"
xdotool key Return

expect_keyvane_exit 0

actual=$(od -An -tx1 -v "$work/game.dat" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')
expected="9d c8 50 9c 45 c5 54 ee"
if [ "$actual" != "$expected" ]; then
  echo "game file: expected $expected, got $actual" >&2
  exit 1
fi
echo "game file holds $actual"
