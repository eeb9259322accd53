#!/usr/bin/env bash
# Packs the native build as a .deb and checks it as Debian's and the desktops' tools do:
# lintian (failing on any error or warning), desktop-file-validate, appstreamcli, the
# MIME type and the "Open with" association it installs, and a Keyvane.ini opened from
# the installed files the way a file manager opens it.
#   scripts/check-package.sh   (after the native build, as scripts/test.sh runs it)
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/native
rm -f "$build"/keyvane_*.deb
(cd "$build" && cpack >/dev/null)
deb=$(echo "$build"/keyvane_*.deb)
echo "Checking $deb"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
share="$root/usr/share"

lintian --fail-on error,warning --display-info "$deb"

# Hints (such as the entry showing in two menus) are fine; warnings and errors are not.
desktop-file-validate "$share/applications/keyvane.desktop" | tee "$root/desktop-file.log"
if grep -qE ': (error|warning):' "$root/desktop-file.log"; then
  exit 1
fi

# --no-net: the screenshot and home page are on the project's site, which need not be up.
appstreamcli validate-tree --no-net --strict "$root"

# The MIME type parses and claims Keyvane.ini, and the desktop entry offers to open it.
has_line() {
  grep -qx "$2" "$1" || { echo "$1 holds no line $2" >&2; exit 1; }
}
XDG_DATA_DIRS="$share" update-mime-database "$share/mime"
has_line "$share/mime/globs2" '[0-9]*:application/x-keyvane-ini:Keyvane.ini:cs'
XDG_DATA_DIRS="$share" update-desktop-database "$share/applications"
has_line "$share/applications/mimeinfo.cache" 'application/x-keyvane-ini=keyvane.desktop;'

bash tests/qt/e2e/keyvane-open-with-e2e.sh "$root" examples/demo
echo "The package passes lintian, desktop-file-validate and appstreamcli validate"
