#!/usr/bin/env bash
# Checks that the core, the help dialog's content and both shells name things in their one
# style (.clang-tidy; ui/.clang-tidy lets the shells keep their windows' designed names),
# over the files each build compiles: the native one, and the win64 one for the Windows
# halves where it is configured.
#   scripts/check-naming.sh [NATIVE_BUILD_DIR] [WIN64_BUILD_DIR]
#   (default build/native, configured, and build/win64 if it is)
set -euo pipefail
cd "$(dirname "$0")/.."
native=${1:-build/native}
win64=${2:-build/win64}

# Each file once, with the build that compiles it.
check() {
  local build=$1 target=$2
  shift 2
  printf '%s\n' "$@" | xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet ${target:+--extra-arg=--target=$target} \
    --checks='-*,readability-identifier-naming' 2>/dev/null
}

log="$native/naming.log"
mapfile -t portable < <(git ls-files 'core/*.cpp' 'help/*.cpp' 'ui/qt/*.cpp' | grep -v '/win32/')
status=0
check "$native" "" "${portable[@]}" >"$log" || status=1
if [ -f "$win64/compile_commands.json" ]; then
  mapfile -t windows < <(git ls-files 'core/platform/win32/*.cpp' 'ui/win32/*.cpp')
  check "$win64" x86_64-w64-mingw32 "${windows[@]}" >>"$log" || status=1
else
  echo "The Windows halves' names were not checked: $win64 is not configured."
fi
if [ "$status" -ne 0 ] || grep -q "error:" "$log"; then
  grep -E "error:" "$log" | sort -u >&2
  echo "Names do not follow their style (.clang-tidy, ui/.clang-tidy)." >&2
  exit 1
fi
echo "The core's, the help's and the shells' names follow their style."
