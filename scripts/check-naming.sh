#!/usr/bin/env bash
# Checks that the core names things in its one style (core/.clang-tidy), over the files
# the native build compiles.
#   scripts/check-naming.sh [BUILD_DIR]   (default build/native, configured)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/native}

mapfile -t files < <(git ls-files 'core/*.cpp' | grep -v '^core/platform/win32/')
clang-tidy -p "$build" --quiet --checks='-*,readability-identifier-naming' "${files[@]}" 2>/dev/null >"$build/naming.log" || {
  grep -E "error:" "$build/naming.log" >&2
  echo "The core's names do not follow its style (core/.clang-tidy)." >&2
  exit 1
}
echo "The core's names follow its style."
