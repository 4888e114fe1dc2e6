#!/usr/bin/env bash
# Builds the libraries, the stand-in RTIs and the tests, then runs every test:
# once in an ordinary build (build/) and once with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-sanitize/). Between the two it
# cross-builds the Windows DLLs and checks their names, exports and imports
# (scripts/windows.sh). After each run it shows the figures of the soak run.
#
#   bash scripts/test.sh [--jobs N]     (or KELVORAN_JOBS=N; default: every core)
#   KELVORAN_SKIP_WINDOWS=1       skips the Windows cross-build (and its packages)
#   KELVORAN_SKIP_SANITIZERS=1    skips the sanitizer build and its run
#
# Missing packages are named and then installed first (scripts/deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
kelvoran_parse_jobs "$@"
skip_windows=${KELVORAN_SKIP_WINDOWS:-0}
skip_sanitizers=${KELVORAN_SKIP_SANITIZERS:-0}
kelvoran_stages=4
[ "$skip_windows" = 1 ] || kelvoran_stages=$((kelvoran_stages + 1))
[ "$skip_sanitizers" = 1 ] || kelvoran_stages=$((kelvoran_stages + 3))
echo "Jobs: $KELVORAN_JOBS. Windows cross-build: $([ "$skip_windows" = 1 ] && echo skipped || echo yes)." \
    "Sanitizer build: $([ "$skip_sanitizers" = 1 ] && echo skipped || echo yes)."

# run <build dir> <what> <cmake arguments...>: configure, build, run the tests.
run() {
    local build=$1 what=$2
    shift 2
    kelvoran_stage "Configuring the $what build in $build (log: $build/configure.log)"
    kelvoran_configure "$build" "$build/configure.log" "$@"
    kelvoran_stage "Building the $what build with $KELVORAN_JOBS jobs (log: $build/build.log)"
    kelvoran_build "$build" "$build/build.log"
    rm -f "$build"/soak-figures*.txt
    kelvoran_stage "Running the tests of the $what build with $KELVORAN_JOBS jobs"
    local status=0
    ctest --test-dir "$build" -j "$KELVORAN_JOBS" --output-on-failure || status=$?
    local figures
    for figures in "$build"/soak-figures-*.txt; do
        [ -f "$figures" ] || continue
        echo "Soak run ($build): updates and reflections under -Xcheck:jni"
        # Its own verdict line is left out: ctest has reported the test above.
        grep -v -E '^[0-9]+ passed, [0-9]+ failed$' "$figures" || true
    done
    return "$status"
}

kelvoran_stage "Checking the packages the build needs (scripts/deps.sh)"
bash scripts/deps.sh
run build ordinary -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ "$skip_windows" != 1 ]; then
    kelvoran_stage "Cross-building and checking the Windows DLLs (scripts/windows.sh)"
    bash scripts/windows.sh
fi
if [ "$skip_sanitizers" != 1 ]; then
    run build-sanitize sanitizer -DCMAKE_BUILD_TYPE=Debug -DKELVORAN_SANITIZE=ON
fi
kelvoran_passed
