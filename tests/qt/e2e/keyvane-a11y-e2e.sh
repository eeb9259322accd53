#!/usr/bin/env bash
# Reads the real program's buttons as a screen reader does, over the accessibility bus
# (AT-SPI) of a D-Bus session of the run's own, under Xvfb, through an edit made with the
# keyboard alone from xdotool: Tab to a row's button, Space arms the capture, the next key
# is taken (and taken from the row that held it), Tab on to the write button, Space writes.
# The names are read before, while waiting, after, and of the row that lost its key.
set -euo pipefail

program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
# shellcheck source=screen-reader.sh
. "$here/screen-reader.sh" "$@"
# shellcheck source=session.sh
. "$here/session.sh" Xvfb xdotool

start_xvfb
start_accessibility_bus
reader_window="A11y Game"

cat >"$work/Keyvane.ini" <<'INI'
[Settings]
FormName=A11y Game
OpenName=Pick the game file
Button2=Save
Count=3
Lbl1=Jump
Adress1=0
Lbl2=Fire
Adress2=1
Lbl3=Crouch
Adress3=2
INI
# Space, left Ctrl, and a byte no key is named by.
printf '\x39\x1D\x00' >"$work/game.dat"

(cd "$work" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$program") >"$work/keyvane.log" 2>&1 &
keyvane_pid=$!

focus_window "Pick the game file"
xdotool type --delay 20 game.dat
xdotool key Return
focus_window "A11y Game"

# The first row's button has the focus as the window opens; Tab goes round to it again.
expect_buttons "Cancel" "Save" "Help / Support" "Jump: Space (focused)" "Fire: Ctrl" "Crouch: unbound"
xdotool key Tab
expect_buttons "Cancel" "Save" "Help / Support" "Jump: Space" "Fire: Ctrl (focused)" "Crouch: unbound"
xdotool key shift+Tab
expect_buttons "Cancel" "Save" "Help / Support" "Jump: Space (focused)" "Fire: Ctrl" "Crouch: unbound"
xdotool key space
expect_buttons "Cancel (disabled)" "Save (disabled)" "Help / Support (disabled)" \
  "Jump: waiting for a key (disabled)" "Fire: Ctrl (disabled)" "Crouch: unbound (disabled)"
# Fire's key: Fire loses it, and the focus is back on Jump's button.
xdotool key Control_L
expect_buttons "Cancel" "Save" "Help / Support" "Jump: Ctrl (focused)" "Fire: no key" "Crouch: unbound"

xdotool key Tab space
expect_buttons "Cancel (disabled)" "Save (disabled)" "Help / Support (disabled)" \
  "Jump: Ctrl (disabled)" "Fire: waiting for a key (disabled)" "Crouch: unbound (disabled)"
xdotool key Up
expect_buttons "Cancel" "Save" "Help / Support" "Jump: Ctrl" "Fire: Up (focused)" "Crouch: unbound"

# On past Crouch and the bottom row, as it reads from left to right, to the write button.
xdotool key Tab Tab Tab Tab
expect_buttons "Cancel" "Save (focused)" "Help / Support" "Jump: Ctrl" "Fire: Up" "Crouch: unbound"
xdotool key space
focus_window "Success!!!"
xdotool key Return
expect_keyvane_exit 0

actual=$(od -An -tx1 -v "$work/game.dat" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')
[ "$actual" = "1d c8 00" ] || fail "game file: expected 1d c8 00, got $actual"
echo "game file holds $actual"
