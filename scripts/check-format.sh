#!/usr/bin/env bash
# Fails when a C++ file of Keyvane's own does not match .clang-format, naming each one.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(find core design authoring cli ui help tests bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
# One run over all files; each place that differs is reported as "file:line:col: error: ...".
if report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1); then
  exit 0
fi
echo "Not formatted as .clang-format says (clang-format -i FILE mends each):" >&2
grep -oE '^[^:]+:[0-9]+:[0-9]+: error' <<<"$report" | cut -d: -f1 | sort -u | sed 's/^/  /' >&2 || echo "$report" >&2
exit 1
