#!/usr/bin/env bash
# Builds an optimised tree and runs the benchmark of the road of one update
# and one reflection for each library (HLA Evolved, DLC, HLA 1.3), as one
# table. usage: scripts/bench.sh [rounds] [--only PATH] [--count N]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release
cmake --build build-bench -j4 --target kelvoran_bench kelvoran_bench_dlc kelvoran_bench_hla13
./build-bench/bench/kelvoran_bench "$@"
./build-bench/bench/kelvoran_bench_dlc "$@" --no-header
./build-bench/bench/kelvoran_bench_hla13 "$@" --no-header
