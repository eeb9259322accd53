#!/usr/bin/env bash
# Runs the real program on settings files shaped as real games write them
# (tests/support/game-files.sh), on its own Xvfb display, with real key presses from xdotool;
# reads the rows as a screen reader does and the written file as the game's loader does:
# - an SDL 2 port that merges sides: Right Ctrl is captured as Ctrl and takes Ctrl's row's
#   key, Num Enter as Enter;
# - a pilot whose game takes a key from the action that held it (Taken=Unbind): that row
#   reads unbound, and Save writes the game's "no key";
# - a pilot whose key table moved with its missions: read and written at the table's place;
# - a pilot whose Keyvane.ini has the offsets of a pilot of no mission, so that its entries
#   hold values that stand for no key: the question before the write is answered No (nothing
#   written, the window open), then Yes.
#   keyvane-real-games-e2e.sh KEYVANE MAIN_WINDOW_PLACES [SCENARIO...]   (all four unless named)
set -euo pipefail

program=$(realpath "$1")
places=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
# shellcheck source=screen-reader.sh
. "$here/screen-reader.sh" "$@"
# shellcheck source=session.sh
. "$here/session.sh" Xvfb xdotool
# shellcheck source=../../support/game-files.sh
. "$here/../../support/game-files.sh"

start_xvfb
start_accessibility_bus

