#!/usr/bin/env bash
# The whole benchmark: builds the bench preset and runs the core benchmarks, printing every
# figure with its floor and the ratio to it, then the two programs' start-up, size and
# memory (bench/programs.sh), keyvane-cli find against reading both files once
# (bench/cli-find.sh) and scan against md5sum (bench/cli-scan.sh); exits non-zero when a
# target is missed.
#   bench/run.sh [Google Benchmark options]
# The 64 MiB target file goes to $TMPDIR (default /tmp): point it at the disk to measure.
set -euo pipefail
cd "$(dirname "$0")/.."

# Google Benchmark and the X headers of the start-up probe, which the test command does not need;
# the Windows toolchain and Wine for the programs.
scripts/install-deps.sh --tests libbenchmark-dev libx11-dev libxtst-dev

cmake --preset bench >/dev/null
cmake --build --preset bench
status=0
build/bench/bench/keyvane_core_bench "$@" || status=1
echo
bench/programs.sh || status=1
echo
bench/cli-find.sh || status=1
echo
bench/cli-scan.sh || status=1
exit "$status"
