# What the runs of the real Linux program under Xvfb share, sourced after `set -euo
# pipefail`: a check for the tools they drive it with, a work folder of their own, and the
# end of the program and of the X server on every path.
#   . session.sh TOOL...

for tool in "$@"; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/install-deps.sh installs it" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
keyvane_pid=""
cleanup() {
  for pid in $keyvane_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*" >&2
  [ -s "$work/keyvane.log" ] && cat "$work/keyvane.log" >&2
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
  xvfb_pid=$!
  wait_for 15 "Xvfb" grep -sqx '[0-9]\+' "$work/display"
  DISPLAY=":$(cat "$work/display")"
  export DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
  unset WAYLAND_DISPLAY
  mkdir -m 700 "$XDG_RUNTIME_DIR"
}
