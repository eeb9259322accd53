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
