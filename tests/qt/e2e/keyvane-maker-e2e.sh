#!/usr/bin/env bash
# The window "Make a Keyvane.ini" in the real program under Xvfb, driven with real key
# presses and clicks from xdotool, its controls found over the accessibility bus as a screen
# reader finds them:
# - started with no Keyvane.ini, the user chooses to make one; the test plays the game,
#   which saves its settings file after each change of a key; three actions are learned
#   with "Compare", one of them after a key pressed to tell two changed places apart; a
#   label is renamed with F2 on its row clicked on its offset; Esc asks first, since the
#   entries are not saved, and Cancel keeps them; Save opens the main window on the new
#   Keyvane.ini, where one key is changed and written;
# - "keyvane --new PROGRAM" on a program built in the tests, whose keys are built in: after
#   one click on "Add a key", the six keys it uses now are pressed one after another (a
#   screen reader hears each), one wrong, then corrected, and its table is found.
# With KEYVANE_SCREENSHOTS set to a folder, the window is photographed there as it fills.
#   keyvane-maker-e2e.sh KEYVANE KEY_TABLE_GAME KEYVANE_CLI
set -euo pipefail

program=$(realpath "$1")
key_table_game=$(realpath "$2")
cli=$(realpath "$3")
here=$(dirname "$(realpath "$0")")
# shellcheck source=screen-reader.sh
. "$here/screen-reader.sh" "$@"
# shellcheck source=session.sh
. "$here/session.sh" Xvfb xdotool

start_xvfb
start_accessibility_bus
reader_window="Make a Keyvane.ini"
home="$work/home"
game="$work/games/tunnel"
mkdir -p "$home" "$game"
export HOME="$home"

