# What the runs of the real Linux program under Xvfb or sway share, sourced after `set -euo
# pipefail`: a check for the tools they drive it with, a work folder of their own, a
# display server of their own, finding its windows on X, and the end of the program, of its
# helpers and of the server on every path.
#   . session.sh TOOL...

for tool in "$@"; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/install-deps.sh installs it" >&2; exit 1; }
done

work=$(mktemp -d)
keyvane_pid=""
# The display server and what else the run starts, ended after the program.
helper_pids=""
cleanup() {
  for pid in $keyvane_pid $helper_pids; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# Says what failed, with what the program and the run's servers and helpers logged.
fail() {
  echo "FAILED: $*" >&2
  for log in "$work"/*.log; do
    [ -s "$log" ] && { echo "--- $(basename "$log"):" && cat "$log"; } >&2
  done
  exit 1
}

# Polls a condition ten times a second, for at most $1 seconds.
wait_for() {
  local seconds=$1 what=$2
  shift 2
  local tries=$((seconds * 10))
  until "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || fail "timed out waiting for $what"
    sleep 0.1
  done
}

# An X server of the run's own (Xvfb picks a free display and writes it to descriptor 3;
# -noreset keeps it from resetting, and refusing connections, whenever its last client goes),
# with Qt on it and a runtime folder of its own.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  helper_pids="$helper_pids $!"
  wait_for 15 "Xvfb" grep -sqx '[0-9]\+' "$work/display"
  DISPLAY=":$(cat "$work/display")"
  export DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
  unset WAYLAND_DISPLAY
  mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# The X window titled $1, found among the visible ones.
window_named() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}
has_window() {
  [ -n "$(window_named "$1")" ]
}
# Waits for the window titled $1 and gives it the keyboard.
focus_window() {
  wait_for 20 "the window \"$1\"" has_window "$1"
  xdotool windowfocus --sync "$(window_named "$1")"
}

has_sway_sockets() {
  compgen -G "$XDG_RUNTIME_DIR/wayland-[0-9]" >/dev/null && compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*" >/dev/null
}

# A sway of the run's own, headless and drawing in memory, on one 1024x768 output, with Qt
# on it. Sway will not run as root: as root it runs as nobody, in a runtime folder of
# nobody's (the program, as root, may still reach it).
start_sway() {
  XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  printf '%s\n' 'output HEADLESS-1 resolution 1024x768' 'xwayland disable' \
    'default_border none' 'default_floating_border none' >"$XDG_RUNTIME_DIR/sway.conf"
  local as_user=()
  if [ "$(id -u)" -eq 0 ]; then
    chmod 711 "$work"
    chown -R nobody: "$XDG_RUNTIME_DIR"
    as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
  fi
  "${as_user[@]}" env -i PATH="$PATH" HOME="$XDG_RUNTIME_DIR" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" \
    WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    sway -c "$XDG_RUNTIME_DIR/sway.conf" >"$work/sway.log" 2>&1 &
  helper_pids="$helper_pids $!"
  wait_for 15 "sway" has_sway_sockets
  WAYLAND_DISPLAY=$(basename "$(compgen -G "$XDG_RUNTIME_DIR/wayland-[0-9]" | head -n 1)")
  SWAYSOCK=$(compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*" | head -n 1)
  export XDG_RUNTIME_DIR WAYLAND_DISPLAY SWAYSOCK QT_QPA_PLATFORM=wayland
  unset DISPLAY
}

keyvane_is_gone() { ! kill -0 "$keyvane_pid" 2>/dev/null; }

# Waits for the program, started by the run, to end by itself, and fails unless it ended
# with status $1.
expect_keyvane_exit() {
  wait_for 20 "keyvane to end" keyvane_is_gone
  local status=0
  wait "$keyvane_pid" || status=$?
  keyvane_pid=""
  [ "$status" -eq "$1" ] || fail "keyvane ended with $status, not $1"
}

# The centre of the main window's control NAME (keyN, Button1 to Button3, as
# main_window_places names them) in a window of ENTRIES rows, as "X Y" from the window's
# top left: where the layout puts it, as main_window_places ($1) prints it.
control_centre() {
  local places=$1 entries=$2 name=$3 place left top width height
  place=$("$places" "$entries" | awk -v name="$name" '$1 == name { print $2 }')
  [ -n "$place" ] || fail "the layout has no $name for $entries rows"
  IFS=, read -r left top width height <<<"$place"
  echo "$((left + width / 2)) $((top + height / 2))"
}
