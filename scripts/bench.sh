#!/usr/bin/env bash
# Builds an optimised tree and runs the benchmark of the road of one update.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release
cmake --build build-bench -j "$(nproc 2>/dev/null || echo 2)" --target kelvoran_bench
./build-bench/bench/kelvoran_bench "$@"
