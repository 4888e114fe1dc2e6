#!/usr/bin/env bash
# Builds the libraries, the stand-in RTIs and the tests, then runs every test:
# once in an ordinary build (build/) and once with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-sanitize/). Between the two it
# cross-builds the Windows DLLs and checks their names, exports and imports
# (scripts/windows.sh). After each run it shows the figures of the soak run.
# Given a real RTI (OpenRTI's install prefix), it also builds the libraries
# against it as docs/real-rti.md says, runs that doc's step 6 in the process,
# through the RTI's server and as two processes (tests/realrti/docs_on_rti.sh),
# runs the Java tests on it (tests/realrti/java_on_rti.sh), and checks that
# the ordinary build's stand-in install keeps its stand-ins with the RTI's
# libraries on the library path (tests/realrti/standin_beside_rti.sh), in
# build-realrti/.
#
#   bash scripts/test.sh [--jobs N] [--openrti PREFIX]
#                                 (or KELVORAN_JOBS=N; default: every core)
#   KELVORAN_OPENRTI=PREFIX       as --openrti: OpenRTI's install prefix
#   KELVORAN_OPENRTI_SOURCE=DIR   a folder with build-openrti.sh: builds and
#                                 installs OpenRTI into that prefix first (a
#                                 stage of its own; nothing to do when the
#                                 prefix holds the same source's install)
#   KELVORAN_SKIP_WINDOWS=1       skips the Windows cross-build (and its packages)
#   KELVORAN_SKIP_SANITIZERS=1    skips the sanitizer build and its run
#
# Missing packages are named and then installed first (scripts/deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
kelvoran_usage_options="[--openrti PREFIX]"
openrti=${KELVORAN_OPENRTI:-}
openrti_source=${KELVORAN_OPENRTI_SOURCE:-}
arguments=()
while [ $# -gt 0 ]; do
    case $1 in
        --openrti) [ $# -ge 2 ] || kelvoran_usage; openrti=$2; shift 2 ;;
        --openrti=*) openrti=${1#--openrti=}; shift ;;
        *) arguments+=("$1"); shift ;;
    esac
done
kelvoran_parse_jobs ${arguments[@]+"${arguments[@]}"}
if [ -n "$openrti_source" ] && [ -z "$openrti" ]; then
    echo "KELVORAN_OPENRTI_SOURCE needs the prefix to install OpenRTI into: --openrti PREFIX" >&2
    exit 2
fi
[ -z "$openrti" ] || openrti=$(realpath -m "$openrti")
realrti=build-realrti
skip_windows=${KELVORAN_SKIP_WINDOWS:-0}
skip_sanitizers=${KELVORAN_SKIP_SANITIZERS:-0}
kelvoran_stages=4
[ -z "$openrti" ] || kelvoran_stages=$((kelvoran_stages + 3))
[ -z "$openrti_source" ] || kelvoran_stages=$((kelvoran_stages + 1))
[ "$skip_windows" = 1 ] || kelvoran_stages=$((kelvoran_stages + 1))
[ "$skip_sanitizers" = 1 ] || kelvoran_stages=$((kelvoran_stages + 3))
echo "Jobs: $KELVORAN_JOBS. Real RTI: ${openrti:-none}. Windows cross-build:" \
    "$([ "$skip_windows" = 1 ] && echo skipped || echo yes)." \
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
if [ -n "$openrti" ]; then
    mkdir -p "$realrti"
    if [ -n "$openrti_source" ]; then
        kelvoran_stage "Building and installing OpenRTI into $openrti ($openrti_source/build-openrti.sh)"
        bash "$openrti_source/build-openrti.sh" "$openrti" "$KELVORAN_JOBS"
    fi
    kelvoran_stage "Building against OpenRTI ($openrti) as docs/real-rti.md says, and its step 6" \
        "(tests/realrti/docs_on_rti.sh, in $realrti)"
    bash tests/realrti/docs_on_rti.sh "$openrti" "$realrti"
    kelvoran_stage "Running the Java tests on OpenRTI (tests/realrti/java_on_rti.sh, logs in $realrti)"
    bash tests/realrti/java_on_rti.sh "$openrti" "$realrti"
    kelvoran_stage "Running the stand-in install beside OpenRTI's libraries (tests/realrti/standin_beside_rti.sh," \
        "in $realrti/standin)"
    bash tests/realrti/standin_beside_rti.sh "$openrti" build "$realrti"
fi
if [ "$skip_windows" != 1 ]; then
    kelvoran_stage "Cross-building and checking the Windows DLLs (scripts/windows.sh)"
    bash scripts/windows.sh
fi
if [ "$skip_sanitizers" != 1 ]; then
    run build-sanitize sanitizer -DCMAKE_BUILD_TYPE=Debug -DKELVORAN_SANITIZE=ON
fi
kelvoran_finish
