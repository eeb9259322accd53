# shellcheck shell=bash
# Settings files shaped as real games write them, the Keyvane.ini a modder writes for each,
# and the keys read back from a file as the game's own loader reads them: by the game's key
# values, never through Keyvane's codec. Sourced by the end-to-end runs of both programs.
#
#   sdl_port_file FILE             an SDL 2 port's settings: SDL scancodes in 4-byte integers
#   sdl_port_ini FILE              its Keyvane.ini: HidUsage, 4 bytes, sides merged (the port
#                                  turns Right Ctrl and Num Enter into Ctrl and Enter)
#   sdl_port_keys FILE             the port's keys as "Fire=LCTRL Use=SPACE ..."
#   pilot_file FILE MISSIONS       a DOS space game's pilot: a 2-byte count of missions at 14,
#                                  one 8-byte record per mission from 18, then the key table,
#                                  two one-byte plain scan codes per action, FF for no key
#   pilot_ini FILE block|fixed [LINE...]
#                                  its Keyvane.ini: the table placed by the count, or at the
#                                  fixed offsets of a pilot of no mission; LINEs are added
#   pilot_keys FILE                the pilot's keys as "Fire=CTRL,NONE ..."
#   pilot_other_bytes FILE         every byte but the key table's, as hexadecimal text
#   value_named NAMES NAME         a key's value by its name in the game (SDL_SCANCODE, PILOT_KEY)
#   bytes_changed ORIGINAL FILE    the bytes that differ: "OFFSET:OLD>NEW " each, in hex

# The bytes of VALUE as an unsigned little-endian integer of WIDTH bytes.
le_bytes() {
  local width=$1 value=$2 i
  for ((i = 0; i < width; i++)); do
    # shellcheck disable=SC2059 # the format is the escape of one byte
    printf "\\x$(printf %02x $(((value >> (8 * i)) & 0xFF)))"
  done
}

# The unsigned little-endian integer of WIDTH bytes at OFFSET in FILE.
le_value_at() {
  local file=$1 offset=$2 width=$3 value=0 shift=0 byte
  for byte in $(od -An -tu1 -v -j "$offset" -N "$width" "$file"); do
    value=$((value | byte << shift))
    shift=$((shift + 8))
  done
  echo "$value"
}

# NAMES[value], or the value in hexadecimal when the game has no name for it.
name_of() {
  local -n names=$1
  echo "${names[$2]:-0x$(printf %X "$2")}"
}

# The value that NAMES names NAME.
value_named() {
  local -n names=$1
  local value
  for value in "${!names[@]}"; do
    [ "${names[$value]}" = "$2" ] && echo "$value" && return
  done
  return 1
}

# Writes the lines given as FILE, with Windows' line ends.
ini_lines() {
  local file=$1
  shift
  printf '%s\r\n' "[Settings]" "$@" >"$file"
}

# ---------------------------------------------------------------------------------------
# The SDL 2 port

# SDL_Scancode values (SDL_scancode.h) of the keys the runs use.
# shellcheck disable=SC2034 # read through name_of
declare -A SDL_SCANCODE=([40]=RETURN [43]=TAB [44]=SPACE [82]=UP [88]=KP_ENTER [224]=LCTRL [226]=LALT [228]=RCTRL)
SDL_PORT_ACTIONS=(Fire Use Strafe Chat)
SDL_PORT_KEYS_AT=$((0x14))

sdl_port_file() {
  {
    printf 'SDLP'
    le_bytes 4 2 # version
    le_bytes 4 640
    le_bytes 4 480
    le_bytes 4 8 # volume
    # Fire, Use, Strafe, Chat
    le_bytes 4 224
    le_bytes 4 44
    le_bytes 4 226
    le_bytes 4 40
    le_bytes 4 1 # mouse on
  } >"$1"
}

sdl_port_ini() {
  local lines=("FormName=SDL Port" "OpenName=Open settings" Button2=Save Encoding=HidUsage Bytes=4 Sides=Merged
    "Count=${#SDL_PORT_ACTIONS[@]}") i
  for i in "${!SDL_PORT_ACTIONS[@]}"; do
    lines+=("Lbl$((i + 1))=${SDL_PORT_ACTIONS[i]}" "Adress$((i + 1))=$(printf %X $((SDL_PORT_KEYS_AT + 4 * i)))")
  done
  ini_lines "$1" "${lines[@]}"
}

