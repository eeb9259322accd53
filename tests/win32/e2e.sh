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
# Environment (CTest sets it): KEYVANE_EXE, KVPROBE_EXE (Unix paths of the two programs),
# KEYVANE_E2E_ROOT (a scratch folder: the prefix and each scenario's folders live there),
# KEYVANE_WINE (Wine's loader of the programs' width: /usr/lib/wine/wine64 or .../wine).
# Every wait is bounded, with room for a machine busy with other work (a wait that is
# met costs nothing); each scenario ends its wine server and its Xvfb on every path.
set -uo pipefail

: "${KEYVANE_EXE:?}" "${KVPROBE_EXE:?}" "${KEYVANE_E2E_ROOT:?}" "${KEYVANE_WINE:?}"
# The loader by its path, for Wine's own tools too: Debian's `wine`, `wineboot` and
# `winepath` commands pick the 32-bit loader whenever it is installed.
WINE=$KEYVANE_WINE
WINESERVER=/usr/lib/wine/wineserver
export WINELOADER=$WINE
export WINEPREFIX="$KEYVANE_E2E_ROOT/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe,mscoree,mshtml="
URL_LOG="$KEYVANE_E2E_ROOT/opened-urls.txt"

log() { echo "-- $*"; }
fail() {
  echo "FAIL: $*" >&2
  if [ -n "${DISPLAY:-}" ] && command -v import >/dev/null 2>&1 && [ -n "${work:-}" ]; then
    import -window root "$work/failure.png" 2>/dev/null && echo "(screen saved in $work/failure.png)" >&2
  fi
  exit 1
}

probe() { "$WINE" "$KVPROBE_EXE" "$@" 2>/dev/null | tr -d '\r'; }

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
  recorder="\"$("$WINE" winepath.exe -w "$KVPROBE_EXE" 2>/dev/null)\" record \"$("$WINE" winepath.exe -w "$URL_LOG" 2>/dev/null)\" \"%1\""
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
keyvane_pid=""
work=""

end_scenario() {
  "$WINESERVER" -k 2>/dev/null
  timeout 20 "$WINESERVER" -w 2>/dev/null
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
}

