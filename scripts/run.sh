#!/usr/bin/env bash
# Builds Keyvane and starts it on the demo in examples/demo.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset native >/dev/null
cmake --build --preset native
echo "The core library is built; the desktop programs are not written yet, so there is nothing to start."
