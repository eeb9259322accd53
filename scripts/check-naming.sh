#!/usr/bin/env bash
# Fails on any name of the core, the design, what makes and checks a Keyvane.ini, the help
# dialog's content, keyvane-cli or the Linux shell that leaves its one style (.clang-tidy;
# ui/.clang-tidy lets the shells keep their windows' designed names), over the files the
# native build compiles and the headers they include. Every naming finding fails, whether
# clang-tidy calls it a warning or an error. The Windows halves are not checked: clang does
# not find MinGW's C++ headers from the win64 build's commands.
#   scripts/check-naming.sh [BUILD_DIR]   (default build/native, configured)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/native}

mapfile -t files < <(git ls-files 'core/*.cpp' 'authoring/*.cpp' 'help/*.cpp' 'cli/*.cpp' 'ui/qt/*.cpp' | grep -v '/win32/')
log="$build/naming.log"
status=0
printf '%s\n' "${files[@]}" | xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet \
  --checks='-*,readability-identifier-naming' >"$log" 2>&1 || status=1

findings=$(grep -E '(warning|error): .*\[readability-identifier-naming' "$log" | sort -u || true)
if [ -n "$findings" ]; then
  echo "$findings" >&2
  echo "Names do not follow their style (.clang-tidy, ui/.clang-tidy)." >&2
  exit 1
fi
if [ "$status" -ne 0 ]; then
  # No naming finding, yet clang-tidy failed: a file it could not compile hides its names.
  grep -E 'error:' "$log" | sort -u >&2 || cat "$log" >&2
  echo "clang-tidy could not check every file (see $log)." >&2
  exit 1
fi
echo "The names of the core, the design, the authoring library, the help, keyvane-cli and the Linux shell follow their style."