start_xvfb() {
  [ -d "$WINEPREFIX" ] || fail "no WINEPREFIX: run the setup first"
  work="$KEYVANE_E2E_ROOT/$1"
  rm -rf "$work"
  mkdir -p "$work/game"
  trap end_scenario EXIT
  # Xvfb picks a free display number itself and writes it to descriptor 3.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  local waited=0
  until [ -s "$work/display" ]; do
    sleep 0.1
    waited=$((waited + 1))
    [ "$waited" -lt 300 ] || fail "Xvfb did not start"
  done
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
  local pair
  for pair in "$@"; do
    printf "\\x${pair%@*}" | dd of="$work/game/game.dat" bs=1 seek=$((16#${pair#*@})) conv=notrunc status=none
  done
  cp "$work/game/game.dat" "$work/original.dat"
}

# Another program (kvprobe) holds the target open with no sharing until $work/release exists.
hold_target() {
  rm -f "$work/release" "$work/held"
  "$WINE" "$KVPROBE_EXE" hold "$("$WINE" winepath.exe -w "$work/game/game.dat" 2>/dev/null)" \
    "$("$WINE" winepath.exe -w "$work/release" 2>/dev/null)" 60000 >"$work/held" 2>&1 &
  local waited=0
  until grep -q held "$work/held" 2>/dev/null; do
    sleep 0.1
    waited=$((waited + 1))
    [ "$waited" -lt 300 ] || fail "could not hold the target open"
  done
}

# Starts Keyvane.exe in the game folder, or in the folder given.
start_keyvane() {
  local folder=${1:-$work/game}
  rm -f "$work/exit"
  # The open dialog would start in the folder it last visited (another scenario's).
  probe forget-folders
  (cd "$folder" && "$WINE" "$KEYVANE_EXE" >"$work/keyvane.log" 2>&1; echo $? >"$work/exit") &
  keyvane_pid=$!
}

# Waits for the program to end and checks its exit code.
expect_exit() {
  local expected=$1 waited=0
  until [ -s "$work/exit" ]; do
    sleep 0.1
    waited=$((waited + 1))
    [ "$waited" -lt 450 ] || fail "Keyvane.exe did not end"
  done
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

# FIELDS (as cut -f takes them) of the first line holding PATTERN in a fresh dump of the
# window last waited for; "TOP|" picks the window itself.
field_now() {
  probe dump "${window_match[@]}" | grep -F -- "$1" | head -1 | cut -d'|' -f"$2"
}

caption_now() { field_now "|$1|" 4; }

expect_line() {
  grep -Fxq -- "$2" <<<"$1" || {
    echo "$1" >&2
    fail "expected the line: $2"
  }
}

expect_no_line_matching() {
  if grep -Eq -- "$2" <<<"$1"; then
    echo "$1" >&2
    fail "unexpected line matching: $2"
  fi
}

# The screen centre of the child whose place in its parent is RECT, from $dump.
centre_of() {
  local line
  line=$(grep -F "|$1|" <<<"$dump" | head -1)
  [ -n "$line" ] || {
    echo "$dump" >&2
    fail "no control at $1"
  }
  cut -d'|' -f8 <<<"$line" | tr ',' ' '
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

# The place (left,top,width,height) of the child with TEXT, from $dump.
rect_of() {
  local line
  line=$(grep -F "|$1|" <<<"$dump" | head -1)
  [ -n "$line" ] || fail "no control \"$1\""
  cut -d'|' -f5 <<<"$line"
}

# The caption of the child at RECT.
caption_at() {
  local line
  line=$(grep -F "|$1|" <<<"$dump" | head -1)
  [ -n "$line" ] || {
    echo "$dump" >&2
    fail "no control at $1"
  }
  cut -d'|' -f4 <<<"$line"
}

click_at() {
  xdotool mousemove "$1" "$2" click 1
}

click_rect() {
  local xy
  xy=$(centre_of "$1")
  # shellcheck disable=SC2086
  click_at $xy
}

# Presses a key (an xdotool key name) with the pointer over the window, so that the X
# server, which has no window manager to move the focus, hands it to Keyvane.
press() { xdotool key --delay 40 "$@"; }

# The screen colour at a point of the child at RECT: DX pixels right of its centre.
colour_in() {
  local x y
  read -r x y <<<"$(centre_of "$1")"
  probe pixel $((x + $2)) "$y"
}

# The colours drawn in the child at RECT, one a line.
link_colours() {
  local x y
  read -r x y <<<"$(centre_of "$1")"
  local size=${1#*,*,}
  local width=${size%,*} height=${size#*,}
  probe colours $((x - width / 2)) $((y - height / 2)) "$width" "$height"
}

# COLOUR if the child at RECT is drawn in it, else the colours it is drawn in.
drawn_in() {
  local colours
  colours=$(link_colours "$1") || return 1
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
changed_bytes() {
  cmp -l "$work/original.dat" "${1:-$work/game/game.dat}" 2>/dev/null |
    while read -r offset old new; do
      printf '%X:%02X>%02X ' $((offset - 1)) $((8#$old)) $((8#$new))
    done
}

# Waits for the open-file dialog titled TITLE to take the keys typed next.
focus_dialog() {
  local title=$1
  wait_window "class=#32770" "title=$title"
  local left top size
  left=$(head -1 <<<"$dump" | cut -d'|' -f6)
  size=$(head -1 <<<"$dump" | cut -d'|' -f4)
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
      typed=$(field_now "|ComboBox|Edit|" 4)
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

# Answers a message box (class #32770, caption given) after checking its text and icon.
expect_message_box() {
  local caption=$1 text=$2 icon=$3
  wait_window "class=#32770" "title=$caption"
  expect_line "$(grep -F '|Static|' <<<"$dump" | cut -d'|' -f4 | grep -v '^$')" "$text"
  # Read from the screen: the box may not be painted yet.
  eventually "the icon of the message box \"$caption\"" "$icon" probe icon "class=#32770" "title=$caption"
  log "message box \"$caption\": \"$text\", icon $icon"
}

# Waits for the main window to take clicks again: a closing box enables it a little later.
main_window_ready() {
  wait_window class=TForm1
  eventually "the main window's enabled flag" 1 field_now "TOP|" 7
}

close_message_box() {
  local caption=$1
  wait_window "class=#32770" "title=$caption"
  click_rect "$(grep -F '|Button|OK|' <<<"$dump" | head -1 | cut -d'|' -f5)"
  probe gone "class=#32770" "title=$caption" 15000 >/dev/null || fail "box \"$caption\" still open"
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
  grep -Fq '|ComboBox|Game data (*.dat)|' <<<"$dump" || fail "the filter's first description is not chosen"
  eventually "the foreground window" "#32770|Pick the controls" probe foreground
  log "open dialog titled and filtered from the configuration, in the foreground"
  answer_dialog "Pick the controls" game.dat
  wait_window class=TForm1
  local top x y
  top=$(head -1 <<<"$dump")
  eventually "the window's caption and size" "Three Rows|353,122" field_now "TOP|" 3,4
  # Centred on the 1024 x 768 screen; system menu and minimise box, no maximise box, no
  # sizing frame, no scroll bar.
  eventually "the window's place" "$(((1024 - 353) / 2)),$(((768 - 122) / 2))" field_now "TOP|" 6
  has_style "$top" $((WS_SYSMENU | WS_MINIMIZEBOX)) || fail "no system menu or minimise box: $top"
  lacks_style "$top" $((WS_MAXIMIZEBOX | WS_THICKFRAME | WS_VSCROLL)) || fail "a maximise box, sizing frame or scroll bar: $top"
  eventually "the foreground window" "TForm1|Three Rows" probe foreground
  # No button is a tab stop.
  local button
  while read -r button; do
    lacks_style "$button" $WS_TABSTOP || fail "a tab stop: $button"
  done < <(grep -F '|TForm1|Button|' <<<"$dump")
  local names=("" "$(byte_name 1D)" "$(byte_name 39)" "$(byte_name 9D)")
  local labels=("" Fire Jump Duck)
  for n in 1 2 3; do
    eventually "the place, enabled and visible flags of label ${labels[n]}" "20,$((16 * n)),200,16|1|1" \
      field_now "CHILD|TForm1|TLabel|${labels[n]}|" 5-7
    eventually "row $n" "${names[n]}" caption_now "213,$((16 * n)),120,16"
  done
  eventually "Button3 at 20,70" About caption_now 20,70,104,16
  eventually "Button1 at 124,70" Leave caption_now 124,70,104,16
  eventually "Button2 at 228,70" Write caption_now 228,70,104,16
  log "rows at 16, 32, 48; buttons at top 70, lefts 20, 124, 228; captions ${names[*]:1}"
  eventually "the focus" "TForm1|Three Rows|TForm1" probe focus
  # The labels keep the window's own colour until a capture.
  local face
  face=$(probe syscolor 15)
  eventually "label 1's colour (the button face)" "$face" colour_in 20,16,200,16 80
  # Tab moves no focus between the buttons. Nothing shows when the Tabs have arrived, so
  # the focus is watched for a while after them.
  read -r x y <<<"$(centre_of 20,16,200,16)"
  xdotool mousemove "$x" "$y"
  press Tab Tab
  throughout 2 "the focus after Tab" "TForm1|Three Rows|TForm1" probe focus
  log "centred, no maximise box, no tab stops, the focus on the window itself (also after Tab)"
  click_rect 124,70,104,16
  expect_exit 0
  [ -z "$(changed_bytes)" ] || fail "Cancel changed $(changed_bytes)"
}

# One entry: 353 x 90, the bottom row at top 38.
scenario_layout_one() {
  start_xvfb layout_one
  write_ini "Count=1" "Lbl1=Only" "Adress1=0"
  write_target 4 "1E@0"
  start_keyvane
  answer_dialog "Open file" game.dat
  wait_window class=TForm1
  eventually "the window's caption and size" "Keyvane|353,90" field_now "TOP|" 3,4
  eventually "the label" Only caption_now 20,16,200,16
  eventually "Button3 at 20,38" "Help / Support" caption_now 20,38,104,16
  eventually "Button1 at 124,38" Cancel caption_now 124,38,104,16
  eventually "Button2 at 228,38" OK caption_now 228,38,104,16
  log "353 x 90, bottom row at 38, default captions"
  click_rect 124,38,104,16
  expect_exit 0
}

three_rows() {
  write_ini "Count=3" "Lbl1=Fire" "Adress1=2" "Lbl2=Jump" "Adress2=3" "Lbl3=Use" "Adress3=7"
  write_target 12 "1D@2" "39@3" "12@7"
}

# The enabled flags of the three key buttons and the three bottom buttons, in one line.
buttons_enabled_now() {
  local fresh rect flags=""
  fresh=$(probe dump "${window_match[@]}")
  for rect in 213,16,120,16 213,32,120,16 213,48,120,16 20,70,104,16 124,70,104,16 228,70,104,16; do
    flags+="$(grep -F "|$rect|" <<<"$fresh" | head -1 | cut -d'|' -f6) "
  done
  echo "${flags% }"
}

# Keyvane on the three rows, with the open dialog answered and the main window up.
open_three_rows() {
  three_rows
  start_keyvane
  answer_dialog "Open file" game.dat
  wait_window class=TForm1
}

expect_all_buttons() {
  eventually "the buttons' enabled flags" "$(printf '%s %s %s %s %s %s' "$1" "$1" "$1" "$1" "$1" "$1")" buttons_enabled_now
}

# A full edit: capture, the sweep, the refusal while an entry shows "No Key", and a write
# that changes exactly the expected bytes, with the success box.
scenario_edit_cycle() {
  start_xvfb edit_cycle
  open_three_rows

  # Click entry 2's key button: "???" on lime, every button disabled.
  click_rect 213,32,120,16
  wait_window class=TForm1
  eventually "entry 2" "???" caption_now 213,32,120,16
  expect_all_buttons 0
  eventually "entry 2's label colour (lime)" "$LIME" colour_in 20,32,200,16 80
  eventually "the focus" TForm1 focus_class
  log "capture armed: ??? on lime, all buttons disabled, focus on the window"

  # Press Q: its name on sky blue, the buttons enabled again.
  press q
  wait_window class=TForm1
  local q
  q=$(key_name 0x00100001)
  eventually "entry 2" "$q" caption_now 213,32,120,16
  expect_all_buttons 1
  eventually "entry 2's label colour (sky blue)" "$SKY_BLUE" colour_in 20,32,200,16 80
  eventually "the focus after the capture" TForm1 focus_class
  log "captured \"$q\" on sky blue, buttons enabled, the focus still on the window"

  # Give entry 1 the key that entry 3 shows: entry 3 is swept to "No Key" on red.
  local use
  use=$(caption_at 213,48,120,16)
  click_rect 213,16,120,16
  press e
  wait_window class=TForm1
  eventually "entry 1" "$use" caption_now 213,16,120,16
  eventually "entry 3" "No Key" caption_now 213,48,120,16
  eventually "entry 3's label colour (red)" "$RED" colour_in 20,48,200,16 80
  log "entry 1 took \"$use\"; entry 3 swept to No Key on red"

  # The write is refused while entry 3 shows "No Key"; nothing is written.
  click_rect 228,70,104,16
  expect_message_box "Warning!!!" 'You have "No Key". Write not possible!!!' warning
  close_message_box "Warning!!!"
  [ -z "$(changed_bytes)" ] || fail "the refused write changed $(changed_bytes)"
  main_window_ready

  # Entry 3 takes the Up arrow (an extended key), then the write goes through.
  click_rect 213,48,120,16
  press Up
  wait_window class=TForm1
  eventually "entry 3" "$(key_name 0x01480001)" caption_now 213,48,120,16
  click_rect 228,70,104,16
  expect_message_box "Success!!!" "Successfully writed. Play the Game!!!" information
  close_message_box "Success!!!"
  expect_exit 0
  local changed
  changed=$(changed_bytes)
  # Entry 1: Ctrl 1D -> E 12; entry 2: Space 39 -> Q 10; entry 3: E 12 -> Up C8.
  [ "$changed" = "2:1D>12 3:39>10 7:12>C8 " ] || fail "changed bytes: $changed"
  log "written: $changed"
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
  eventually "entry 2" "$(byte_name 39)" caption_now 213,32,120,16
  capture_q_and_save 213,32,120,16 228,70,104,16 "$work/game/$folder/game.dat" "3:39>10 "
  log "loaded and written in \"$folder\""
}

# Gives the key button at RECT the key Q, saves with the write button at WRITE, and checks
# that Keyvane ends having changed exactly EXPECTED ("offset:old>new ...") in TARGET.
capture_q_and_save() {
  local rect=$1 write=$2 target=$3 expected=$4
  click_rect "$rect"
  press q
  wait_window class=TForm1
  eventually "the row at $rect" "$(key_name 0x00100001)" caption_now "$rect"
  click_rect "$write"
  expect_message_box "Success!!!" "Successfully writed. Play the Game!!!" information
  close_message_box "Success!!!"
  expect_exit 0
  local changed
  changed=$(changed_bytes "$target")
  [ "$changed" = "$expected" ] || fail "changed bytes in $target: $changed"
}

# Started in a folder named in Cyrillic, then in one named in Japanese: Keyvane.ini there is
# read (the dialog takes its title from it) and the target is written.
scenario_ini_any_alphabet() {
  start_xvfb ini_any_alphabet
  local folder
  for folder in "$(printf '\xd0\xb8\xd0\xb3\xd1\x80\xd0\xb0')" "$(printf '\xe3\x82\xb2\xe3\x83\xbc\xe3\x83\xa0')"; do
    three_rows
    printf '%s\r\n' "[Settings]" "OpenName=Pick game file" "FormName=Far Away" "Count=1" "Lbl1=Jump" "Adress1=3" \
      >"$work/game/Keyvane.ini"
    mkdir -p "$work/$folder"
    mv "$work/game/Keyvane.ini" "$work/game/game.dat" "$work/$folder/"
    start_keyvane "$work/$folder"
    answer_dialog "Pick game file" game.dat
    wait_window class=TForm1 "title=Far Away"
    capture_q_and_save 213,16,120,16 228,38,104,16 "$work/$folder/game.dat" "3:39>10 "
    log "started in \"$folder\": the dialog titled from its Keyvane.ini, the target written"
  done
}

# Cancel after a capture writes nothing.
scenario_cancel() {
  start_xvfb cancel
  open_three_rows
  click_rect 213,16,120,16
  press z
  wait_window class=TForm1
  eventually "entry 1 after the capture" "$(key_name 0x002C0001)" caption_now 213,16,120,16
  click_rect 124,70,104,16
  expect_exit 0
  [ -z "$(changed_bytes)" ] || fail "Cancel changed $(changed_bytes)"
  log "nothing written"
}

# The text of the tooltip over the key button at RECT, read once it has had time to show.
# The pointer comes from another key button: Wine's tooltip shows a tool again after a
# click only once the pointer has been over another tool.
tooltip_over() {
  local other=213,32,120,16 xy
  [ "$1" = "$other" ] && other=213,16,120,16
  # shellcheck disable=SC2046
  xdotool mousemove $(centre_of "$other")
  sleep 0.3
  xy=$(centre_of "$1")
  # shellcheck disable=SC2086
  xdotool mousemove $xy
  sleep 1
  probe dump class=tooltips_class32 | head -1 | cut -d'|' -f3
}

# Each key button's tooltip gives its entry's offset and key byte, and follows a capture
# and a sweep.
scenario_tooltip() {
  start_xvfb tooltip
  open_three_rows
  eventually "entry 3's tooltip" 'offset $00000007, byte 12: scan code 12' tooltip_over 213,48,120,16
  click_rect 213,48,120,16
  press Up
  wait_window class=TForm1
  eventually "entry 3" "$(key_name 0x01480001)" caption_now 213,48,120,16
  eventually "entry 3's tooltip after the capture" 'offset $00000007, byte C8: scan code 48, extended' \
    tooltip_over 213,48,120,16
  # Entry 1 takes the Up arrow from entry 3, which keeps its byte under "No Key".
  click_rect 213,16,120,16
  press Up
  wait_window class=TForm1
  eventually "entry 3" "No Key" caption_now 213,48,120,16
  eventually "entry 1's tooltip" 'offset $00000002, byte C8: scan code 48, extended' tooltip_over 213,16,120,16
  eventually "entry 3's tooltip" 'offset $00000007, byte C8: scan code 48, extended' tooltip_over 213,48,120,16
  log "tooltips follow the capture and the sweep"
  click_rect 124,70,104,16
  expect_exit 0
}

# Started from a folder without Keyvane.ini (the file lies next to the program's folder
# instead): the "not found" box, no dialog, exit 0.
scenario_no_ini() {
  start_xvfb no_ini
  mkdir -p "$work/elsewhere"
  write_ini "Count=1"
  write_target 4
  rm -f "$work/exit"
  (cd "$work/elsewhere" && "$WINE" "$KEYVANE_EXE" >"$work/keyvane.log" 2>&1; echo $? >"$work/exit") &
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
  click_rect "$(grep -F '|Button|Cancel|' <<<"$dump" | head -1 | cut -d'|' -f5)"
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
  text=$(grep -F '|Static|' <<<"$dump" | cut -d'|' -f4 | grep -v '^$')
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
  start_keyvane
  answer_dialog "Open file" game.dat
  expect_fatal_box ConversionError "'\$xyz' is not a valid integer value."
}

# The load errors of the core: an offset outside the file, an unusable "Count".
scenario_load_errors() {
  start_xvfb load_errors
  write_ini "Count=2" "Lbl1=Fire" "Adress1=2" "Lbl2=Jump" "Adress2=40"
  write_target 8
  start_keyvane
  answer_dialog "Open file" game.dat
  local target
  target=$("$WINE" winepath.exe -w "$work/game/game.dat" 2>/dev/null)
  expect_fatal_box ConfigurationError \
    "Entry 2 (\"Jump\") has the offset \$00000040, which lies outside \"$target\" (8 bytes)."

  write_ini "Count=ten" "Lbl1=Fire" "Adress1=2"
  start_keyvane
  answer_dialog "Open file" game.dat
  local ini
  ini=$("$WINE" winepath.exe -w "$work/game/Keyvane.ini" 2>/dev/null)
  expect_fatal_box ConfigurationError \
    "\"Count\" in section [Settings] of \"$ini\" must be a number of bindings from 1 to 2000; it is \"ten\"."

  # A target file that another program holds open cannot be read.
  write_ini "Count=1" "Lbl1=Fire" "Adress1=2"
  hold_target
  start_keyvane
  answer_dialog "Open file" game.dat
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
  click_rect 228,70,104,16
  wait_window "class=#32770" "title=Keyvane"
  local text
  text=$(grep -F '|Static|' <<<"$dump" | cut -d'|' -f4 | grep -v '^$')
  [[ "$text" == "Cannot open file \""*"game.dat\". "*. ]] || fail "error box says: $text"
  eventually "the error box's icon" error probe icon "class=#32770" "title=Keyvane"
  log "error box: $text"
  close_message_box Keyvane
  main_window_ready
  expect_all_buttons 1
  touch "$work/release"
  click_rect 124,70,104,16
  expect_exit 0
  [ -z "$(changed_bytes)" ] || fail "changed $(changed_bytes)"
}

# The controls (parentClass|class|text|place) that a fresh dump of the help dialog lacks,
# one a line. Labels keep their place and height and may grow to fit their text.
help_controls_missing() {
  dump=$(probe dump class=THelpSupport) || return 1
  local part line width
  for part in "$@"; do
    line=$(grep -F "CHILD|$part|" <<<"$dump" | head -1)
    if [ -z "$line" ] && [[ "$part" == *"|TLabel|"* || "$part" == *"|TRzURLLabel|"* ]]; then
      local rect=${part##*|}
      local atX=${rect%%,*} rest=${rect#*,}
      local atY=${rest%%,*} height=${rect##*,}
      width=${rest#*,}
      width=${width%,*}
      line=$(grep -F "CHILD|${part%|*}|$atX,$atY," <<<"$dump" | grep -F ",$height|" | head -1)
      local shown=${line#*|*|*|*|$atX,$atY,}
      [ -n "$line" ] && [ "${shown%%,*}" -ge "$width" ] || line=""
    fi
    [ -n "$line" ] || echo "$part"
  done
}

main_enabled_now() { probe dump class=TForm1 | head -1 | cut -d'|' -f7; }

# The help dialog: every control at its place, the links (the web address opened as an
# explicit https:// address), the edits' colour and copyable text, OK hiding it, and a
# new dialog per click.
scenario_help_dialog() {
  start_xvfb help_dialog
  three_rows
  rm -f "$URL_LOG"
  start_keyvane
  answer_dialog "Open file" game.dat
  wait_window class=TForm1
  click_rect 20,70,104,16
  wait_window class=THelpSupport
  eventually "the dialog's caption and client size" "Help / Support|249,312" field_now "TOP|" 3,5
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
  mainAt=$(cut -d'|' -f6 <<<"$main")
  mainSize=$(cut -d'|' -f4 <<<"$main")
  dialogAt=$(cut -d'|' -f6 <<<"$top")
  dialogSize=$(cut -d'|' -f4 <<<"$top")
  local dx=$(((${mainAt%,*} * 2 + ${mainSize%,*}) - (${dialogAt%,*} * 2 + ${dialogSize%,*})))
  local dy=$(((${mainAt#*,} * 2 + ${mainSize#*,}) - (${dialogAt#*,} * 2 + ${dialogSize#*,})))
  [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] || fail "the dialog at $dialogAt is not centred on the main window at $mainAt"
  log "read-only edits; no maximise box; centred on the main window"
  eventually "the main window's enabled flag" 0 main_enabled_now

  # The edits in the scroll-bar colour, focused or not; their text can be copied.
  local scrollbar
  scrollbar=$(probe syscolor 0)
  [ "$scrollbar" = C0DCA0 ] || fail "the prefix's scroll-bar colour is $scrollbar"
  eventually "the edit's colour" "$scrollbar" colour_in 7,124,104,24 45
  local x y
  read -r x y <<<"$(centre_of 7,124,104,24)"
  xdotool mousemove "$x" "$y" click --repeat 2 --delay 80 1
  press ctrl+c
  # The copied text shows that the clicks have arrived and the edit has the focus.
  eventually "the clipboard" R000000000001 probe clipboard
  eventually "the focused edit's colour" "$scrollbar" colour_in 7,124,104,24 45
  log "edit text selected and copied; edits in the scroll-bar colour $scrollbar, focused or not"

  # The links: in the highlight colour, purple once opened.
  local highlight web mail
  highlight=$(probe syscolor 13)
  web=$(rect_of www.example.org/keyvane)
  mail=$(rect_of author@example.org)
  eventually "the web link's colour (the highlight)" "$highlight" drawn_in "$web" "$highlight"
  link_colours "$web" | grep -qx 800080 && fail "the web link is purple before it was opened"
  click_rect "$web"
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
  click_rect "$(rect_of "Author: Alex Example")"
  eventually "the foreground window" "THelpSupport|Help / Support" probe foreground
  click_rect "$mail"
  eventually "the address the mail link opened" "MailTo:author@example.org" sed -n 2p "$URL_LOG"
  log "mail link handed to the shell as $(sed -n 2p "$URL_LOG")"

  # OK hides the dialog and enables the main window again.
  wait_window class=THelpSupport
  click_rect 88,287,65,19
  probe gone class=THelpSupport 15000 >/dev/null || fail "OK did not close the dialog"
  main_window_ready
  eventually "the number of help dialogs (the hidden one kept)" 1 probe count class=THelpSupport
  # A second click makes a second dialog.
  click_rect 20,70,104,16
  wait_window class=THelpSupport
  eventually "the number of help dialogs after the second click" 2 probe count class=THelpSupport
  click_rect 88,287,65,19
  probe gone class=THelpSupport 15000 >/dev/null || fail "OK did not close the second dialog"
  log "a new dialog per click, hidden on OK"
  main_window_ready
  click_rect 124,70,104,16
  expect_exit 0
}

# Right Alt on an AltGr layout: a synthetic left Ctrl and the right Alt with one message
# time. The capture takes the right Alt.
scenario_altgr() {
  start_xvfb altgr
  open_three_rows
  click_rect 213,32,120,16
  wait_window class=TForm1
  # SendInput does not queue behind the click, which comes through the X server: the
  # capture must be armed first.
  eventually "entry 2 before the pair" "???" caption_now 213,32,120,16
  probe altgr >/dev/null || fail "SendInput"
  wait_window class=TForm1
  local rightAlt ctrl
  rightAlt=$(key_name 0x01380001)
  ctrl=$(key_name 0x001D0001)
  eventually "entry 2" "$rightAlt" caption_now 213,32,120,16
  # The synthetic Ctrl swept nothing: entry 1 still shows its Ctrl. (It came before the
  # right Alt, so it has been handled once entry 2 shows the right Alt.)
  eventually "entry 1" "$ctrl" caption_now 213,16,120,16
  log "the pair gave entry 2 \"$rightAlt\"; entry 1 keeps \"$ctrl\""
  click_rect 228,70,104,16
  close_message_box "Success!!!"
  expect_exit 0
  [ "$(changed_bytes)" = "3:39>B8 " ] || fail "changed bytes: $(changed_bytes)"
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
  write_target 300
  start_keyvane
  answer_dialog "Open file" game.dat
  wait_window class=TForm1

  local size place
  size=$(field_now "TOP|" 4)
  place=$(field_now "TOP|" 6)
  [ "${size#*,}" -le 768 ] && [ "${place#*,}" -ge 0 ] && [ $((${place#*,} + ${size#*,})) -le 768 ] ||
    fail "the window ($size at $place) does not stand in the 1024 x 768 screen"
  local write_line write_centre
  write_line=$(grep -F '|TForm1|Button|OK|' <<<"$dump" | head -1)
  [ -n "$write_line" ] || fail "no write button"
  write_centre=$(cut -d'|' -f8 <<<"$write_line")
  [ "${write_centre#*,}" -lt 768 ] || fail "the write button is off the screen at $write_centre"
  log "window $size at $place; the write button in view at $write_centre"

  # The wheel over the rows scrolls them to the end.
  local box box_rect box_centre
  box=$(grep -F '|TForm1|TScrollBox|' <<<"$dump" | head -1)
  [ -n "$box" ] || fail "no scrolled view of the rows"
  box_rect=$(cut -d'|' -f5 <<<"$box")
  box_centre=$(cut -d'|' -f8 <<<"$box")
  local view_height=${box_rect##*,}
  xdotool mousemove "${box_centre%,*}" "${box_centre#*,}"
  xdotool click --repeat 120 --delay 10 5
  local last="213,$((view_height - 16)),120,16"
  eventually "the last row's button in view" "EE" byte_caption_check "$last"
  wait_window class=TForm1
  click_rect "$last"
  eventually "the last row" "???" caption_now "$last"
  press q
  eventually "the last row" "$(key_name 0x00100001)" caption_now "$last"
  log "the last row, scrolled into view, took Q"

  click_at "${write_centre%,*}" "${write_centre#*,}"
  expect_message_box "Success!!!" "Successfully writed. Play the Game!!!" information
  close_message_box "Success!!!"
  expect_exit 0
  [ "$(changed_bytes)" = "12B:EE>10 " ] || fail "changed bytes: $(changed_bytes)"
}

# "EE" when the key button at RECT exists and shows byte EE's name.
byte_caption_check() {
  [ "$(caption_now "$1")" = "$(byte_name EE)" ] && echo EE
}

# Both Ctrl keys in one table: Wine names them alike, yet they are two keys to the game.
# Key-downs with no capture pending change nothing. The right Ctrl is sent as the keyboard
# driver sends it (an xdotool Control_R reaches Wine 8 on Xvfb without the extended flag).
scenario_ctrl_pair() {
  start_xvfb ctrl_pair
  open_three_rows
  local ctrl
  ctrl=$(caption_at 213,16,120,16)

  press Tab Control_R
  throughout 1 "entry 1 after key-downs with no capture" "$ctrl" caption_now 213,16,120,16
  log "key-downs with no capture changed nothing"

  click_rect 213,32,120,16
  eventually "entry 2" "???" caption_now 213,32,120,16
  probe key 0xA3 0x1D extended || fail "SendInput"
  eventually "entry 2" "$(key_name 0x011D0001)" caption_now 213,32,120,16
  throughout 1 "entry 1, another byte" "$ctrl" caption_now 213,16,120,16
  log "entry 2 took the right Ctrl (\"$(key_name 0x011D0001)\"); entry 1 keeps the left one (\"$ctrl\")"

  click_rect 228,70,104,16
  expect_message_box "Success!!!" "Successfully writed. Play the Game!!!" information
  close_message_box "Success!!!"
  expect_exit 0
  [ "$(changed_bytes)" = "3:39>9D " ] || fail "changed bytes: $(changed_bytes)"
  log "written: left Ctrl 1D at 2 kept, right Ctrl 9D at 3"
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
