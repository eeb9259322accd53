#!/usr/bin/env bash
# Builds the bench preset and runs the core benchmarks; prints every figure with its floor
# and the ratio to it, and exits non-zero when a target is missed.
#   bench/run.sh [Google Benchmark options]
# The 64 MiB target file goes to $TMPDIR (default /tmp): point it at the disk to measure.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset bench >/dev/null
cmake --build --preset bench
exec build/bench/bench/keyvane_core_bench "$@"
