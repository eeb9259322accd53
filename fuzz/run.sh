#!/usr/bin/env bash
# Builds the fuzz preset and runs each fuzz target for a bounded time, one after another.
#   fuzz/run.sh [seconds per target] [target ...]
# Defaults: 600 seconds (or $FUZZ_SECONDS) for each of integer_text, ini_document,
# binding_table and key_finder. New inputs go to build/fuzz/corpus/<target>, crashes to
# build/fuzz/artifacts/<target>; the seeds in fuzz/corpus are only read.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-${FUZZ_SECONDS:-600}}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(integer_text ini_document binding_table key_finder)

# libFuzzer and the sanitizers come with clang and its runtime.
scripts/install-deps.sh clang-14 libclang-rt-14-dev

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

# The binding-table target flushes the file after every write-back: on a memory file
# system that costs nothing, so the time goes into the search.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

max_len() {
  case "$1" in
    integer_text) echo 64 ;;
    ini_document) echo 20000 ;; # lines far past the reader's 2047-character values
    *) echo 2048 ;;
  esac
}

failed=()
for target in "${targets[@]}"; do
  work="build/fuzz/corpus/$target"
  artifacts="build/fuzz/artifacts/$target"
  mkdir -p "$work" "$artifacts"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$(max_len "$target")"
    -print_final_stats=1 -artifact_prefix="$artifacts/")
  [ -f "fuzz/$target.dict" ] && options+=(-dict="fuzz/$target.dict")
  echo "== fuzz_$target for $seconds s"
  start=$(date +%s)
  if "build/fuzz/fuzz/fuzz_$target" "${options[@]}" "$work" "fuzz/corpus/$target"; then
    echo "== fuzz_$target: nothing found in $(($(date +%s) - start)) s"
  else
    echo "== fuzz_$target: FAILED after $(($(date +%s) - start)) s; see $artifacts"
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Failing targets: ${failed[*]}"
  exit 1
fi
