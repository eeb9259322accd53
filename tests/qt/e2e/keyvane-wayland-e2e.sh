#!/usr/bin/env bash
# Runs the real program on a Wayland compositor of its own (sway, headless) on Qt's Wayland
# platform, and edits a copy of the demo with real input: clicks and key presses from a
# virtual pointer and keyboard of the compositor's seat (tests/qt/wayland, with the US
# keymap). It captures Space, Right Ctrl, Up and Num Enter, one taken from another row,
# writes, and compares the game file's bytes.
#   keyvane-wayland-e2e.sh KEYVANE VIRTUAL_INPUT DEMO_FOLDER MAIN_WINDOW_PLACES
set -euo pipefail

program=$(realpath "$1")
virtual_input=$(realpath "$2")
demo=$(realpath "$3")
places=$(realpath "$4")
# shellcheck source=session.sh
. "$(dirname "$0")/session.sh" sway swaymsg jq grim setpriv

start_sway

cp "$demo/Keyvane.ini" "$demo/controls.dat" "$work/"
cp "$demo/controls.dat" "$work/expected.dat"

coproc input { exec "$virtual_input" 1024x768 2>"$work/input.log"; }
helper_pids="$input_PID $helper_pids"
# Sends one command to the virtual input and waits until the compositor has handled it.
send() {
  echo "$*" >&"${input[1]}"
  local answer=""
  read -r -t 10 answer <&"${input[0]}" || fail "no answer from the virtual input to \"$*\": $(cat "$work/input.log")"
  [ "$answer" = ok ] || fail "the virtual input, asked \"$*\": $answer"
}
# The seat has its keyboard and pointer before the program connects.
send key Shift_L

(cd "$work" && exec "$program") >"$work/keyvane.log" 2>&1 &
keyvane_pid=$!

# The place of a window's content on the screen, as "X Y", when it is shown and has the
# keyboard focus; nothing otherwise.
focused_window_place() {
  swaymsg -t get_tree | jq -r --arg name "$1" 'first(.. | objects | select(.name? == $name and .visible and
    .focused) | "\(.rect.x + .window_rect.x) \(.rect.y + .window_rect.y)") // empty'
}
has_focus() { [ -n "$(focused_window_place "$1")" ]; }
focus_of() {
  wait_for 20 "the window \"$1\" with the keyboard focus" has_focus "$1"
}
# The colour of the screen at X, Y, in hexadecimal.
colour_at() { grim -t ppm -g "$1,$2 1x1" - | tail -c 3 | od -An -tx1 | tr -d ' \n'; }
# Sway gives a new window the keyboard at once, but the pointer only once it shows the
# window in its place, when the window has drawn itself there: until then clicks go
# through it. The screen's corner shows the background.
is_drawn_at() { [ "$(colour_at "$1" "$2")" != "$(colour_at 0 0)" ]; }

focus_of "Open the game's controls file"
send type controls.dat
send key Return

main="Tunnel Runner - Controls"
focus_of "$main"
read -r left top <<<"$(focused_window_place "$main")"
wait_for 20 "the main window on the screen" is_drawn_at "$left" "$top"
# Clicks the centre of the control, where the layout puts it in the demo's ten rows.
click_at() {
  local x y
  read -r x y <<<"$(control_centre "$places" 10 "$1")"
  send click $((left + x)) $((top + y))
}
capture() {
  click_at "key$1"
  send key "$2"
}
capture 5 Control_R # Jump takes Right Ctrl from Fire, which shows "No Key" ...
capture 7 space     # ... until Fire takes the Space that Jump had.
capture 1 Up
capture 10 KP_Enter
click_at Button2

focus_of "Success!!!"
send key Return
expect_keyvane_exit 0

# Jump, Fire, Move forward and Map are stored at 24, 30, 20 and 3A.
printf '\x9D' | dd of="$work/expected.dat" bs=1 seek=$((0x24)) conv=notrunc status=none
printf '\x39' | dd of="$work/expected.dat" bs=1 seek=$((0x30)) conv=notrunc status=none
printf '\xC8' | dd of="$work/expected.dat" bs=1 seek=$((0x20)) conv=notrunc status=none
printf '\x9C' | dd of="$work/expected.dat" bs=1 seek=$((0x3A)) conv=notrunc status=none
if ! cmp "$work/expected.dat" "$work/controls.dat"; then
  diff <(od -An -tx1 -v "$work/expected.dat") <(od -An -tx1 -v "$work/controls.dat") >&2 || true
  fail "the game file holds other bytes than expected"
fi
bytes_at() { od -An -tx1 -j "$1" -N 1 "$work/controls.dat" | tr -d ' '; }
echo "Under Wayland the game file holds $(bytes_at $((0x20))) $(bytes_at $((0x24))) $(bytes_at $((0x30))) $(bytes_at $((0x3A))) at 20, 24, 30 and 3A; nothing else changed"
