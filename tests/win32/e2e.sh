#!/usr/bin/env bash
# End-to-end tests of Keyvane.exe under Wine, on an X server of its own (Xvfb), driven as
# a user drives it: real clicks and key presses through the X server (xdotool), which
# reach the program as WM_KEYDOWN / WM_SYSKEYDOWN with real scan codes. The windows are
# read with kvprobe.exe, run under the same Wine.
#
#   e2e.sh setup             make the throw-away WINEPREFIX that the scenarios share
#   e2e.sh cleanup           end its wine server and remove it
#   e2e.sh SCENARIO          run one scenario (see the functions scenario_* below)
#
# Environment (CTest sets it): KEYVANE_EXE, KVPROBE_EXE, MAIN_WINDOW_PLACES_EXE (Unix paths
# of the programs; the last prints where the layout puts the main window's controls),
# KEYVANE_E2E_ROOT (a scratch folder: the prefix and each scenario's folders live there),
# KEYVANE_WINE (Wine's loader of the programs' width: /usr/lib/wine/wine64 or .../wine),
# KEY_TABLE_GAME_EXE (a program with its keys built in, for the window that makes a Keyvane.ini).
# Every wait is bounded, with room for a machine busy with other work (a wait that is
# met costs nothing); each scenario ends its wine server and its Xvfb on every path.
set -uo pipefail

: "${KEYVANE_EXE:?}" "${KVPROBE_EXE:?}" "${MAIN_WINDOW_PLACES_EXE:?}" "${KEYVANE_E2E_ROOT:?}" "${KEYVANE_WINE:?}"
: "${KEY_TABLE_GAME_EXE:?}"
# The loader by its path, for Wine's own tools too: Debian's `wine`, `wineboot` and
# `winepath` commands pick the 32-bit loader whenever it is installed.
WINE=$KEYVANE_WINE
WINESERVER=/usr/lib/wine/wineserver
export WINELOADER=$WINE
export WINEPREFIX="$KEYVANE_E2E_ROOT/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe,mscoree,mshtml="
URL_LOG="$KEYVANE_E2E_ROOT/opened-urls.txt"
# shellcheck source=../support/game-files.sh
. "$(dirname "$0")/../support/game-files.sh"

log() { echo "-- $*"; }
fail() {
  echo "FAIL: $*" >&2
  if [ -n "${DISPLAY:-}" ] && command -v import >/dev/null 2>&1 && [ -n "${work:-}" ]; then
    import -window root "$work/failure.png" 2>/dev/null && echo "(screen saved in $work/failure.png)" >&2
  fi
  exit 1
}

probe() { "$WINE" "$KVPROBE_EXE" "$@" 2>/dev/null | tr -d '\r'; }

# Where the layout puts the main window's controls for ENTRIES rows at DPI (96 unless
# given): "NAME LEFT,TOP,WIDTH,HEIGHT" lines, named as control_id names them, and "client
# WIDTH,HEIGHT".
layout_of() {
  local places
  places=$("$WINE" "$MAIN_WINDOW_PLACES_EXE" "$@" 2>/dev/null | tr -d '\r')
  [ -n "$places" ] || fail "main_window_places $* printed nothing"
  echo "$places"
}

# The place of NAME in PLACES (as layout_of prints them), as kvprobe prints a place.
place_in() { awk -v name="$2" '$1 == name { print $2 }' <<<"$1"; }

# The outer size of a window whose client area is WIDTH,HEIGHT and whose frame has a
# single border and a title bar, as Wine draws them at 96 DPI.
framed() { echo "$((${1%,*} + 6)),$((${1#*,} + 25))"; }

# The Windows name of a Unix path.
windows_path() { "$WINE" winepath.exe -w "$1" 2>/dev/null; }

# Runs COMMAND until it succeeds, for at most SECONDS; fails saying that WHAT.
wait_until() {
  local deadline=$((SECONDS + $1)) what=$2
  shift 2
  until "$@" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$what"
    sleep 0.1
  done
}

# ---------------------------------------------------------------------------------------
# The throw-away prefix

setup() {
  rm -rf "$KEYVANE_E2E_ROOT"
  mkdir -p "$KEYVANE_E2E_ROOT"
  log "creating WINEPREFIX $WINEPREFIX"
  timeout 120 "$WINE" wineboot.exe -i >/dev/null 2>&1 || fail "wineboot -i"
  # The shell's handlers for web and mail links: kvprobe notes what it is handed, so a
  # click on a link opens no browser and the test sees the exact address.
  local recorder
  recorder="\"$(windows_path "$KVPROBE_EXE")\" record \"$(windows_path "$URL_LOG")\" \"%1\""
  for scheme in https http mailto; do
    timeout 60 "$WINE" reg.exe add "HKLM\\Software\\Classes\\$scheme" /ve /d "URL:$scheme" /f >/dev/null 2>&1
    timeout 60 "$WINE" reg.exe add "HKLM\\Software\\Classes\\$scheme" /v "URL Protocol" /d "" /f >/dev/null 2>&1
    timeout 60 "$WINE" reg.exe add "HKLM\\Software\\Classes\\$scheme\\shell\\open\\command" /ve /d "$recorder" /f \
      >/dev/null 2>&1 || fail "registering the $scheme handler"
  done
  # A scroll-bar colour of its own, so that the help dialog's edits show that they take it
  # (by default it is white, as an edit is anyway).
  timeout 60 "$WINE" reg.exe add "HKCU\\Control Panel\\Colors" /v Scrollbar /d "192 220 160" /f >/dev/null 2>&1 ||
    fail "setting the scroll-bar colour"
  "$WINESERVER" -k 2>/dev/null
  timeout 30 "$WINESERVER" -w 2>/dev/null
  log "prefix ready"
}

cleanup() {
  if [ -d "$WINEPREFIX" ]; then
    "$WINESERVER" -k 2>/dev/null
    timeout 30 "$WINESERVER" -w 2>/dev/null
  fi
  rm -rf "$KEYVANE_E2E_ROOT"
}

# ---------------------------------------------------------------------------------------
# One scenario's X server, folder and program

xvfb_pid=""
work=""

end_scenario() {
  "$WINESERVER" -k 2>/dev/null
  timeout 20 "$WINESERVER" -w 2>/dev/null
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
}

# Starts the scenario NAME's X server, with a screen of 1024x768 pixels or the size given.
start_xvfb() {
  [ -d "$WINEPREFIX" ] || fail "no WINEPREFIX: run the setup first"
  work="$KEYVANE_E2E_ROOT/$1"
  rm -rf "$work"
  mkdir -p "$work/game"
  trap end_scenario EXIT
  # Xvfb picks a free display number itself and writes it to descriptor 3.
  # -noreset: a reset when a short-lived client such as setxkbmap leaves would undo its keymap.
  Xvfb -displayfd 3 -screen 0 "${2:-1024x768}x24" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  wait_until 30 "Xvfb did not start" test -s "$work/display"
  export DISPLAY=":$(tr -dc 0-9 <"$work/display")"
  log "Xvfb on $DISPLAY"
}

# Writes Keyvane.ini into the game folder from the lines given.
write_ini() { printf '%s\r\n' "[Settings]" "$@" >"$work/game/Keyvane.ini"; }

# Writes the target file: SIZE bytes of 0xEE, then BYTE@OFFSET pairs (hexadecimal).
write_target() {
  local size=$1
  shift
  head -c "$size" /dev/zero | tr '\0' '\356' >"$work/game/game.dat"
  set_bytes "$work/game/game.dat" "$@"
  cp "$work/game/game.dat" "$work/original.dat"
}

