#!/usr/bin/env bash
# A Keyvane.ini opened the way a file manager opens it ("gio open", which picks the
# default program for the file's type), with the files the .deb installs: the MIME type
# names Keyvane.ini, the desktop entry hands it to keyvane, and keyvane opens the demo's
# dialog in the demo's folder.
#   keyvane-open-with-e2e.sh UNPACKED_PACKAGE DEMO_FOLDER
set -euo pipefail

root=$(realpath "$1")
demo_source=$(realpath "$2")
# shellcheck source=session.sh
. "$(dirname "$0")/session.sh" Xvfb xdotool gio


demo="$work/games/tunnel runner"
mkdir -p "$work/home" "$(dirname "$demo")"
cp -r "$demo_source" "$demo"

# The installed files first, and a home of its own: no one's own choices interfere.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_DATA_DIRS="$root/usr/share:/usr/share" PATH="$root/usr/bin:$PATH"
default_program=$(LC_ALL=C gio mime application/x-keyvane-ini)
default_program=${default_program%%$'\n'*}
[[ "$default_program" == *": keyvane.desktop" ]] || fail "keyvane is not the default program for a Keyvane.ini: $default_program"

start_xvfb

cd "$HOME"
gio open "$demo/Keyvane.ini"

dialog_of_the_demo() {
  xdotool search --onlyvisible --name "^Open the game's controls file\$" 2>/dev/null | head -n 1
}
has_dialog() { [ -n "$(dialog_of_the_demo)" ]; }
wait_for 20 "the demo's open dialog" has_dialog
keyvane_pid=$(xdotool getwindowpid "$(dialog_of_the_demo)")
[ "$(readlink "/proc/$keyvane_pid/exe")" = "$root/usr/bin/keyvane" ] || fail "the dialog is not the installed keyvane's"
[ "$(readlink "/proc/$keyvane_pid/cwd")" = "$demo" ] ||
  fail "keyvane works from $(readlink "/proc/$keyvane_pid/cwd"), not $demo"

xdotool windowfocus --sync "$(dialog_of_the_demo)"
xdotool key Escape
wait_for 20 "keyvane to end" keyvane_is_gone
keyvane_pid=""
echo "Open with: the installed keyvane opened the demo's Keyvane.ini in the demo's folder"
