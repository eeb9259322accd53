#!/usr/bin/env bash
# Runs the real program on its own Xvfb display and drives it with real key presses from
# xdotool: answer the open dialog, capture keys whose codes come from the evdev table
# (right Ctrl, an arrow, keypad keys, Num Lock, Pause, Alt+Print Screen), and keys for
# entries that store 4-byte SDL 1.2 keys and HID usages, write, and compare the game
# file's bytes. Before the write the "game" saves a key of its own: the first write is
# answered No and leaves the file as the game saved it, the second Yes.
set -euo pipefail

program=$(realpath "$1")
places=$(realpath "$2")
# shellcheck source=session.sh
. "$(dirname "$0")/session.sh" Xvfb xdotool

start_xvfb

cat >"$work/Keyvane.ini" <<'INI'
[Settings]
FormName=E2E Game
OpenName=Pick the game file
FilterName=Game files (*.dat)|*.dat
Button2=Save
Count=9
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
Lbl8=Look up
Encoding8=Sdl1Key
Bytes8=4
Adress8=8
Lbl9=Zoom
Encoding9=HidUsage
Bytes9=4
Adress9=C
INI
printf '\x10\x11\x12\x13\x14\x15\x16\xEE\x20\x00\x00\x00\x2C\x00\x00\x00\xEE' >"$work/game.dat"

(cd "$work" && exec "$program") >"$work/keyvane.log" 2>&1 &
keyvane_pid=$!

wait_for 20 "the open dialog" has_window "Pick the game file"
dialog=$(window_named "Pick the game file")
xdotool windowfocus --sync "$dialog"
xdotool type --delay 20 game.dat
xdotool key Return

wait_for 20 "the main window" has_window "E2E Game"
main=$(window_named "E2E Game")
xdotool windowfocus --sync "$main"

# Each click at the centre of the control, where the layout puts it in a window of nine
# rows; X keeps clicks and keys in order.
click_at() {
  local x y
  read -r x y <<<"$(control_centre "$places" 9 "$1")"
  xdotool mousemove --window "$main" "$x" "$y" click 1
}
click_row() { click_at "key$1"; }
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
capture 8 Up
capture 9 KP_Enter

game_bytes() {
  od -An -tx1 -v "$work/game.dat" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'
}
click_write() { click_at Button2; }
answer_question() {
  wait_for 20 "the question" has_window "Warning!!!"
  xdotool windowfocus --sync "$(window_named "Warning!!!")"
  xdotool key "$1"
  is_closed() { ! has_window "Warning!!!"; }
  wait_for 20 "the question to close" is_closed
}

# The game saves Space for "Fire" while the window is open.
printf '\x39' | dd of="$work/game.dat" bs=1 seek=0 conv=notrunc status=none
saved_by_game=$(game_bytes)
click_write
answer_question Escape # No
[ "$(game_bytes)" = "$saved_by_game" ] || { echo "written after No: $(game_bytes)" >&2; exit 1; }
click_write
answer_question Return # Yes
wait_for 20 "the success box" has_window "Success!!!"
xdotool windowfocus --sync "$(window_named "Success!!!")"
xdotool key Return

expect_keyvane_exit 0

actual=$(game_bytes)
expected="9d c8 50 9c 45 c5 54 ee 11 01 00 00 58 00 00 00 ee"
if [ "$actual" != "$expected" ]; then
  echo "game file: expected $expected, got $actual" >&2
  exit 1
fi
echo "game file holds $actual"