start_keyvane() {
  (cd "$home" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$program" "$@") >"$work/keyvane.log" 2>&1 &
  keyvane_pid=$!
}

# Clicks the control of the maker that centre-of.py finds with the arguments given.
click_on() {
  wait_for 10 "the control $*" "$python" "$here/centre-of.py" "$reader_window" "$@" >/dev/null
  local x y
  read -r x y <<<"$("$python" "$here/centre-of.py" "$reader_window" "$@")"
  xdotool mousemove "$x" "$y" click 1
}

# Whether a button of the maker reads as LINE, as key-buttons.py gives it, focused or not.
reads_button() {
  local read
  read=$(buttons_of "$reader_window") && grep -Fxq -e "$1" -e "$1 (focused)" <<<"$read"
}

makers_open() { [ "$(xdotool search --onlyvisible --name "^$reader_window\$" 2>/dev/null | wc -l)" -eq "$1" ]; }

# A control reached by its Alt letter clicks itself a moment later (a tenth of a second),
# as a click that is seen: give it that moment, with room for a busy machine, before the
# next key, or before the game saves again.
alt() {
  xdotool key "alt+$1"
  sleep 1
}

photograph() {
  if [ -n "${KEYVANE_SCREENSHOTS:-}" ]; then
    sleep 0.3
    import -window "$(window_named "$1")" "$KEYVANE_SCREENSHOTS/$2"
  fi
}

bytes_at() { # OFFSET COUNT of FILE, as hex
  od -An -tx1 -j "$2" -N "$3" "$1" | tr -d ' \n'
}

# --- The learn way, with the game open ---------------------------------------------

# The game's settings: W S A D Space Ctrl (scan codes), a difficulty stored as the digit
# keys' code for "1", and a flag.
game_saves() { printf "$1" >"$game/controls.dat"; }
game_saves '\x11\x1F\x1E\x20\x39\x1D\x02\xEE'

start_keyvane
focus_window "Keyvane"
xdotool key alt+m
focus_window "Make a Keyvane.ini"
alt r
focus_window "Pick the game's file"
sleep 1
xdotool type --delay 20 "$game/controls.dat"
xdotool key Return
focus_window "Make a Keyvane.ini"

# Jump: Space becomes J.
game_saves '\x11\x1F\x1E\x20\x24\x1D\x02\xEE'
alt c
alt a
xdotool type --delay 20 Jump
alt d

# Fire: Ctrl becomes C, and the difficulty goes up in the same save. Two places changed;
# the key set in the game, pressed here, tells which.
game_saves '\x11\x1F\x1E\x20\x24\x2E\x03\xEE'
alt c
alt k
xdotool key c
alt a
xdotool type --delay 20 Fire
alt d

# Forward: W becomes the Up arrow.
game_saves '\xC8\x1F\x1E\x20\x24\x2E\x03\xEE'
alt c
alt a
xdotool type --delay 20 Forward
alt d
photograph "Make a Keyvane.ini" keyvane-linux-make-ini.png

# Fire becomes Shoot: F2 on its row, clicked on its offset, edits the label.
click_on --cell 1 1
xdotool key F2 ctrl+a
xdotool type --delay 20 Shoot
xdotool key Return

# Esc with the entries not saved: the question (titled as the window), and Cancel keeps them.
maker=$(window_named "Make a Keyvane.ini")
xdotool key Escape
wait_for 10 "the question before the window closes" makers_open 2
question=$(xdotool search --onlyvisible --name "^Make a Keyvane.ini\$" | grep -vx "$maker" | head -n 1)
xdotool windowfocus --sync "$question"
xdotool key Escape
wait_for 10 "the question to close" makers_open 1
xdotool windowfocus --sync "$maker"
echo "learn way: a label renamed with F2 on its offset; Esc asked before losing three entries"

alt s
# The main window, on the new Keyvane.ini and the game's file, its first key button in focus.
focus_window "Keyvane"
[ -f "$game/Keyvane.ini" ] || fail "no Keyvane.ini beside the game's file"
for line in Count=3 Lbl1=Jump Adress1=4 Lbl2=Shoot Adress2=5 Lbl3=Forward Adress3=0; do
  grep -qE "^$line"$'\r?$' "$game/Keyvane.ini" || fail "Keyvane.ini lacks $line: $(cat "$game/Keyvane.ini")"
done
(cd "$game" && "$cli" check controls.dat) >"$work/check.log" 2>&1 || fail "check found: $(cat "$work/check.log")"
echo "learn way: three actions learned, one settled by a key, saved and checked"

# Jump gets Q; Tab on past Fire, Forward, Help and Cancel to the write button.
xdotool key space
xdotool key q
xdotool key Tab Tab Tab Tab Tab space
focus_window "Success!!!"
xdotool key Return
expect_keyvane_exit 0
[ "$(bytes_at "$game/controls.dat" 0 8)" = "c81f1e20102e03ee" ] ||
  fail "the game's file holds $(bytes_at "$game/controls.dat" 0 8)"
echo "learn way: the main window opened on it and wrote Q for Jump"

# --- The scan way, on a program whose keys are built in ----------------------------

mkdir -p "$work/program"
cp "$key_table_game" "$work/program/game"
cp "$work/program/game" "$work/program.before"
start_keyvane --new "$work/program/game"
focus_window "Make a Keyvane.ini"
alt f
# Up, Down, Left, Right, Ctrl, Space after one click: the third pressed wrong (Home), then
# corrected on its own button.
click_on --button "Add a key"
xdotool key Up Down Home Right Control_L space
# A screen reader on "Done" hears each key as it is taken.
wait_for 10 "the sixth key heard on Done" reads_button "Key 6: Space. Done (focused)"
click_on --button "Key 6: Space. Done"
click_on --button "Key 3: Home"
xdotool key Left
wait_for 10 "key 3 corrected" reads_button "Key 3: Left"
for line in "Key 1: Up" "Key 2: Down" "Key 4: Right" "Key 5: Ctrl" "Key 6: Space" "Add a key"; do
  reads_button "$line" || fail "no button \"$line\": $(buttons_of "$reader_window")"
done
alt i
photograph "Make a Keyvane.ini" keyvane-linux-make-ini-scan.png
alt t
alt s
focus_window "Keyvane"
(cd "$work/program" && "$cli" show game) >"$work/show.log" 2>&1 || fail "show: $(cat "$work/show.log")"
[ "$(cut -f5 "$work/show.log" | tr '\n' ' ')" = "Up Down Left Right Ctrl Space " ] ||
  fail "the table found holds: $(cat "$work/show.log")"
# Cancel: Tab past the six keys and Help.
xdotool key Tab Tab Tab Tab Tab Tab Tab space
expect_keyvane_exit 0
cmp -s "$work/program/game" "$work/program.before" || fail "the program changed"
echo "scan way: six keys pressed after one click, one corrected, found the program's table"
