#!/usr/bin/env bash
# Builds the libraries and the examples, then runs the README's first
# federates (one pair per library) and the longer example pairs, all against
# the stand-in RTIs.
#
#   bash scripts/example.sh [--jobs N]     (or KELVORAN_JOBS=N; default: every core)
#
# Missing packages are named and then installed first (scripts/deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
kelvoran_parse_jobs "$@"
build=${BUILD_DIR:-build}
kelvoran_stages=4

kelvoran_stage "Checking the packages the build needs (scripts/deps.sh)"
bash scripts/deps.sh
kelvoran_stage "Configuring $build (log: $build/example-configure.log)"
kelvoran_configure "$build" "$build/example-configure.log" -DCMAKE_BUILD_TYPE=RelWithDebInfo
kelvoran_stage "Building the libraries, the stand-in RTIs and the examples with $KELVORAN_JOBS jobs (log: $build/example-build.log)"
kelvoran_build "$build" "$build/example-build.log" --target kelvoran-example
kelvoran_stage "Running the examples"
sh "$build/examples/run-example.sh"
kelvoran_passed
