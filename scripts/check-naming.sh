#!/usr/bin/env bash
# Fails on any name of the core, what makes and checks a Keyvane.ini, the help dialog's
# content, keyvane-cli or either shell, or of the design's headers they include, that
# leaves its one style (.clang-tidy; ui/.clang-tidy lets the shells keep their windows'
# designed names). Every naming finding fails, whether clang-tidy calls it a warning or an
# error. The files are those each build compiles: the native build's, then the Windows
# halves (the win32/ folders) with the win64 build's commands, for which clang is pointed
# at MinGW's own C++ headers.
#   scripts/check-naming.sh [NATIVE_BUILD_DIR [WIN64_BUILD_DIR]]
#   (default build/native and build/win64, both configured)
set -euo pipefail
cd "$(dirname "$0")/.."
native=${1:-build/native}
win64=${2:-build/win64}

for build in "$native" "$win64"; do
  [ -f "$build/compile_commands.json" ] || {
    echo "No $build/compile_commands.json: configure that build first." >&2
    exit 1
  }
done

# Runs clang-tidy's naming check over the files named on the standard input with the
# compile commands of BUILD (and any further clang-tidy arguments), into LOG; fails
# naming every finding, or when clang-tidy could not check a file.
check_names() {
  local build=$1 log=$2 status=0
  shift 2
  xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet --checks='-*,readability-identifier-naming' "$@" \
    >"$log" 2>&1 || status=1
  local findings
  findings=$(grep -E '(warning|error): .*\[readability-identifier-naming' "$log" | sort -u || true)
  if [ -n "$findings" ]; then
    echo "$findings" >&2
    echo "Names do not follow their style (.clang-tidy, ui/.clang-tidy)." >&2
    return 1
  fi
  if [ "$status" -ne 0 ]; then
    # No naming finding, yet clang-tidy failed: a file it could not compile hides its names.
    grep -E 'error:' "$log" | sort -u >&2 || cat "$log" >&2
    echo "clang-tidy could not check every file (see $log)." >&2
    return 1
  fi
}

git ls-files 'core/*.cpp' 'authoring/*.cpp' 'help/*.cpp' 'cli/*.cpp' 'ui/qt/*.cpp' | grep -v '/win32/' |
  check_names "$native" "$native/naming.log"

# The cross compiler's target and its C++ headers, which clang does not find by itself.
compiler=$(jq -r '[.[] | select(.file | endswith(".cpp"))][0].command | split(" ")[0]' "$win64/compile_commands.json")
[ -x "$compiler" ] || {
  echo "No C++ compiler in $win64/compile_commands.json." >&2
  exit 1
}
headers="$(dirname "$("$compiler" -print-libgcc-file-name)")/include/c++"
target=$("$compiler" -dumpmachine)
[ -d "$headers/$target" ] || {
  echo "No C++ headers of $compiler at $headers." >&2
  exit 1
}
git ls-files 'core/*.cpp' 'cli/*.cpp' 'ui/*.cpp' | grep '/win32/' |
  check_names "$win64" "$win64/naming.log" --extra-arg="--target=$target" --extra-arg="-isystem$headers" \
    --extra-arg="-isystem$headers/$target" --extra-arg="-isystem$headers/backward"

echo "The names of the core, the design, the authoring library, the help, keyvane-cli and both shells follow their style."
