#!/usr/bin/env bash
# Reads the real program's buttons as a screen reader does, over the accessibility bus
# (AT-SPI) of a D-Bus session of the run's own, under Xvfb, through an edit made with the
# keyboard alone from xdotool: Tab to a row's button, Space arms the capture, the next key
# is taken (and taken from the row that held it), Tab on to the write button, Space writes.
# The names are read before, while waiting, after, and of the row that lost its key.
set -euo pipefail

program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
bus_launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$bus_launcher" ] || { echo "$bus_launcher is missing: scripts/install-deps.sh installs it" >&2; exit 1; }
# The accessibility bus is announced on the session bus: the run gets a session of its own.
if [ -z "${KEYVANE_OWN_SESSION_BUS:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "dbus-run-session is missing" >&2; exit 1; }
  exec dbus-run-session -- env KEYVANE_OWN_SESSION_BUS=1 bash "$0" "$@"
fi
# Found through the session bus, not a desktop's of the caller.
unset AT_SPI_BUS_ADDRESS
# Debian's own Python, which has pyatspi, whatever python3 comes first on the PATH.
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || { echo "pyatspi is missing: scripts/install-deps.sh installs it" >&2; exit 1; }

# shellcheck source=session.sh
. "$here/session.sh" Xvfb xdotool

start_xvfb
"$bus_launcher" --launch-immediately >"$work/at-spi.log" 2>&1 &
helper_pids="$helper_pids $!"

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

# Each read is a fresh client, so no name comes from a cache of an earlier one.
buttons_read() {
  timeout 5 "$python" "$here/key-buttons.py" "A11y Game" >"$work/buttons.log" 2>"$work/pyatspi.log" &&
    [ "$(cat "$work/buttons.log")" = "$1" ]
}
# Waits until the buttons read as the lines given, in the window's order: the bottom
# buttons first, as they were made first.
expect_buttons() {
  local expected
  expected=$(printf '%s\n' "$@")
  wait_for 10 "the buttons to read: $*" buttons_read "$expected"
  echo "read: $(paste -sd '|' "$work/buttons.log")"
}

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
