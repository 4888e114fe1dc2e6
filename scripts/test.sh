#!/usr/bin/env bash
# Builds the libraries, the stand-in RTI and the tests, then runs every test:
# once in an ordinary build and once with AddressSanitizer and
# UndefinedBehaviorSanitizer (set KELVORAN_SKIP_SANITIZERS=1 to skip that run).
# Between the two it cross-builds the Windows DLLs and checks their names,
# exports and imports (scripts/windows.sh).
# After each run it shows the figures of the soak run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc 2>/dev/null || echo 2)

run() {
    local build=$1
    shift
    cmake -S . -B "$build" "$@"
    cmake --build "$build" -j "$jobs"
    rm -f "$build"/soak-figures*.txt
    local status=0
    ctest --test-dir "$build" -j "$jobs" --output-on-failure || status=$?
    local figures
    for figures in "$build"/soak-figures-*.txt; do
        [ -f "$figures" ] || continue
        echo "Soak run ($build): updates and reflections under -Xcheck:jni"
        # Its own verdict line is left out: ctest has reported the test above.
        grep -v -E '^[0-9]+ passed, [0-9]+ failed$' "$figures" || true
    done
    return "$status"
}

run build -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The Windows DLLs, cross-built and checked (KELVORAN_SKIP_WINDOWS=1 skips).
if [ "${KELVORAN_SKIP_WINDOWS:-0}" != 1 ]; then
    bash scripts/windows.sh
fi
if [ "${KELVORAN_SKIP_SANITIZERS:-0}" != 1 ]; then
    run build-sanitize -DCMAKE_BUILD_TYPE=Debug -DKELVORAN_SANITIZE=ON
fi
