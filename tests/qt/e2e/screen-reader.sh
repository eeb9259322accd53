# shellcheck shell=bash
# What the runs that read the program's buttons as a screen reader does share, sourced first
# with the script's arguments: a D-Bus session of the run's own (the script starts again
# inside one), Debian's Python with pyatspi, and, once session.sh has started the display,
# the accessibility bus (AT-SPI) and the buttons' names read over it.
#   . screen-reader.sh "$@"

reader_dir=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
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

# After start_xvfb; the program, started with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, is read there.
start_accessibility_bus() {
  "$bus_launcher" --launch-immediately >"$work/at-spi.log" 2>&1 &
  helper_pids="$helper_pids $!"
}

# The buttons of the window titled $1, read as a screen reader reads them, one a line. Each
# read is a fresh client, so no name comes from a cache of an earlier one.
buttons_of() {
  timeout 5 "$python" "$reader_dir/key-buttons.py" "$1" 2>"$work/pyatspi.log"
}
# Their names alone: the key buttons' (each "ACTION: ..."), without the focus.
key_buttons_of() {
  buttons_of "$1" | grep -e ': ' | sed 's/ (focused)$//'
}

# The texts of the labels of the window titled $1, as a screen reader reads them.
labels_of() {
  timeout 5 "$python" "$reader_dir/key-buttons.py" "$1" --labels 2>"$work/pyatspi.log"
}

# Waits until the labels of the window titled $1 read as $2.
expect_labels() {
  wait_for 10 "the labels of \"$1\" to read: $2" reads_as labels_of "$1" "$2"
}

# Whether READER (a function above) reads the window titled $2 as $3.
reads_as() {
  "$1" "$2" >"$work/buttons.log" && [ "$(cat "$work/buttons.log")" = "$3" ]
}

# Waits until the buttons of the window titled $reader_window read as the lines given, in
# the window's order: the bottom buttons first, as they were made first.
expect_buttons() {
  wait_for 10 "the buttons to read: $*" reads_as buttons_of "$reader_window" "$(printf '%s\n' "$@")"
  echo "read: $(paste -sd '|' "$work/buttons.log")"
}

# The same for the key buttons' names alone.
expect_key_buttons() {
  wait_for 10 "the key buttons to read: $*" reads_as key_buttons_of "$reader_window" "$(printf '%s\n' "$@")"
  echo "read: $(paste -sd '|' "$work/buttons.log")"
}