sdl_port_keys() {
  local i keys=()
  for i in "${!SDL_PORT_ACTIONS[@]}"; do
    keys+=("${SDL_PORT_ACTIONS[i]}=$(name_of SDL_SCANCODE "$(le_value_at "$1" $((SDL_PORT_KEYS_AT + 4 * i)) 4)")")
  done
  echo "${keys[*]}"
}

# ---------------------------------------------------------------------------------------
# The pilot file

# Scan codes of set 1 as the game's keyboard handler keeps them, the E0 prefix dropped, and
# its "no key".
# shellcheck disable=SC2034 # read through name_of
declare -A PILOT_KEY=([1]=ESC [15]=TAB [17]=W [28]=ENTER [29]=CTRL [33]=F [57]=SPACE [72]=UP [80]=DOWN [255]=NONE)
PILOT_ACTIONS=(Fire Missile Afterburner)
PILOT_COUNT_AT=$((0x14))
PILOT_RECORDS_AT=$((0x18))
PILOT_RECORD_SIZE=8

pilot_table_at() {
  echo $((PILOT_RECORDS_AT + PILOT_RECORD_SIZE * $(le_value_at "$1" "$PILOT_COUNT_AT" 2)))
}

pilot_file() {
  local missions=$2 mission
  {
    printf 'MAVERICK\0\0\0\0\0\0\0\0'
    le_bytes 4 12500 # credits
    le_bytes 2 "$missions"
    le_bytes 2 3 # rank
    for ((mission = 1; mission <= missions; mission++)); do
      # number, won, kills, score, seconds, flags
      le_bytes 1 "$mission"
      le_bytes 1 1
      le_bytes 1 $((8 + mission))
      le_bytes 2 50000
      le_bytes 2 900
      le_bytes 1 0
    done
    # Fire: Ctrl and none; Missile: Space and Enter; Afterburner: Tab and none.
    printf '\x1D\xFF\x39\x1C\x0F\xFF'
    le_bytes 2 264 # sound options
  } >"$1"
}

pilot_ini() {
  local file=$1 placed=$2 i
  shift 2
  local lines=(FormName=Pilot "OpenName=Open pilot" Button2=Save Encoding=PlainScanCode Unbound=FF
    "Count=$((2 * ${#PILOT_ACTIONS[@]}))")
  local first=0
  if [ "$placed" = block ]; then
    lines+=("BlockStart=$(printf %X "$PILOT_RECORDS_AT")" "BlockCountAt=$(printf %X "$PILOT_COUNT_AT")"
      BlockCountBytes=2 "BlockRecordSize=$(printf %X "$PILOT_RECORD_SIZE")")
  else
    first=$PILOT_RECORDS_AT
  fi
  for i in "${!PILOT_ACTIONS[@]}"; do
    lines+=("Lbl$((2 * i + 1))=${PILOT_ACTIONS[i]}" "Adress$((2 * i + 1))=$(printf %X $((first + 2 * i)))"
      "Lbl$((2 * i + 2))=${PILOT_ACTIONS[i]} 2" "Adress$((2 * i + 2))=$(printf %X $((first + 2 * i + 1)))")
  done
  ini_lines "$file" "${lines[@]}" "$@"
}

pilot_keys() {
  local table i keys=()
  table=$(pilot_table_at "$1")
  for i in "${!PILOT_ACTIONS[@]}"; do
    keys+=("${PILOT_ACTIONS[i]}=$(name_of PILOT_KEY "$(le_value_at "$1" $((table + 2 * i)) 1)"),$(name_of PILOT_KEY \
      "$(le_value_at "$1" $((table + 2 * i + 1)) 1)")")
  done
  echo "${keys[*]}"
}

pilot_other_bytes() {
  local table
  table=$(pilot_table_at "$1")
  {
    head -c "$table" "$1"
    tail -c +$((table + 2 * ${#PILOT_ACTIONS[@]} + 1)) "$1"
  } | od -An -tx1 -v | tr -s ' \n' ' '
}

# ---------------------------------------------------------------------------------------

bytes_changed() {
  # cmp's status 1 says that they differ: no failure here.
  { cmp -l "$1" "$2" 2>/dev/null || true; } |
    while read -r offset old new; do
      printf '%X:%02X>%02X ' $((offset - 1)) $((8#$old)) $((8#$new))
    done
}