# Writes BYTE@OFFSET pairs (hexadecimal) into FILE in place, as a game saving its settings.
set_bytes() {
  local file=$1 pair
  shift
  for pair in "$@"; do
    printf "\\x${pair%@*}" | dd of="$file" bs=1 seek=$((16#${pair#*@})) conv=notrunc status=none
  done
}

# Another program (kvprobe) holds the target open with no sharing until $work/release exists.
hold_target() {
  rm -f "$work/release" "$work/held"
  "$WINE" "$KVPROBE_EXE" hold "$(windows_path "$work/game/game.dat")" "$(windows_path "$work/release")" 60000 \
    >"$work/held" 2>&1 &
  wait_until 30 "could not hold the target open" grep -q held "$work/held"
}

# Starts Keyvane.exe in the game folder, or in the folder given, with the arguments given.
start_keyvane() {
  local folder=${1:-$work/game}
  shift $(($# > 0 ? 1 : 0))
  rm -f "$work/exit"
  # The open dialog would start in the folder it last visited (another scenario's).
  probe forget-folders
  (cd "$folder" && "$WINE" "$KEYVANE_EXE" "$@" >"$work/keyvane.log" 2>&1; echo $? >"$work/exit") &
}

# Waits for the program to end and checks its exit code.
expect_exit() {
  local expected=$1
  wait_until 45 "Keyvane.exe did not end" test -s "$work/exit"
  local code
  code=$(cat "$work/exit")
  [ "$code" = "$expected" ] || fail "exit code $code, expected $expected"
  log "exit code $code"
}

# ---------------------------------------------------------------------------------------
# Reading windows

dump=""
window_match=()

# Waits for a visible window (class=... [title=...]) and keeps its dump in $dump.
wait_window() {
  window_match=("$@")
  dump=$(probe wait "$@" 30000) || true
  [ -n "$dump" ] || fail "no window $*"
}

# A click, a key press or a closing window reaches the program, and its repaint the
# screen, some time after xdotool or SendInput returns: checks of the state they change
# are retried until they hold. One that holds at once costs nothing.
SETTLE_SECONDS=30

# Runs COMMAND until it prints EXPECTED; fails saying WHAT and the last thing it printed.
eventually() {
  local what=$1 expected=$2 seen deadline=$((SECONDS + SETTLE_SECONDS))
  shift 2
  until seen=$("$@" 2>/dev/null) && [ "$seen" = "$expected" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$what: \"$seen\", expected \"$expected\""
    sleep 0.1
  done
}

# Runs COMMAND about five times a second for SECONDS; fails unless it prints EXPECTED each
# time. For input that must change nothing, where no change shows that it has arrived.
throughout() {
  local seconds=$1 what=$2 expected=$3 seen i
  shift 3
  for ((i = 0; i < seconds * 5; i++)); do
    seen=$("$@" 2>/dev/null)
    [ "$seen" = "$expected" ] || fail "$what: \"$seen\", expected \"$expected\""
    sleep 0.1
  done
}

# The fields of kvprobe's dump lines (see kvprobe.cpp), numbered as cut numbers them.
TOP_CAPTION=3
TOP_SIZE=4
TOP_CLIENT_SIZE=5
TOP_PLACE=6
TOP_ENABLED=7
CHILD_PARENT=2
CHILD_CLASS=3
CHILD_ID=4
CHILD_TEXT=5
CHILD_PLACE=6
CHILD_ENABLED=7
CHILD_VISIBLE=8
CHILD_CENTRE=9

# The ids that Keyvane.exe gives the main window's controls (ui/win32/ControlIds.h), by
# name: keyN and labelN are entry N's key button and label, Button1 to Button3 the bottom
# buttons (cancel, write, help), and rows the view the rows scroll in. In the window "Make a
# Keyvane.ini": gamefile, candidates, action, keyset (the key set in the game), tables and
# scankeyN (the scan way's key N), whose captions change; its other controls go by caption.
control_id() {
  case $1 in
  key[1-9]*) echo $((10000 + ${1#key})) ;;
  label[1-9]*) echo $((20000 + ${1#label})) ;;
  Button[1-3]) echo $((100 + ${1#Button})) ;;
  rows) echo 100 ;;
  gamefile) echo 300 ;;
  candidates) echo 301 ;;
  action) echo 302 ;;
  keyset) echo 303 ;;
  tables) echo 304 ;;
  scankey[1-9]*) echo $((400 + ${1#scankey})) ;;
  *) return 1 ;;
  esac
}

# The first child line of DUMP whose fields hold what the FIELD=VALUE arguments give.
child_line() {
  local dump=$1
  shift
  PAIRS=$(printf '%s\n' "$@") awk -F'|' '
    BEGIN { n = split(ENVIRON["PAIRS"], pairs, "\n") }
    $1 == "CHILD" {
      for (i = 1; i <= n; i++) {
        at = index(pairs[i], "=")
        if ($(substr(pairs[i], 1, at - 1)) != substr(pairs[i], at + 1)) next
      }
      print
      found = 1
      exit
    }
    END { exit !found }' <<<"$dump"
}

# FIELDS (as cut takes them) of the control REF in DUMP. REF names a control of the main
# window (see control_id); a control of a window that gives no ids is CLASS:TEXT.
fields_in() {
  local dump=$1 ref=$2 line id
  case $ref in
  *:*) line=$(child_line "$dump" "$CHILD_CLASS=${ref%%:*}" "$CHILD_TEXT=${ref#*:}") ;;
  *) id=$(control_id "$ref") && line=$(child_line "$dump" "$CHILD_ID=$id") ;;
  esac || return 1
  cut -d'|' -f"$3" <<<"$line"
}

# FIELDS of the control REF in $dump, the window as last waited for.
field_of() { fields_in "$dump" "$@"; }

# The same in a fresh dump of that window: for checks that wait for a change.
field_now() { fields_in "$(probe dump "${window_match[@]}")" "$@"; }

caption_now() { field_now "$1" "$CHILD_TEXT"; }

# FIELDS of the TOP line of a fresh dump of the window last waited for.
window_now() { probe dump "${window_match[@]}" | head -1 | cut -d'|' -f"$1"; }

# The text of the message box last waited for.
box_text() { awk -F'|' -v class="$CHILD_CLASS" -v text="$CHILD_TEXT" \
  '$1 == "CHILD" && $class == "Static" && $text != "" { print $text }' <<<"$dump"; }

expect_line() {
  grep -Fxq -- "$2" <<<"$1" || {
    echo "$1" >&2
    fail "expected the line: $2"
  }
}

# Whether the style (hexadecimal, the last field of LINE) has all the bits of MASK.
has_style() { (((16#${1##*|} & $2) == $2)); }
lacks_style() { (((16#${1##*|} & $2) == 0)); }
WS_TABSTOP=0x00010000
WS_MAXIMIZEBOX=0x00010000
WS_MINIMIZEBOX=0x00020000
WS_THICKFRAME=0x00040000
WS_SYSMENU=0x00080000
WS_VSCROLL=0x00200000
ES_READONLY=0x0800

# The screen centre of the control REF, as "X Y", from $dump.
centre_of() {
  local xy
  xy=$(field_of "$1" "$CHILD_CENTRE") && [ -n "$xy" ] && echo "${xy/,/ }"
}

# Moves the pointer to the centre of the control REF and runs there the xdotool commands
# given, as "click 1".
point_at() {
  local ref=$1 x y
  shift
  read -r x y <<<"$(centre_of "$ref")"
  [ -n "$y" ] || {
    echo "$dump" >&2
    fail "no control $ref"
  }
  xdotool mousemove "$x" "$y" "$@"
}

click() { point_at "$1" click 1; }

# Presses a key (an xdotool key name) with the pointer over the window, so that the X
# server, which has no window manager to move the focus, hands it to Keyvane.
press() { xdotool key --delay 40 "$@"; }

# The screen colour at a point of the control REF: DX pixels right of its centre.
colour_in() {
  local x y
  read -r x y <<<"$(centre_of "$1")"
  [ -n "$y" ] && probe pixel $((x + $2)) "$y"
}

# The colours drawn in the control REF, one a line.
colours_in() {
  local x y place
  read -r x y <<<"$(centre_of "$1")"
  place=$(field_of "$1" "$CHILD_PLACE") && [ -n "$y" ] || return 1
  local size=${place#*,*,}
  local width=${size%,*} height=${size#*,}
  probe colours $((x - width / 2)) $((y - height / 2)) "$width" "$height"
}

# COLOUR if the control REF is drawn in it, else the colours it is drawn in.
drawn_in() {
  local colours
  colours=$(colours_in "$1") || return 1
  if grep -qx "$2" <<<"$colours"; then echo "$2"; else paste -sd" " <<<"$colours"; fi
}

focus_class() { probe focus | cut -d'|' -f1; }

# The key name this Wine gives a key value: what a key button must show.
key_name() { probe keyname "$1"; }

# The name of the key byte B as the entry shows it after the load.
byte_name() {
  local b=$((16#$1))
  key_name $(((b >> 7) << 24 | (b & 0x7F) << 16))
}

# The bytes that differ between the original target and now: "offset:old>new" in hex.
# The target is game.dat in the game folder unless another file is named.
changed_bytes() { bytes_changed "$work/original.dat" "${1:-$work/game/game.dat}"; }

# Checks that exactly EXPECTED ("offset:old>new ...", or nothing) changed in the target
# (game.dat in the game folder unless another file is named).
expect_changed() {
  local changed
  changed=$(changed_bytes "${2:-}")
  [ "$changed" = "$1" ] || fail "changed bytes in ${2:-game.dat}: \"$changed\", expected \"$1\""
}

# Waits for the open-file dialog titled TITLE to take the keys typed next.
focus_dialog() {
  local title=$1
  wait_window "class=#32770" "title=$title"
  local left top size
  left=$(head -1 <<<"$dump" | cut -d'|' -f"$TOP_PLACE")
  size=$(head -1 <<<"$dump" | cut -d'|' -f"$TOP_SIZE")
  top=${left#*,}
  left=${left%,*}
  xdotool mousemove $((left + ${size%,*} / 2)) $((top + ${size#*,} / 2))
  # Keys typed before the dialog is in the foreground would go elsewhere.
  eventually "the foreground window" "#32770|$title" probe foreground
}

# Answers the open-file dialog with a file name typed into it.
answer_dialog() {
  local title=$1 name=$2
  focus_dialog "$title"
  # Lower-case letters, digits and dots only: `xdotool type` loses Shift under Wine.
  xdotool type --delay 30 "$name"
  press Return
}

# The text of the open-file dialog's file name field.
typed_name_now() {
  child_line "$(probe dump "${window_match[@]}")" "$CHILD_PARENT=ComboBox" "$CHILD_CLASS=Edit" |
    cut -d'|' -f"$CHILD_TEXT"
}

# Answers the open-file dialog with a name in letters outside the keyboard's layout.
# xdotool maps each such letter to a spare key code, and Wine sometimes reads the key
# before the new mapping, losing the letter: the name is typed again until the dialog's
# field reads SHOWN (the name as the ANSI code page spells it, as kvprobe reads it).
answer_dialog_in_any_alphabet() {
  local title=$1 name=$2 shown=$3 attempt typed wait
  focus_dialog "$title"
  for attempt in 1 2 3 4 5; do
    xdotool type --delay 30 "$name"
    for ((wait = 0; wait < 30; wait++)); do
      typed=$(typed_name_now)
      [ "$typed" = "$shown" ] && break
      sleep 0.1
    done
    [ "$typed" = "$shown" ] && break
    log "the dialog's field reads \"$typed\" after attempt $attempt; typing again"
    xdotool key --repeat $((${#typed} + 8)) --delay 10 BackSpace
  done
  [ "$typed" = "$shown" ] || fail "the dialog's field reads \"$typed\", expected \"$shown\""
  press Return
}

LIME=00FF00
SKY_BLUE=A6CAF0
RED=FF0000

# The buttons of the question where no Keyvane.ini is found.
MAKE_INI_BUTTON="&Make a Keyvane.ini..."
PICK_INI_BUTTON="&Pick a Keyvane.ini..."

# The buttons of a Yes/No message box, by their texts.
YES_BUTTON="&Yes"
NO_BUTTON="&No"

# Answers a message box (class #32770, caption given) after checking its text and icon.
expect_message_box() {
  local caption=$1 text=$2 icon=$3
  wait_window "class=#32770" "title=$caption"
  expect_line "$(box_text)" "$text"
  # Read from the screen: the box may not be painted yet.
  eventually "the icon of the message box \"$caption\"" "$icon" probe icon "class=#32770" "title=$caption"
  log "message box \"$caption\": \"$text\", icon $icon"
}

# Waits for the main window to take clicks again: a closing box enables it a little later.
main_window_ready() {
  wait_window class=TForm1
  eventually "the main window's enabled flag" 1 window_now "$TOP_ENABLED"
}

close_message_box() {
  local caption=$1
  wait_window "class=#32770" "title=$caption"
  click Button:OK
  probe gone "class=#32770" "title=$caption" 15000 >/dev/null || fail "box \"$caption\" still open"
}

# ---------------------------------------------------------------------------------------
# Keyvane's main window

three_rows() {
  write_ini "Count=3" "Lbl1=Fire" "Adress1=2" "Lbl2=Jump" "Adress2=3" "Lbl3=Use" "Adress3=7"
  write_target 12 "1D@2" "39@3" "12@7"
}

# Starts Keyvane.exe in the game folder and picks game.dat in its open dialog.
start_on_game() {
  start_keyvane
  answer_dialog "Open file" game.dat
}

# Keyvane on the three rows, with the open dialog answered and the main window up.
open_three_rows() {
  three_rows
  start_on_game
  wait_window class=TForm1
}

# The enabled flags of the three key buttons and the three bottom buttons, in one line.
buttons_enabled_now() {
  local fresh name flags=""
  fresh=$(probe dump "${window_match[@]}")
  for name in key1 key2 key3 Button3 Button1 Button2; do
    flags+="$(fields_in "$fresh" "$name" "$CHILD_ENABLED") "
  done
  echo "${flags% }"
}

expect_all_buttons() {
  eventually "the buttons' enabled flags" "$(printf '%s %s %s %s %s %s' "$1" "$1" "$1" "$1" "$1" "$1")" buttons_enabled_now
}

# Arms a capture for entry N: clicks its key button and waits until it shows "???".
arm_capture() {
  click "key$1"
  eventually "entry $1 waiting for a key" "???" caption_now "key$1"
}

# Gives entry N the key that xdotool presses as KEY, which the entry then shows as NAME.
capture() {
  arm_capture "$1"
  press "$2"
  eventually "entry $1 after $2" "$3" caption_now "key$1"
}

# Writes with Button2 and checks the success box, the end of the program and that exactly
# EXPECTED changed in the target (see expect_changed).
write_and_expect() {
  click Button2
  write_done_and_expect "$@"
}

# The success box after a write, then as write_and_expect.
write_done_and_expect() {
  expect_message_box "Success!!!" "Successfully writed. Play the Game!!!" information
  close_message_box "Success!!!"
  expect_exit 0
  expect_changed "$@"
  log "written: $1"
}

# Closes with Button1, which ends the program having written nothing.
cancel_and_expect_nothing_written() {
  click Button1
  expect_exit 0
  expect_changed "" "${1:-}"
}

# ---------------------------------------------------------------------------------------
# Scenarios

# Three entries: the window's size, the rows' and buttons' places and captions, the
# dialog's title and filter from the configuration, and the focus on the window itself.
scenario_layout_three() {
  start_xvfb layout_three
  write_ini "FormName=Three Rows" "OpenName=Pick the controls" "FilterName=Game data (*.dat)|*.dat|All|*.*" \
    "Count=3" "Lbl1=Fire" "Adress1=4" "Lbl2=Jump" "Adress2=5" "Lbl3=Duck" "Adress3=0A" \
    "Button1=Leave" "Button2=Write" "Button3=About"
  write_target 16 "1D@4" "39@5" "9D@A"
  start_keyvane
  wait_window "class=#32770" "title=Pick the controls"
  field_of "ComboBox:Game data (*.dat)" "$CHILD_TEXT" >/dev/null || fail "the filter's first description is not chosen"
  eventually "the foreground window" "#32770|Pick the controls" probe foreground
  log "open dialog titled and filtered from the configuration, in the foreground"
  answer_dialog "Pick the controls" game.dat
  wait_window class=TForm1
  local top places client size
  top=$(head -1 <<<"$dump")
  places=$(layout_of 3)
  client=$(place_in "$places" client)
  size=$(framed "$client")
  eventually "the window's caption, size and client size" "Three Rows|$size|$client" \
    window_now "$TOP_CAPTION,$TOP_SIZE,$TOP_CLIENT_SIZE"
  # Centred on the 1024 x 768 screen; system menu and minimise box, no maximise box, no
  # sizing frame, no scroll bar.
  eventually "the window's place" "$(((1024 - ${size%,*}) / 2)),$(((768 - ${size#*,}) / 2))" window_now "$TOP_PLACE"
  has_style "$top" $((WS_SYSMENU | WS_MINIMIZEBOX)) || fail "no system menu or minimise box: $top"
  lacks_style "$top" $((WS_MAXIMIZEBOX | WS_THICKFRAME | WS_VSCROLL)) || fail "a maximise box, sizing frame or scroll bar: $top"
  eventually "the foreground window" "TForm1|Three Rows" probe foreground
  # Every button is a tab stop.
  local button
  while read -r button; do
    has_style "$button" $WS_TABSTOP || fail "not a tab stop: $button"
  done < <(grep -F '|TForm1|Button|' <<<"$dump")
  local names=("" "$(byte_name 1D)" "$(byte_name 39)" "$(byte_name 9D)")
  local labels=("" Fire Jump Duck)
  for n in 1 2 3; do
    eventually "label $n's caption, place, enabled and visible flags" \
      "${labels[n]}|$(place_in "$places" "label$n")|1|1" field_now "label$n" "$CHILD_TEXT-$CHILD_VISIBLE"
    eventually "key button $n's caption and place" "${names[n]}|$(place_in "$places" "key$n")" \
      field_now "key$n" "$CHILD_TEXT,$CHILD_PLACE"
  done
  eventually "Button3's caption and place" "About|$(place_in "$places" Button3)" field_now Button3 "$CHILD_TEXT,$CHILD_PLACE"
  eventually "Button1's caption and place" "Leave|$(place_in "$places" Button1)" field_now Button1 "$CHILD_TEXT,$CHILD_PLACE"
  eventually "Button2's caption and place" "Write|$(place_in "$places" Button2)" field_now Button2 "$CHILD_TEXT,$CHILD_PLACE"
  log "window $size (client $client), rows and buttons where the layout puts them; captions ${names[*]:1}"
  eventually "the focus" "Button|${names[1]}|TForm1" probe focus
  # The labels keep the window's own colour until a capture.
  local face
  face=$(probe syscolor 15)
  eventually "label 1's colour (the button face)" "$face" colour_in label1 80
  log "centred, no maximise box, every button a tab stop, the focus on the first key button"
  cancel_and_expect_nothing_written
}

# One entry: the window of one row, its bottom row right below it.
scenario_layout_one() {
  start_xvfb layout_one
  write_ini "Count=1" "Lbl1=Only" "Adress1=0"
  write_target 4 "1E@0"
  start_on_game
  wait_window class=TForm1
  local places client
  places=$(layout_of 1)
  client=$(place_in "$places" client)
  eventually "the window's caption, size and client size" "Keyvane|$(framed "$client")|$client" \
    window_now "$TOP_CAPTION,$TOP_SIZE,$TOP_CLIENT_SIZE"
  eventually "the label's caption and place" "Only|$(place_in "$places" label1)" field_now label1 "$CHILD_TEXT,$CHILD_PLACE"
  eventually "Button3's caption and place" "Help / Support|$(place_in "$places" Button3)" \
    field_now Button3 "$CHILD_TEXT,$CHILD_PLACE"
  eventually "Button1's caption and place" "Cancel|$(place_in "$places" Button1)" field_now Button1 "$CHILD_TEXT,$CHILD_PLACE"
  eventually "Button2's caption and place" "OK|$(place_in "$places" Button2)" field_now Button2 "$CHILD_TEXT,$CHILD_PLACE"
  log "window $(framed "$client") (client $client), the bottom row where the layout puts it, default captions"
  cancel_and_expect_nothing_written
}

# A full edit: capture, the sweep, the refusal while an entry shows "No Key", and a write
# that changes exactly the expected bytes, with the success box.
scenario_edit_cycle() {
  start_xvfb edit_cycle
  open_three_rows

  # Click entry 2's key button: "???" on lime, every button disabled.
  arm_capture 2
  expect_all_buttons 0
  eventually "entry 2's label colour (lime)" "$LIME" colour_in label2 80
  eventually "the focus" TForm1 focus_class
  log "capture armed: ??? on lime, all buttons disabled, focus on the window"

  # Press Q: its name on sky blue, the buttons enabled again.
  press q
  local q
  q=$(key_name 0x00100001)
  eventually "entry 2" "$q" caption_now key2
  expect_all_buttons 1
  eventually "entry 2's label colour (sky blue)" "$SKY_BLUE" colour_in label2 80
  eventually "the focus after the capture" "Button|$q|TForm1" probe focus
  log "captured \"$q\" on sky blue, buttons enabled, the focus back on the button"

  # Give entry 1 the key that entry 3 shows: entry 3 is swept to "No Key" on red.
  local use
  use=$(field_of key3 "$CHILD_TEXT")
  capture 1 e "$use"
  eventually "entry 3" "No Key" caption_now key3
  eventually "entry 3's label colour (red)" "$RED" colour_in label3 80
  log "entry 1 took \"$use\"; entry 3 swept to No Key on red"

  # The write is refused while entry 3 shows "No Key"; nothing is written.
  click Button2
  expect_message_box "Warning!!!" 'You have "No Key". Write not possible!!!' warning
  close_message_box "Warning!!!"
  expect_changed ""
  main_window_ready

  # Entry 3 takes the Up arrow (an extended key), then the write goes through.
  capture 3 Up "$(key_name 0x01480001)"
  # Entry 1: Ctrl 1D -> E 12; entry 2: Space 39 -> Q 10; entry 3: E 12 -> Up C8.
  write_and_expect "2:1D>12 3:39>10 7:12>C8 "
}

# A target in a folder named in alphabets that no one ANSI code page holds (Cyrillic and
# Japanese), picked in the dialog: it loads and is written in place.
scenario_any_alphabet() {
  start_xvfb any_alphabet
  three_rows
  local folder
  folder=$(printf '\xd0\xb8\xd0\xb3\xd1\x80\xd1\x8b \xe3\x82\xb2\xe3\x83\xbc\xe3\x83\xa0') # Cyrillic, then katakana
  mkdir -p "$work/game/$folder"
  mv "$work/game/game.dat" "$work/game/$folder/game.dat"
  start_keyvane
  # With nothing typed before it, the first such letter is lost every time: ".\" spares it.
  answer_dialog_in_any_alphabet "Open file" ".\\$folder\\game.dat" '.\???? ???\game.dat'
  wait_window class=TForm1
  eventually "entry 2" "$(byte_name 39)" caption_now key2
  capture 2 q "$(key_name 0x00100001)"
  write_and_expect "3:39>10 " "$work/game/$folder/game.dat"
  log "loaded and written in \"$folder\""
}

# Started in a folder named in Cyrillic, then in one named in Japanese: Keyvane.ini there is
# read (the dialog takes its title from it) and the target is written.
scenario_ini_any_alphabet() {
  start_xvfb ini_any_alphabet
  local folder
  for folder in "$(printf '\xd0\xb8\xd0\xb3\xd1\x80\xd0\xb0')" "$(printf '\xe3\x82\xb2\xe3\x83\xbc\xe3\x83\xa0')"; do
    three_rows
    write_ini "OpenName=Pick game file" "FormName=Far Away" "Count=1" "Lbl1=Jump" "Adress1=3"
    mkdir -p "$work/$folder"
    mv "$work/game/Keyvane.ini" "$work/game/game.dat" "$work/$folder/"
    start_keyvane "$work/$folder"
    answer_dialog "Pick game file" game.dat
    wait_window class=TForm1 "title=Far Away"
    capture 1 q "$(key_name 0x00100001)"
    write_and_expect "3:39>10 " "$work/$folder/game.dat"
    log "started in \"$folder\": the dialog titled from its Keyvane.ini, the target written"
  done
}

# Cancel after a capture writes nothing.
scenario_cancel() {
  start_xvfb cancel
  open_three_rows
  capture 1 z "$(key_name 0x002C0001)"
  cancel_and_expect_nothing_written
  log "nothing written"
}

# The text of the tooltip over the key button REF, read once it has had time to show.
# The pointer comes from another key button: Wine's tooltip shows a tool again after a
# click only once the pointer has been over another tool.
tooltip_over() {
  local other=key2
  [ "$1" = "$other" ] && other=key1
  point_at "$other"
  sleep 0.3
  point_at "$1"
  sleep 1
  probe dump class=tooltips_class32 | head -1 | cut -d'|' -f"$TOP_CAPTION"
}

# Each key button's tooltip gives its entry's offset and key byte, and follows a capture
# and a sweep.
scenario_tooltip() {
  start_xvfb tooltip
  open_three_rows
  local up
  up=$(key_name 0x01480001)
  eventually "entry 3's tooltip" 'offset $00000007, byte 12: scan code 12' tooltip_over key3
  capture 3 Up "$up"
  eventually "entry 3's tooltip after the capture" 'offset $00000007, byte C8: scan code 48, extended' \
    tooltip_over key3
  # Entry 1 takes the Up arrow from entry 3, which keeps its byte under "No Key".
  capture 1 Up "$up"
  eventually "entry 3" "No Key" caption_now key3
  eventually "entry 1's tooltip" 'offset $00000002, byte C8: scan code 48, extended' tooltip_over key1
  eventually "entry 3's tooltip" 'offset $00000007, byte C8: scan code 48, extended' tooltip_over key3
  log "tooltips follow the capture and the sweep"
  cancel_and_expect_nothing_written
}

# Started from a folder without Keyvane.ini (the file lies next to the program's folder
# instead): the "not found" box, no dialog, exit 0.
scenario_no_ini() {
  start_xvfb no_ini
  mkdir -p "$work/elsewhere"
  write_ini "Count=1"
  write_target 4
  # Esc declines the question.
  start_keyvane "$work/elsewhere"
  missing_ini_question
  focus_dialog Keyvane
  press Escape
  expect_not_found
  log "Esc on the question"
  # So does its Cancel button.
  start_keyvane "$work/elsewhere"
  missing_ini_question
  click Button:Cancel
  expect_not_found
}

# The question where no Keyvane.ini is found: it names both ways to one, each button's
# caption whole in the box's font.
missing_ini_question() {
  wait_window "class=#32770" "title=Keyvane"
  field_of "Button:$MAKE_INI_BUTTON" "$CHILD_TEXT" >/dev/null || fail "no button to make a Keyvane.ini"
  field_of "Button:$PICK_INI_BUTTON" "$CHILD_TEXT" >/dev/null || fail "no button to pick a Keyvane.ini"
  eventually "the question's texts that are cut" "" probe cut message "class=#32770" title=Keyvane
}

# The answer to a declined question: Keyvane.ini not found, and the end.
expect_not_found() {
  expect_message_box Error "File Keyvane.ini not found." none
  eventually "the number of dialogs (the box only)" 1 probe count "class=#32770"
  close_message_box Error
  expect_exit 0
}

# The open dialog cancelled: the program ends at once, showing nothing, exit 0.
scenario_dialog_cancelled() {
  start_xvfb dialog_cancelled
  three_rows
  start_keyvane
  wait_window "class=#32770" "title=Open file"
  click Button:Cancel
  expect_exit 0
  eventually "the number of main windows left" 0 probe count class=TForm1
  log "nothing shown"
}

# The fatal-error box for an error before the message loop: its class, module, code
# address and message; exit 1.
expect_fatal_box() {
  local class=$1 message=$2
  wait_window "class=#32770" "title=Application Error"
  local text
  text=$(box_text)
  [[ "$text" =~ ^Exception\ $class\ in\ module\ Keyvane\.exe\ at\ ([0-9A-F]{8})\.\\n(.*)$ ]] ||
    fail "fatal box says: $text"
  [ "${BASH_REMATCH[2]}" = "$message" ] || fail "fatal box message: ${BASH_REMATCH[2]}, expected: $message"
  [ "${BASH_REMATCH[1]}" != 00000000 ] || fail "the fatal box gives no code address"
  eventually "the fatal box's icon" error probe icon "class=#32770" "title=Application Error"
  log "fatal box: $text"
  close_message_box "Application Error"
  expect_exit 1
  eventually "the number of main windows left" 0 probe count class=TForm1
}

# A second address that is no hexadecimal number.
scenario_bad_address() {
  start_xvfb bad_address
  write_ini "Count=2" "Lbl1=Fire" "Adress1=2" "Lbl2=Jump" "Adress2=xyz"
  write_target 8
  start_on_game
  expect_fatal_box ConversionError "'\$xyz' is not a valid integer value."
}

# The load errors of the core: an offset outside the file, an unusable "Count".
scenario_load_errors() {
  start_xvfb load_errors
  write_ini "Count=2" "Lbl1=Fire" "Adress1=2" "Lbl2=Jump" "Adress2=40"
  write_target 8
  start_on_game
  local target
  target=$(windows_path "$work/game/game.dat")
  expect_fatal_box ConfigurationError \
    "Entry 2 (\"Jump\") has the offset \$00000040, which lies outside \"$target\" (8 bytes)."

  write_ini "Count=ten" "Lbl1=Fire" "Adress1=2"
  start_on_game
  expect_fatal_box ConfigurationError \
    "\"Count\" in section [Settings] of \"$(windows_path "$work/game/Keyvane.ini")\" must be a number of bindings from 1 to 2000; it is \"ten\"."

  # A target file that another program holds open cannot be read.
  write_ini "Count=1" "Lbl1=Fire" "Adress1=2"
  hold_target
  start_on_game
  expect_fatal_box FileOpenError "Cannot open file \"$target\". Sharing violation."
  touch "$work/release"
}

# A write-back that cannot open the file: the application's error box, captioned
# "Keyvane", and the program goes on.
scenario_write_error() {
  start_xvfb write_error
  open_three_rows
  # Another program holds the file open (the game, say): the exclusive open fails.
  hold_target
  click Button2
  wait_window "class=#32770" "title=Keyvane"
  local text
  text=$(box_text)
  [[ "$text" == "Cannot open file \""*"game.dat\". "*. ]] || fail "error box says: $text"
  eventually "the error box's icon" error probe icon "class=#32770" "title=Keyvane"
  log "error box: $text"
  close_message_box Keyvane
  main_window_ready
  expect_all_buttons 1
  touch "$work/release"
  cancel_and_expect_nothing_written
}

# Whether a label at SHOWN (left,top,width,height) keeps the place and height of PLACE,
# at least as wide: labels grow to fit their text.
grown_from() {
  local left top width height shownLeft shownTop shownWidth shownHeight
  IFS=, read -r left top width height <<<"$1"
  IFS=, read -r shownLeft shownTop shownWidth shownHeight <<<"$2"
  [ "$shownLeft,$shownTop,$shownHeight" = "$left,$top,$height" ] && [ "${shownWidth:-0}" -ge "$width" ]
}

# The controls (parentClass|class|text|place) that a fresh dump of the help dialog lacks,
# one a line.
help_controls_missing() {
  dump=$(probe dump class=THelpSupport) || return 1
  local part parent class text place shown
  for part in "$@"; do
    IFS='|' read -r parent class text place <<<"$part"
    shown=$(child_line "$dump" "$CHILD_PARENT=$parent" "$CHILD_CLASS=$class" "$CHILD_TEXT=$text" |
      cut -d'|' -f"$CHILD_PLACE")
    [ "$shown" = "$place" ] && continue
    [[ "$class" == TLabel || "$class" == TRzURLLabel ]] && grown_from "$place" "$shown" && continue
    echo "$part"
  done
}

main_enabled_now() { probe dump class=TForm1 | head -1 | cut -d'|' -f"$TOP_ENABLED"; }

# The help dialog: every control at its place, the links (the web address opened as an
# explicit https:// address), the edits' colour and copyable text, OK hiding it, and a
# new dialog per click.
scenario_help_dialog() {
  start_xvfb help_dialog
  rm -f "$URL_LOG"
  open_three_rows
  click Button3
  wait_window class=THelpSupport
  eventually "the dialog's caption and client size" "Help / Support|249,312" \
    window_now "$TOP_CAPTION,$TOP_CLIENT_SIZE"
  local expected=(
    "THelpSupport|Static||8,0,32,32"
    "THelpSupport|TLabel|Author: Alex Example|49,10,147,24"
    "THelpSupport|Button|Contact Info: |7,33,234,59"
    "Button|TRzURLLabel|author@example.org|11,14,84,13"
    "Button|TRzURLLabel|www.example.org/keyvane|11,33,103,13"
    "THelpSupport|Button|Financially support of Author: |7,98,234,182"
    "Button|TLabel|You can support Author financially\\nBank Numbers:|7,20,161,26"
    "Button|Edit|USD number: 4081.7840.0000.0000.0001|7,52,221,24"
    "Button|Edit|Rubles number: 4081.7810.0000.0000.0002|7,78,221,24"
    "Button|TLabel|WebMoney purses:|7,105,92,13"
    "Button|Edit|R000000000001|7,124,104,24"
    "Button|Edit|Z000000000002|124,124,104,24"
    "Button|Edit|U000000000003|7,150,104,24"
    "Button|Edit|E000000000004|124,150,104,24"
    "THelpSupport|Button|OK|88,287,65,19"
  )
  eventually "the controls not at their places" "" help_controls_missing "${expected[@]}"
  dump=$(probe dump class=THelpSupport)
  local top
  top=$(head -1 <<<"$dump")
  log "all ${#expected[@]} controls at their places"
  local edit
  while read -r edit; do
    has_style "$edit" $ES_READONLY || fail "an edit that is not read-only: $edit"
  done < <(grep -F '|Button|Edit|' <<<"$dump")
  lacks_style "$top" $((WS_MAXIMIZEBOX | WS_THICKFRAME)) || fail "a maximise box or sizing frame: $top"
  # Centred on the main window, which it disables.
  local main mainAt mainSize dialogAt dialogSize
  main=$(probe dump class=TForm1 | head -1)
  mainAt=$(cut -d'|' -f"$TOP_PLACE" <<<"$main")
  mainSize=$(cut -d'|' -f"$TOP_SIZE" <<<"$main")
  dialogAt=$(cut -d'|' -f"$TOP_PLACE" <<<"$top")
  dialogSize=$(cut -d'|' -f"$TOP_SIZE" <<<"$top")
  local dx=$(((${mainAt%,*} * 2 + ${mainSize%,*}) - (${dialogAt%,*} * 2 + ${dialogSize%,*})))
  local dy=$(((${mainAt#*,} * 2 + ${mainSize#*,}) - (${dialogAt#*,} * 2 + ${dialogSize#*,})))
  [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] || fail "the dialog at $dialogAt is not centred on the main window at $mainAt"
  log "read-only edits; no maximise box; centred on the main window"
  eventually "the main window's enabled flag" 0 main_enabled_now

  # The edits in the scroll-bar colour, focused or not; their text can be copied.
  local scrollbar purse=Edit:R000000000001
  scrollbar=$(probe syscolor 0)
  [ "$scrollbar" = C0DCA0 ] || fail "the prefix's scroll-bar colour is $scrollbar"
  eventually "the edit's colour" "$scrollbar" colour_in "$purse" 45
  point_at "$purse" click --repeat 2 --delay 80 1
  press ctrl+c
  # The copied text shows that the clicks have arrived and the edit has the focus.
  eventually "the clipboard" R000000000001 probe clipboard
  eventually "the focused edit's colour" "$scrollbar" colour_in "$purse" 45
  log "edit text selected and copied; edits in the scroll-bar colour $scrollbar, focused or not"

  # The links: in the highlight colour, purple once opened.
  local highlight web=TRzURLLabel:www.example.org/keyvane mail=TRzURLLabel:author@example.org
  highlight=$(probe syscolor 13)
  eventually "the web link's colour (the highlight)" "$highlight" drawn_in "$web" "$highlight"
  colours_in "$web" | grep -qx 800080 && fail "the web link is purple before it was opened"
  click "$web"
  eventually "the address the web link opened" "https://www.example.org/keyvane" sed -n 1p "$URL_LOG"
  # The recorder may write its log before the label has repainted.
  eventually "the opened web link's colour (purple)" 800080 drawn_in "$web" 800080
  log "web link handed to the shell as $(head -1 "$URL_LOG"), then purple"
  # The handler's process takes the foreground and leaves none when it ends, a moment after
  # it has written the log; a click on the dialog then is sometimes lost. Let it end, then
  # make the dialog the foreground again with a click on a plain label.
  local i
  for ((i = 0; i < 50; i++)); do
    [ "$(probe foreground)" = "THelpSupport|Help / Support" ] || break
    sleep 0.1
  done
  click "TLabel:Author: Alex Example"
  eventually "the foreground window" "THelpSupport|Help / Support" probe foreground
  click "$mail"
  eventually "the address the mail link opened" "MailTo:author@example.org" sed -n 2p "$URL_LOG"
  log "mail link handed to the shell as $(sed -n 2p "$URL_LOG")"

  # OK hides the dialog and enables the main window again.
  wait_window class=THelpSupport
  click Button:OK
  probe gone class=THelpSupport 15000 >/dev/null || fail "OK did not close the dialog"
  main_window_ready
  eventually "the number of help dialogs (the hidden one kept)" 1 probe count class=THelpSupport
  # A second click makes a second dialog.
  click Button3
  wait_window class=THelpSupport
  eventually "the number of help dialogs after the second click" 2 probe count class=THelpSupport
  click Button:OK
  probe gone class=THelpSupport 15000 >/dev/null || fail "OK did not close the second dialog"
  log "a new dialog per click, hidden on OK"
  main_window_ready
  cancel_and_expect_nothing_written
}

# Right Alt on an AltGr layout: a synthetic left Ctrl and the right Alt with one message
# time. The capture takes the right Alt.
scenario_altgr() {
  start_xvfb altgr
  open_three_rows
  # SendInput does not queue behind the click, which comes through the X server: the
  # capture must be armed first.
  arm_capture 2
  probe altgr >/dev/null || fail "SendInput"
  local rightAlt ctrl
  rightAlt=$(key_name 0x01380001)
  ctrl=$(key_name 0x001D0001)
  eventually "entry 2" "$rightAlt" caption_now key2
  # The synthetic Ctrl swept nothing: entry 1 still shows its Ctrl. (It came before the
  # right Alt, so it has been handled once entry 2 shows the right Alt.)
  eventually "entry 1" "$ctrl" caption_now key1
  log "the pair gave entry 2 \"$rightAlt\"; entry 1 keeps \"$ctrl\""
  write_and_expect "3:39>B8 "
}

# A table taller than the screen (300 rows on 1024 x 768): the window stands in the screen,
# the write button in view below the rows, which the wheel scrolls; the last row takes a
# key and the write stores it.
scenario_long_table() {
  start_xvfb long_table
  local lines=("Count=300" "FormName=Long Table") n
  for ((n = 1; n <= 300; n++)); do
    lines+=("Lbl$n=Row $n" "$(printf 'Adress%d=%X' "$n" $((n - 1)))")
  done
  write_ini "${lines[@]}"
  # Every row holds A: 300 bytes of a byte that stands for no key would be a file that does
  # not fit, and the write would ask first.
  head -c 300 /dev/zero | tr '\0' '\036' >"$work/game/game.dat"
  cp "$work/game/game.dat" "$work/original.dat"
  start_on_game
  wait_window class=TForm1

  local size place
  size=$(window_now "$TOP_SIZE")
  place=$(window_now "$TOP_PLACE")
  [ "${size#*,}" -le 768 ] && [ "${place#*,}" -ge 0 ] && [ $((${place#*,} + ${size#*,})) -le 768 ] ||
    fail "the window ($size at $place) does not stand in the 1024 x 768 screen"
  local write_centre
  write_centre=$(field_of Button2 "$CHILD_CENTRE") || fail "no write button"
  [ "${write_centre#*,}" -lt 768 ] || fail "the write button is off the screen at $write_centre"
  log "window $size at $place; the write button in view at $write_centre"

  # The wheel over the rows scrolls them to the end: the last row's key button then sits
  # at the bottom of the view.
  local view row left width height
  view=$(field_of rows "$CHILD_PLACE") || fail "no scrolled view of the rows"
  # A row's left, width and height, wherever the rows are scrolled to.
  row=$(place_in "$(layout_of 1)" key1)
  left=${row%%,*}
  height=${row##*,}
  width=${row%,*}
  width=${width##*,}
  point_at rows click --repeat 120 --delay 10 5
  eventually "the last row's caption and place" "$(byte_name 1E)|$left,$((${view##*,} - height)),$width,$height" \
    field_now key300 "$CHILD_TEXT,$CHILD_PLACE"
  # Where it is on the screen now.
  wait_window class=TForm1
  capture 300 q "$(key_name 0x00100001)"
  log "the last row, scrolled into view, took Q"
  # Tab from it past the bottom buttons to the first row brings that row back into view.
  local expected
  for expected in "Help / Support" Cancel OK "$(byte_name 1E)"; do
    press Tab
    eventually "the focus after Tab" "Button|$expected|TForm1" probe focus
  done
  # Scrolled as little as brings it whole into view: to the view's top edge.
  eventually "the first row's place" "$left,0,$width,$height" field_now key1 "$CHILD_PLACE"
  log "Tab to the first row scrolled it into view"
  write_and_expect "12B:1E>10 "
}

# Both Ctrl keys in one table: Wine names them alike, yet they are two keys to the game.
# Key-downs with no capture pending change nothing. The right Ctrl is sent as the keyboard
# driver sends it (an xdotool Control_R reaches Wine 8 on Xvfb without the extended flag).
scenario_ctrl_pair() {
  start_xvfb ctrl_pair
  open_three_rows
  local ctrl
  ctrl=$(field_of key1 "$CHILD_TEXT")

  press Tab Control_R
  throughout 1 "entry 1 after key-downs with no capture" "$ctrl" caption_now key1
  log "key-downs with no capture changed nothing"

  arm_capture 2
  probe key 0xA3 0x1D extended || fail "SendInput"
  eventually "entry 2" "$(key_name 0x011D0001)" caption_now key2
  throughout 1 "entry 1, another byte" "$ctrl" caption_now key1
  log "entry 2 took the right Ctrl (\"$(key_name 0x011D0001)\"); entry 1 keeps the left one (\"$ctrl\")"

  # Left Ctrl 1D at 2 kept, right Ctrl 9D at 3.
  write_and_expect "3:39>9D "
}

# ---------------------------------------------------------------------------------------
# High DPI

# Sets the DPI that the prefix's programs started from now on get, as the display settings
# do; the wine server reads it when it starts.
set_dpi() {
  local key
  for key in "HKCU\\Control Panel\\Desktop" "HKCC\\Software\\Fonts"; do
    timeout 60 "$WINE" reg.exe add "$key" /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1 ||
      fail "setting LogPixels to $1 under $key"
  done
  "$WINESERVER" -k 2>/dev/null
  timeout 30 "$WINESERVER" -w 2>/dev/null
}

# The design's pixels at DPI, rounded to the nearest as Windows' MulDiv rounds.
scaled() { echo $((($1 * $2 + 48) / 96)); }

# Whether A and B differ by at most one pixel, for each of the pairs "A,B" given as X,Y.
within_a_pixel() {
  local expected=$1 shown=$2 dx dy
  dx=$((${expected%,*} - ${shown%,*}))
  dy=$((${expected#*,} - ${shown#*,}))
  [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ]
}

# The controls of the window MATCH whose text, in the window font at DPI, does not fit
# them, or is drawn less tall than a capital letter of that font (7 of its 10 pixels at 96
# DPI, less a pixel of rounding), one a line (see kvprobe's texts).
# Controls whose "class|id|text" matches the regular expression SKIP have fonts of their own.
unfit_texts() {
  local dpi=$1 skip=$2 texts
  shift 2
  texts=$(probe texts "$(scaled 10 "$dpi")" "$@") || return 1
  awk -F'|' -v skip="$skip" -v ink="$(($(scaled 7 "$dpi") - 1))" '
    { split($4, text, ","); split($5, client, ",") }
    skip != "" && ($1 "|" $2 "|" $3) ~ skip { next }
    text[1] > client[1] || text[2] > client[2] || $6 < ink { print }' <<<"$texts"
}

# The main window and the help dialog at DPI: the client sizes are, to a pixel, the
# layout's at that DPI and the help dialog's design scaled, every text fits its control in
# the scaled font, and a capture works.
dpi_scenario() {
  local dpi=$1
  # The window that makes a Keyvane.ini, at 200%, is larger than 1024x768.
  start_xvfb "dpi_$dpi" 2048x1536
  # The prefix goes back to 96 DPI for the scenarios after this one, on every path.
  trap 'end_scenario; set_dpi 96' EXIT
  set_dpi "$dpi"
  open_three_rows
  local expected shown
  expected=$(place_in "$(layout_of 3 "$dpi")" client)
  shown=$(window_now "$TOP_CLIENT_SIZE")
  within_a_pixel "$expected" "$shown" || fail "the client size at $dpi DPI is $shown, expected $expected"
  eventually "the main window's texts that do not fit, at $dpi DPI" "" unfit_texts "$dpi" "" class=TForm1
  log "main window at $dpi DPI: client $shown (the layout's $expected), every text fits in its font:"
  probe texts "$(scaled 10 "$dpi")" class=TForm1
  arm_capture 2
  press q
  eventually "entry 2 after q" "$(key_name 0x00100001)" caption_now key2
  log "entry 2 took Q"
  if [ -n "${KEYVANE_DPI_SCREENSHOT:-}" ]; then
    import -window root "$KEYVANE_DPI_SCREENSHOT" || fail "no screenshot"
    log "screen saved in $KEYVANE_DPI_SCREENSHOT"
  fi

  click Button3
  wait_window class=THelpSupport
  expected="$(scaled 249 "$dpi"),$(scaled 312 "$dpi")"
  shown=$(window_now "$TOP_CLIENT_SIZE")
  within_a_pixel "$expected" "$shown" || fail "the help dialog's client size at $dpi DPI is $shown, expected $expected"
  # The author's name and the links have larger fonts of their own.
  eventually "the help dialog's texts that do not fit, at $dpi DPI" "" \
    unfit_texts "$dpi" '^TLabel\|0\|Author|^TRzURLLabel' class=THelpSupport
  log "help dialog at $dpi DPI: client $shown (the design's $expected), every text fits"
  click Button:OK
  probe gone class=THelpSupport 15000 >/dev/null || fail "the help dialog is still open"
  main_window_ready
  write_and_expect "3:39>10 "

  start_keyvane "$work/game" /new "$(windows_path "$work/game/game.dat")"
  maker_window
  maker_texts_whole "$dpi"
  log "the window that makes a Keyvane.ini at $dpi DPI: every text whole"
  close_maker
}

# Closes the maker window with Esc, which ends a start with /new quietly.
close_maker() {
  point_at "Button:B&rowse..."
  press Escape
  expect_exit 0
}

scenario_dpi_144() { dpi_scenario 144; }
scenario_dpi_192() { dpi_scenario 192; }

# FIELDS of the controls REF... in a fresh dump of the window last waited for, joined by |.
fields_now_of() {
  local fields=$1 fresh ref joined=""
  shift
  fresh=$(probe dump "${window_match[@]}")
  for ref in "$@"; do
    joined+="$(fields_in "$fresh" "$ref" "$fields")|"
  done
  echo "${joined%|}"
}

# Entries stored as 4-byte SDL 1.2 keys and HID usages, as sided and plain virtual-key codes
# and as scan codes, on a French (AZERTY) keyboard: real presses are written as those
# values. The key left of Z types A there, so the `VirtualKey` entry stores 41 for it (51,
# Q, on a US keyboard), while its scan code stays 10. A key the encoding has no value for
# (F16 has no SDL 1.2 key) is refused with a box naming it and the entry, and the entry
# keeps its key.
scenario_encodings() {
  start_xvfb encodings
  # F16 on a key of its own from the start: a key symbol xdotool maps only for its press can
  # reach Wine before Wine has read the new map, as another key.
  setxkbmap -layout fr -print | sed 's/include "pc+fr+inet(evdev)"/& key <FK16> { [ F16 ] };/' |
    xkbcomp - "$DISPLAY" 2>/dev/null || fail "the French keyboard with F16"
  write_ini "Count=5" "Lbl1=Look up" "Encoding1=Sdl1Key" "Bytes1=4" "Adress1=0" \
    "Lbl2=Zoom" "Encoding2=HidUsage" "Bytes2=4" "Adress2=4" "Lbl3=Crouch" "Encoding3=VirtualKeySided" "Adress3=8" \
    "Lbl4=Use" "Encoding4=VirtualKey" "Adress4=9" "Lbl5=Fire" "Adress5=A"
  # Space as an SDL 1.2 key and as a HID usage, left Ctrl as a sided virtual key, Space as
  # a virtual key and as a scan code.
  write_target 12 "20@0" "00@1" "00@2" "00@3" "2C@4" "00@5" "00@6" "00@7" "A2@8" "20@9" "39@A"
  # A name of unshifted letters: a dot needs Shift on this layout, which xdotool loses under Wine.
  mv "$work/game/game.dat" "$work/game/game"
  start_keyvane
  answer_dialog "Open file" game
  wait_window class=TForm1
  local space ctrl
  space=$(key_name 0x00390001)
  ctrl=$(key_name 0x001D0001)
  eventually "the captions read from the stored values" "$space|$space|$ctrl|$space|$space" \
    fields_now_of "$CHILD_TEXT" key1 key2 key3 key4 key5

  arm_capture 1
  # Wine gives xdotool's F16 a scan code of its own choosing and names it after its X key
  # symbol, "F16".
  press F16
  expect_message_box Keyvane "The key \"F16\" cannot be stored for \"Look up\": this game stores \
its keys as Sdl1Key, which has no value for it. The entry keeps its key." warning
  close_message_box Keyvane
  main_window_ready
  eventually "entry 1 after the refusal" "$space" caption_now key1
  log "F16 refused for the Sdl1Key entry, which keeps \"$space\""

  capture 1 Up "$(key_name 0x01480001)"
  capture 2 KP_Enter "$(key_name 0x011C0001)"
  arm_capture 3
  probe key 0xA3 0x1D extended || fail "SendInput"
  eventually "entry 3" "$(key_name 0x011D0001)" caption_now key3
  # The key that types a here sits where Q does on a US keyboard: scan code 10.
  capture 4 a "$(key_name 0x00100001)"
  capture 5 a "$(key_name 0x00100001)"
  # Up as SDL 1.2's 0111, Num Enter as HID usage 58, right Ctrl as A3, A as 41 and scan code 10.
  write_and_expect "0:20>11 1:00>01 4:2C>58 8:A2>A3 9:20>41 A:39>10 " "$work/game/game"
}

# The message box with CAPTION answered with the button whose text is BUTTON.
answer_message_box() {
  local caption=$1 button=$2
  wait_window "class=#32770" "title=$caption"
  click "Button:$button"
  probe gone "class=#32770" "title=$caption" 15000 >/dev/null || fail "box \"$caption\" still open"
}

# The game saves a key while the window is open: the write asks first, naming the entry and
# what it holds now. No writes nothing and keeps the window; Yes writes the window's keys.
scenario_changed_target() {
  start_xvfb changed_target
  open_three_rows
  capture 2 q "$(key_name 0x00100001)"
  # The game gives "Use" the Z key.
  printf '\x2c' | dd of="$work/game/game.dat" bs=1 seek=7 conv=notrunc status=none
  click Button2
  expect_message_box "Warning!!!" "Another program has changed \"$(windows_path "$work/game/game.dat")\" since \
Keyvane read it. These entries hold other keys now:\\n\\nEntry 3 (\"Use\"): $(key_name 0x002C0001) (2C)\\n\\n\
Write the keys shown in Keyvane anyway? Yes writes them all; No writes nothing and keeps the window open." warning
  answer_message_box "Warning!!!" "$NO_BUTTON"
  main_window_ready
  expect_changed "7:12>2C "
  eventually "entry 2 after No" "$(key_name 0x00100001)" caption_now key2
  log "No: nothing written, the window open"

  click Button2
  answer_message_box "Warning!!!" "$YES_BUTTON"
  # Entry 3 gets back the key the window shows.
  write_done_and_expect "3:39>10 "
}

# The name a screen reader reads for the control REF of the window last waited for.
accessible_name_now() { probe accname "$(control_id "$1")" "${window_match[@]}"; }

# The whole edit from the keyboard: the first key button has the focus; Space arms its
# capture and is not taken by it; the next key is taken (Space, whose key-up then clicks
# nothing, or Tab) and the focus is back on the button; Tab and Shift+Tab go along the rows
# and the bottom buttons; Space on the write button writes, or shows the box that refuses,
# after which Enter gives the focus back to that button.
scenario_keyboard() {
  start_xvfb keyboard
  open_three_rows
  local ctrl space tab use
  ctrl=$(key_name 0x001D0001)
  space=$(key_name 0x00390001)
  tab=$(key_name 0x000F0001)
  use=$(byte_name 12)
  eventually "the focus" "Button|$ctrl|TForm1" probe focus
  # Wine 8's oleacc refuses the names the program gives (SetHwndPropStr is not implemented
  # there) and reads the captions instead: the names are logged, not checked.
  log "names read back: $(accessible_name_now key1) / $(accessible_name_now key2) / $(accessible_name_now key3)"
  # Keys go where the pointer is: the X server has no window manager to move the focus.
  point_at label1
  press space
  eventually "entry 1 waiting for a key" "???" caption_now key1
  eventually "the focus during the capture" TForm1 focus_class
  throughout 1 "entry 1 after the Space that armed it" "???" caption_now key1
  log "entry 1's name read back while it waits: $(accessible_name_now key1)"
  # Space, entry 2's key: entry 2 loses it.
  press space
  eventually "entry 1 after Space" "$space" caption_now key1
  eventually "the focus after the capture" "Button|$space|TForm1" probe focus
  throughout 1 "entry 1 after the key-up of the Space it took" "$space" caption_now key1
  eventually "entry 2" "No Key" caption_now key2
  log "Space armed entry 1 and then was taken by it; the focus back on its button"

  local expected
  for expected in "No Key" "$use" "Help / Support" Cancel OK; do
    press Tab
    eventually "the focus after Tab" "Button|$expected|TForm1" probe focus
  done
  press shift+Tab
  eventually "the focus after Shift+Tab" "Button|Cancel|TForm1" probe focus
  press Tab
  eventually "the focus on the write button" "Button|OK|TForm1" probe focus
  press space
  expect_message_box "Warning!!!" 'You have "No Key". Write not possible!!!' warning
  press Return
  probe gone "class=#32770" "title=Warning!!!" 15000 >/dev/null || fail "Enter did not close the box"
  main_window_ready
  eventually "the focus after the box" "Button|OK|TForm1" probe focus
  log "Tab and Shift+Tab along the buttons; the refusal's box closed with Enter, the focus back on the write button"

  for expected in Cancel "Help / Support" "$use" "No Key"; do
    press shift+Tab
    eventually "the focus after Shift+Tab" "Button|$expected|TForm1" probe focus
  done
  press space Tab
  eventually "entry 2 after Tab" "$tab" caption_now key2
  eventually "the focus after the capture" "Button|$tab|TForm1" probe focus
  for expected in "$use" "Help / Support" Cancel OK; do
    press Tab
    eventually "the focus after Tab" "Button|$expected|TForm1" probe focus
  done
  press space
  wait_window "class=#32770" "title=Success!!!"
  press Return
  expect_exit 0
  expect_changed "2:1D>39 3:39>0F "
  log "entry 2 took Tab; Space on the write button wrote"
}

# ---------------------------------------------------------------------------------------
# Files shaped as real games write them (tests/support/game-files.sh), read back after the
# write as the game's loader reads them

# Keyvane.exe on the game's file NAME in the game folder, picked in the dialog titled TITLE.
start_on_game_file() {
  local name=$1 title=$2
  cp "$work/game/$name" "$work/original.dat"
  start_keyvane
  answer_dialog "$title" "$name"
  wait_window class=TForm1
}

# Writes with Button2, checks the success box and the end of the program, and that the game
# (DECODER, of game-files.sh) reads EXPECTED from its file NAME.
write_and_expect_game_keys() {
  local decoder=$1 name=$2 expected=$3 read
  click Button2
  expect_message_box "Success!!!" "Successfully writed. Play the Game!!!" information
  close_message_box "Success!!!"
  expect_exit 0
  read=$("$decoder" "$work/game/$name")
  [ "$read" = "$expected" ] || fail "the game reads \"$read\", expected \"$expected\""
  log "the game reads $read"
}

# The rows' captions as "key1|key2|...", for N rows.
captions_now() {
  local refs=() n
  for ((n = 1; n <= $1; n++)); do refs+=("key$n"); done
  fields_now_of "$CHILD_TEXT" "${refs[@]}"
}

# An SDL 2 port that turns Right Ctrl and Num Enter into Ctrl and Enter (Sides=Merged): the
# right Ctrl is captured as Ctrl and takes the key of the row that holds Ctrl, Num Enter as
# Enter likewise, and the port reads Ctrl's and Enter's scancodes.
scenario_merged_sides() {
  start_xvfb merged_sides
  sdl_port_ini "$work/game/Keyvane.ini"
  sdl_port_file "$work/game/settings.dat"
  start_on_game_file settings.dat "Open settings"
  local ctrl space alt enter
  ctrl=$(key_name 0x001D0001)
  space=$(key_name 0x00390001)
  alt=$(key_name 0x00380001)
  enter=$(key_name 0x001C0001)
  eventually "the captions read from the stored values" "$ctrl|$space|$alt|$enter" captions_now 4

  arm_capture 2
  probe key 0xA3 0x1D extended || fail "SendInput"
  eventually "the captions after Right Ctrl" "No Key|$ctrl|$alt|$enter" captions_now 4
  log "Right Ctrl shown as \"$ctrl\", taken from the row that held Ctrl"
  capture 1 KP_Enter "$enter"
  eventually "the captions after Num Enter" "$enter|$ctrl|$alt|No Key" captions_now 4
  capture 4 space "$space"
  write_and_expect_game_keys sdl_port_keys settings.dat "Fire=RETURN Use=LCTRL Strafe=LALT Chat=SPACE"
}

# Keyvane.exe on a pilot of MISSIONS missions, its Keyvane.ini made by pilot_ini with the
# arguments given, and the rows' captions read as the pilot holds them.
open_pilot() {
  local missions=$1
  shift
  pilot_ini "$work/game/Keyvane.ini" "$@"
  pilot_file "$work/game/pilot.dat" "$missions"
  start_on_game_file pilot.dat "Open pilot"
  # Ctrl and none, Space and Enter, Tab and none.
  eventually "the captions read from the pilot's key table" \
    "$(key_name 0x001D0001)||$(key_name 0x00390001)|$(key_name 0x001C0001)|$(key_name 0x000F0001)|" captions_now 6
}

# A pilot whose game leaves the action that held a key without one (Taken=Unbind): that row
# shows an empty button on red, and the write puts the game's "no key" there.
scenario_taken_unbind() {
  start_xvfb taken_unbind
  open_pilot 1 block Taken=Unbind
  local space
  space=$(key_name 0x00390001)
  capture 2 space "$space"
  eventually "entries 2 and 3 after Space" "$space|" fields_now_of "$CHILD_TEXT" key2 key3
  eventually "entry 3's label colour (red)" "$RED" colour_in label3 80
  log "Missile's Space taken: its row unbound, on red"
  write_and_expect_game_keys pilot_keys pilot.dat "Fire=CTRL,SPACE Missile=NONE,ENTER Afterburner=TAB,NONE"
}

# A pilot of three missions, whose key table lies after their records: the keys are read and
# written there, and the records stay as they were.
scenario_moved_table() {
  start_xvfb moved_table
  open_pilot 3 block
  capture 1 f "$(key_name 0x00210001)"
  capture 6 Up "$(key_name 0x01480001)"
  write_and_expect_game_keys pilot_keys pilot.dat "Fire=F,NONE Missile=SPACE,ENTER Afterburner=TAB,UP"
  [ "$(pilot_other_bytes "$work/game/pilot.dat")" = "$(pilot_other_bytes "$work/original.dat")" ] ||
    fail "bytes outside the key table changed: $(changed_bytes "$work/game/pilot.dat")"
}

# A pilot of three missions with a Keyvane.ini made for a pilot of none: its offsets fall into
# the first mission's record, whose bytes include values that stand for no key. The write asks
# first, naming those entries; No writes nothing and keeps the window, Yes writes.
scenario_unfit_file() {
  start_xvfb unfit_file
  pilot_ini "$work/game/Keyvane.ini" fixed
  pilot_file "$work/game/pilot.dat" 3
  start_on_game_file pilot.dat "Open pilot"
  local f
  f=$(key_name 0x00210001)
  capture 1 f "$f"
  click Button2
  expect_message_box "Warning!!!" "These entries hold values that stand for no key in \
\"$(windows_path "$work/game/pilot.dat")\", which often means that Keyvane.ini does not fit this file (a wrong offset) \
and the keys would be written into the wrong places:\\n\\nEntry 5 (\"Afterburner\"): unknown value C3\\n\
Entry 6 (\"Afterburner 2\"): unknown value 84\\n\\nWrite the keys shown in Keyvane anyway? Yes writes them all; No writes \
nothing and keeps the window open." warning
  answer_message_box "Warning!!!" "$NO_BUTTON"
  main_window_ready
  expect_changed "" "$work/game/pilot.dat"
  eventually "entry 1 after No" "$f" caption_now key1
  log "No: nothing written, the window open"

  click Button2
  answer_message_box "Warning!!!" "$YES_BUTTON"
  # Fire's place, as this Keyvane.ini has it, holds the game's F.
  write_done_and_expect "$(printf '%X:01>%02X ' "$PILOT_RECORDS_AT" "$(value_named PILOT_KEY F)")" "$work/game/pilot.dat"
}

# The window "Make a Keyvane.ini"

# Whether the window last waited for shows a text (a caption, a status) that holds TEXT.
shows_text() { probe dump "${window_match[@]}" | cut -d'|' -f"$CHILD_TEXT" | grep -Fq -- "$1"; }

expect_shown() {
  wait_until "$SETTLE_SECONDS" "the window showing \"$1\"" shows_text "$1"
  log "shown: $1"
}

# The lines of the list box REF in the window last waited for.
list_now() { probe items "$(control_id "$1")" "${window_match[@]}"; }

maker_window() { wait_window class=TMakeIni "title=Make a Keyvane.ini"; }

# Whether the game's file, as drawn in the maker's font at DPI (96 unless given), fits its field.
path_fits() {
  local widths
  widths=$(probe field "$(scaled 10 "${1:-96}")" "$(control_id gamefile)" "${window_match[@]}") || return 1
  [ "${widths% *}" -le "${widths#* }" ] && echo fits || echo "$widths"
}

# Checks that each text of the maker window at DPI (96 unless given) shows whole, the game's
# file in its field too.
maker_texts_whole() {
  eventually "the maker's texts that are cut" "" probe cut "$(scaled 10 "${1:-96}")" "${window_match[@]}"
  eventually "the game's file drawn in its field (text room)" fits path_fits "${1:-96}"
}

# The colours of text drawn in the control REF: those other than the button face.
text_colours() {
  colours_in "$1" | grep -vx "$(probe syscolor 15)" | paste -sd" "
}

# The colours of the caption of the group box REF: those of its top rows above its line,
# other than the button face.
caption_colours() {
  local x y place
  read -r x y <<<"$(centre_of "$1")"
  place=$(field_of "$1" "$CHILD_PLACE") && [ -n "$y" ] || return 1
  local size=${place#*,*,}
  probe colours $((x - ${size%,*} / 2 + 2)) $((y - ${size#*,} / 2)) $((${size%,*} / 2)) 5 |
    grep -vx "$(probe syscolor 15)" | paste -sd" "
}

# Types TEXT into the edit REF of the maker (lower-case letters only: see answer_dialog).
type_into() {
  click "$1"
  eventually "the focus on $1" "Edit" focus_class
  xdotool type --delay 30 "$2"
  eventually "the text of $1" "$2" caption_now "$1"
}

# The game's part: it saves the settings with BYTE@OFFSET pairs changed; then Compare.
compare_after_save() {
  set_bytes "$work/game/game.dat" "$@"
  click "Button:&Compare"
}

# Names the action in the maker and adds it; the status then names it.
add_action() {
  type_into action "$1"
  add_typed_action "$1"
}

add_typed_action() {
  click "Button:A&dd"
  eventually "the action's field after Add" "" caption_now action
  expect_shown "$1"
}

# Saves the window last waited for, cut from the screen, where KEYVANE_MAKER_SCREENSHOT
# names a file (for the README).
screenshot_window() {
  [ -n "${KEYVANE_MAKER_SCREENSHOT:-}" ] || return 0
  local top size place
  top=$(probe dump "${window_match[@]}" | head -1)
  size=$(cut -d'|' -f"$TOP_SIZE" <<<"$top")
  place=$(cut -d'|' -f"$TOP_PLACE" <<<"$top")
  import -window root -crop "${size/,/x}+${place/,/+}" "$KEYVANE_MAKER_SCREENSHOT" || fail "no screenshot"
  log "window saved in $KEYVANE_MAKER_SCREENSHOT"
}

# W S A D Space Ctrl, a difficulty kept as the digit keys' scan codes ("1"), a flag byte.
SETTINGS='\x11\x1F\x1E\x20\x39\x1D\x02\xEE'

# No Keyvane.ini: the question, Make; the game's file picked, three actions learned from
# the game's saves (one of which changes two places, settled by the key pressed), Esc that
# asks first, Save, and the main window on the new Keyvane.ini, which then writes a key.
scenario_make_learn() {
  start_xvfb make_learn
  printf "$SETTINGS" >"$work/game/game.dat"
  start_keyvane
  wait_window "class=#32770" "title=Keyvane"
  click "Button:$MAKE_INI_BUTTON"
  maker_window
  click "Button:B&rowse..."
  answer_dialog "Pick the game's file" game.dat
  maker_window
  eventually "the game's file" "$(windows_path "$work/game/game.dat")" caption_now gamefile
  expect_shown "Keyvane has kept a copy of game.dat"

  # Jump: Space (39) becomes J (24), one place.
  compare_after_save 24@4
  expect_shown "One place changed"
  eventually "the places listed" "offset \$00000004: was $(byte_name 39), now $(byte_name 24) (1 byte, scan codes)" \
    list_now candidates
  add_action jump

  # Crouch: Ctrl (1D) becomes C (2E), and the difficulty 1 becomes 2 in the same save.
  compare_after_save 2E@5 03@6
  expect_shown "2 places changed, and Keyvane cannot tell which one holds the action's key"
  eventually "the places listed" 2 eval 'list_now candidates | wc -l'
  maker_texts_whole
  click keyset
  eventually "the key set waiting" "???" caption_now keyset
  press c
  eventually "the key set" "$(byte_name 2E)" caption_now keyset
  expect_shown "One place holds"
  type_into action crouch
  screenshot_window
  add_typed_action crouch

  # Fire: W (11) becomes Q (10); by the keyboard alone, Alt with the underlined letters.
  set_bytes "$work/game/game.dat" 10@0
  press alt+c
  expect_shown "One place changed"
  press alt+a
  eventually "the focus on the action's field" "Edit" focus_class
  xdotool type --delay 30 fire
  eventually "the action's field" fire caption_now action
  press alt+d
  eventually "the action's field after Add" "" caption_now action
  expect_shown fire

  # Esc with the entries not saved asks first; Cancel keeps the window and the entries.
  press Escape
  expect_message_box "Make a Keyvane.ini" "3 entries found are not saved in Keyvane.ini. Save before the window \
closes?" warning
  click Button:Cancel
  probe gone "class=#32770" "title=Make a Keyvane.ini" 15000 >/dev/null || fail "the question still open"
  maker_window
  expect_shown fire
  log "Esc with three entries not saved: asked, and Cancel kept them"

  click "Button:&Save"
  wait_window class=TForm1 title=Keyvane
  [ -f "$work/game/Keyvane.ini" ] || fail "no Keyvane.ini beside game.dat"
  local n expected=(jump crouch fire) keys=(24 2E 10)
  for n in 1 2 3; do
    [ "$(field_of "label$n" "$CHILD_TEXT")" = "${expected[n - 1]}" ] || fail "label $n: $(field_of "label$n" "$CHILD_TEXT")"
    [ "$(field_of "key$n" "$CHILD_TEXT")" = "$(byte_name "${keys[n - 1]}")" ] || fail "key $n"
  done
  log "the main window on the new Keyvane.ini: jump, crouch, fire"

  # The next click changes a key: jump takes K (25).
  cp "$work/game/game.dat" "$work/original.dat"
  capture 1 k "$(byte_name 25)"
  write_and_expect "4:24>25 "
}

# Keyvane.exe /new with a program whose keys are built in: the six keys it uses now pressed
# in order after one click (one pressed again to correct it), the table found used, Save,
# the main window.
scenario_make_scan() {
  start_xvfb make_scan
  cp "$KEY_TABLE_GAME_EXE" "$work/game/tunnel.exe"
  cp "$work/game/tunnel.exe" "$work/original.dat"
  start_keyvane "$work/game" /new "$(windows_path "$work/game/tunnel.exe")"
  maker_window
  eventually "the game's file" "$(windows_path "$work/game/tunnel.exe")" caption_now gamefile
  # By the keyboard: Tab from Browse to the ways, Down to the scan way.
  point_at "Button:B&rowse..."
  eventually "the focus" "Button|B&rowse...|TMakeIni" probe focus
  press Tab
  eventually "the focus after Tab" "Button|&With the game open: change a key in the game, save, and compare|TMakeIni" \
    probe focus
  press Down
  expect_shown "Press at least 2 keys"
  log "the scan way chosen by the keyboard"

  local n names=() pressed
  # The game's six keys after one click on "Add a key", Left first pressed wrongly: xdotool's
  # key name and the key value of Wine's key message.
  local keys=(Up:0x01480001 Down:0x01500001 Home:0x01470001 Right:0x014D0001 Control_L:0x001D0001 space:0x00390001)
  click "Button:Add a &key"
  eventually "Add a key taking the keys in turn" Done caption_now "Button:Done"
  for pressed in "${keys[@]}"; do
    press "${pressed%:*}"
    names+=("$(key_name "${pressed#*:}")")
  done
  for n in 1 2 3 4 5 6; do
    eventually "key $n" "${names[n - 1]}" caption_now "scankey$n"
  done
  eventually "key 7 waiting" "???" caption_now scankey7
  maker_window
  click "Button:Done"
  eventually "Add a key again" "Add a &key" caption_now "Button:Add a &key"
  log "six keys after one click: ${names[*]}"
  # A fresh look at the window, which now has the keys' buttons.
  maker_window
  click scankey3
  eventually "key 3 waiting again" "???" caption_now scankey3
  press Left
  eventually "key 3 corrected" "$(key_name 0x014B0001)" caption_now scankey3
  names[2]=$(key_name 0x014B0001)
  # Wine's oleacc reads captions, not the names the program gives: logged, not checked.
  log "keys pressed: ${names[*]}; key 1's name read back: $(probe accname 401 class=TMakeIni)"

  click "Button:F&ind"
  eventually "the best table found" "1 byte, scan codes" eval 'list_now tables | head -1 | grep -o "1 byte, scan codes"'
  maker_texts_whole
  click "Button:Use &this table"
  # The first entry renamed by the keyboard: Alt+E to the entries, F2 to edit, Enter keeps it.
  press alt+e Home F2
  eventually "the entry's label open for editing" "Edit" focus_class
  xdotool key --delay 40 ctrl+a BackSpace
  xdotool type --delay 30 forward
  press Return
  eventually "the focus back on the entries" "SysListView32" focus_class
  click "Button:&Save"
  wait_window class=TForm1 title=Keyvane
  for n in 1 2 3 4 5 6; do
    [ "$(field_of "key$n" "$CHILD_TEXT")" = "${names[n - 1]}" ] || fail "key $n: $(field_of "key$n" "$CHILD_TEXT")"
  done
  [ "$(field_of label1 "$CHILD_TEXT")" = forward ] || fail "label 1: $(field_of label1 "$CHILD_TEXT")"
  log "the main window on tunnel.exe: ${names[*]}"
  cancel_and_expect_nothing_written "$work/game/tunnel.exe"
}

# The window "Make a Keyvane.ini" laid out from its texts. Started on a file that is not
# there, it takes no input but Browse: the labels of its fields and the captions of its ways
# are drawn disabled, in the colour of disabled text. The game's file picked deep in folders
# shows its whole path, the labels and captions of what now takes input are drawn in the
# colour of text, and every text shows whole throughout.
scenario_make_layout() {
  start_xvfb make_layout
  local deep="$work/game/the_settings_of_the_game/kept_in_folders/deep_in_other_folders"
  mkdir -p "$deep"
  printf "$SETTINGS" >"$deep/game.dat"
  start_keyvane "$deep" /new "$(windows_path "$deep/nothing.dat")"
  expect_message_box "Make a Keyvane.ini" "\"$(windows_path "$deep/nothing.dat")\" is no file. Pick the game's \
settings file or its program." warning
  close_message_box "Make a Keyvane.ini"
  maker_window
  local grey text
  grey=$(probe syscolor 17)
  text=$(probe syscolor 8)
  eventually "the colour of the label of the key set" "$grey" text_colours "Static:&Key you set:"
  eventually "the colour of the label of the action" "$grey" text_colours "Static:&Action:"
  eventually "the colour of the learn way's caption" "$grey" caption_colours "Button:With the game open"
  eventually "the colour of the ways' caption" "$grey" caption_colours "Button:How to find the keys"
  eventually "the colour of the first caption's label" "$grey" text_colours "Static:FormName: the window's title"
  maker_texts_whole
  log "no file: the labels and captions of what takes no input drawn disabled, every text whole"

  click "Button:B&rowse..."
  answer_dialog "Pick the game's file" game.dat
  maker_window
  eventually "the game's file" "$(windows_path "$deep/game.dat")" caption_now gamefile
  maker_texts_whole
  eventually "the colour of the label of the action" "$text" text_colours "Static:&Action:"
  eventually "the colour of the learn way's caption" "$text" caption_colours "Button:With the game open"
  eventually "the colour of the ways' caption" "$text" caption_colours "Button:How to find the keys"
  eventually "the colour of the first caption's label" "$text" text_colours "Static:FormName: the window's title"
  # Nothing to set a key for before a compare.
  eventually "the colour of the label of the key set" "$grey" text_colours "Static:&Key you set:"
  log "the game's file picked: its whole path shown, the labels and captions of what takes input drawn as text"
  close_maker
}

case "${1:-}" in
setup) setup ;;
cleanup) cleanup ;;
*)
  if declare -F "scenario_${1:-}" >/dev/null; then
    "scenario_$1"
    log "passed"
  else
    echo "usage: e2e.sh setup|cleanup|SCENARIO" >&2
    exit 2
  fi
  ;;
esac
