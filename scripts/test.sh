#!/usr/bin/env bash
# Sets up everything on a fresh Debian machine, builds every preset, runs every test, runs
# each fuzz target for 20 seconds and checks the .deb.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --tests
scripts/check-format.sh

for preset in native win64 win32; do
  # With the tests, which run.sh leaves out, and with every warning an error.
  cmake --preset "$preset" -DBUILD_TESTING=ON -DKEYVANE_WARNINGS_AS_ERRORS=ON
  cmake --build --preset "$preset"
done
scripts/check-naming.sh build/native build/win64
ctest --preset native
ctest --preset win64

# The 32-bit Keyvane.exe runs wherever 32-bit code does; elsewhere only what needs no
# running is checked.
if reason=$(scripts/can-run-32bit.sh); then
  ctest --preset win32
else
  ctest --preset win32-static
  echo "The 32-bit Windows tests were not run: $reason, so Wine cannot start a 32-bit Keyvane.exe here."
fi

# Each fuzz target briefly, from its corpus: the sanitizers and the fuzzers' own checks on
# inputs no test holds. Only the fuzz targets are built (clang, ASan and UBSan).
fuzz/run.sh 20

scripts/check-package.sh