# Starts the program in a folder of its own, $work/$1, holding Keyvane.ini and the game's
# file $2, picks the file in the open dialog titled $3 and waits for the window titled $4
# with $5 rows.
game=""
main=""
rows=0
open_game() {
  game="$work/$1/$2"
  cp "$game" "$work/$1/original"
  (cd "$work/$1" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$program") >"$work/$1.log" 2>&1 &
  keyvane_pid=$!
  focus_window "$3"
  xdotool type --delay 20 "$2"
  xdotool key Return
  focus_window "$4"
  main=$(window_named "$4")
  reader_window=$4
  rows=$5
}

click_at() {
  local x y
  read -r x y <<<"$(control_centre "$places" "$rows" "$1")"
  xdotool mousemove --window "$main" "$x" "$y" click 1
}
capture() {
  click_at "key$1"
  xdotool key "$2"
}

answer_question() {
  focus_window "Warning!!!"
  xdotool key "$1"
  is_closed() { ! has_window "Warning!!!"; }
  wait_for 20 "the question to close" is_closed
}

# The success box after a write, closed, and the program's end.
expect_success() {
  focus_window "Success!!!"
  xdotool key Return
  expect_keyvane_exit 0
}
save_and_expect_success() {
  click_at Button2
  expect_success
}

expect_game_keys() {
  local read
  read=$("$1" "$game")
  [ "$read" = "$2" ] || fail "the game reads $read, not $2"
  echo "the game reads $read"
}

merged_sides() {
  mkdir "$work/sdl-port"
  sdl_port_ini "$work/sdl-port/Keyvane.ini"
  sdl_port_file "$work/sdl-port/settings.dat"
  open_game sdl-port settings.dat "Open settings" "SDL Port" 4
  expect_key_buttons "Fire: Ctrl" "Use: Space" "Strafe: Alt" "Chat: Enter"
  # xdotool presses left Ctrl before a right Ctrl unless Ctrl is down already, and that
  # press would end the capture first: hold left Ctrl from before the click.
  xdotool keydown Control_L
  capture 2 Control_R
  xdotool keyup Control_L
  expect_key_buttons "Fire: no key" "Use: Ctrl" "Strafe: Alt" "Chat: Enter"
  capture 1 KP_Enter
  expect_key_buttons "Fire: Enter" "Use: Ctrl" "Strafe: Alt" "Chat: no key"
  capture 4 space
  expect_key_buttons "Fire: Enter" "Use: Ctrl" "Strafe: Alt" "Chat: Space"
  save_and_expect_success
  expect_game_keys sdl_port_keys "Fire=RETURN Use=LCTRL Strafe=LALT Chat=SPACE"
}

taken_key_unbinds() {
  mkdir "$work/taken"
  pilot_ini "$work/taken/Keyvane.ini" block Taken=Unbind
  pilot_file "$work/taken/pilot.dat" 1
  open_game taken pilot.dat "Open pilot" Pilot 6
  expect_key_buttons "Fire: Ctrl" "Fire 2: unbound" "Missile: Space" "Missile 2: Enter" "Afterburner: Tab" \
    "Afterburner 2: unbound"
  capture 2 space
  expect_key_buttons "Fire: Ctrl" "Fire 2: Space" "Missile: unbound" "Missile 2: Enter" "Afterburner: Tab" \
    "Afterburner 2: unbound"
  save_and_expect_success
  expect_game_keys pilot_keys "Fire=CTRL,SPACE Missile=NONE,ENTER Afterburner=TAB,NONE"
}

moved_table() {
  mkdir "$work/moved"
  pilot_ini "$work/moved/Keyvane.ini" block
  pilot_file "$work/moved/pilot.dat" 3
  open_game moved pilot.dat "Open pilot" Pilot 6
  expect_key_buttons "Fire: Ctrl" "Fire 2: unbound" "Missile: Space" "Missile 2: Enter" "Afterburner: Tab" \
    "Afterburner 2: unbound"
  capture 1 f
  capture 6 Up
  expect_key_buttons "Fire: F" "Fire 2: unbound" "Missile: Space" "Missile 2: Enter" "Afterburner: Tab" \
    "Afterburner 2: Up"
  save_and_expect_success
  expect_game_keys pilot_keys "Fire=F,NONE Missile=SPACE,ENTER Afterburner=TAB,UP"
  [ "$(pilot_other_bytes "$game")" = "$(pilot_other_bytes "$work/moved/original")" ] ||
    fail "bytes outside the key table changed: $(bytes_changed "$work/moved/original" "$game")"
}

file_that_does_not_fit() {
  mkdir "$work/unfit"
  pilot_ini "$work/unfit/Keyvane.ini" fixed
  pilot_file "$work/unfit/pilot.dat" 3
  open_game unfit pilot.dat "Open pilot" Pilot 6
  capture 1 f
  expect_key_buttons "Fire: F" "Fire 2: Esc" "Missile: 8" "Missile 2: Down" "Afterburner: unknown value C3" \
    "Afterburner 2: unknown value 84"
  click_at Button2
  focus_window "Warning!!!"
  expect_labels "Warning!!!" "These entries hold values that stand for no key in \"$game\", which often means that \
Keyvane.ini does not fit this file (a wrong offset) and the keys would be written into the wrong places:

Entry 5 (\"Afterburner\"): unknown value C3
Entry 6 (\"Afterburner 2\"): unknown value 84

Write the keys shown in Keyvane anyway? Yes writes them all; No writes nothing and keeps the window open."
  answer_question Escape # No
  [ -z "$(bytes_changed "$work/unfit/original" "$game")" ] ||
    fail "written after No: $(bytes_changed "$work/unfit/original" "$game")"
  if keyvane_is_gone || ! has_window Pilot; then fail "the window closed after No"; fi
  click_at Button2
  answer_question Return # Yes
  expect_success
  # Fire's place, as this Keyvane.ini has it, holds the game's F now, and nothing else changed.
  local changed expected
  changed=$(bytes_changed "$work/unfit/original" "$game")
  expected="$(printf %X "$PILOT_RECORDS_AT"):01>$(printf %02X "$(value_named PILOT_KEY F)") "
  [ "$changed" = "$expected" ] || fail "changed after Yes: \"$changed\", not \"$expected\""
  echo "after Yes: $changed"
}

scenarios=("${@:3}")
[ "${#scenarios[@]}" -gt 0 ] || scenarios=(merged_sides taken_key_unbinds moved_table file_that_does_not_fit)
for scenario in "${scenarios[@]}"; do
  echo "== $scenario"
  "$scenario"
done
