#!/usr/bin/env bash
# Builds the library and the example, then runs two Java federates that
# exchange data through the library (against the stand-in RTI).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
build=${BUILD_DIR:-build}
mkdir -p "$build"
log="$build/example-build.log"
echo "Building the library and the example (log: $log) ..."
if ! { cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
       cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target kelvoran-example; } >"$log" 2>&1; then
    cat "$log"
    exit 1
fi
sh "$build/examples/run-example.sh"
