#!/usr/bin/env bash
# Checks that the core, the help dialog's content, keyvane-cli and the Linux shell name
# things in their one style (.clang-tidy; ui/.clang-tidy lets the shells keep their windows'
# designed names), over the files the native build compiles. The Windows halves are not checked yet: clang
# does not find MinGW's C++ headers from the win64 build's commands.
#   scripts/check-naming.sh [BUILD_DIR]   (default build/native, configured)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/native}

mapfile -t files < <(git ls-files 'core/*.cpp' 'authoring/*.cpp' 'help/*.cpp' 'cli/*.cpp' 'ui/qt/*.cpp' | grep -v '/win32/')
log="$build/naming.log"
status=0
printf '%s\n' "${files[@]}" | xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet \
  --checks='-*,readability-identifier-naming' 2>/dev/null >"$log" || status=1
if [ "$status" -ne 0 ] || grep -q "error:" "$log"; then
  grep -E "error:" "$log" | sort -u >&2
  echo "Names do not follow their style (.clang-tidy, ui/.clang-tidy)." >&2
  exit 1
fi
echo "The core's, the help's and the Linux shell's names follow their style."
