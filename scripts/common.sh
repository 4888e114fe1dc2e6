# Sourced by scripts/example.sh and scripts/test.sh: the jobs limit, a line
# per stage with its duration, and builds that show their progress.

# The number of parallel jobs for builds and tests: --jobs N (or -j N,
# --jobs=N) on the command line, else KELVORAN_JOBS, else every core.
# Exported as KELVORAN_JOBS for the scripts that these call (windows.sh).
kelvoran_parse_jobs() {
    KELVORAN_JOBS=${KELVORAN_JOBS:-}
    while [ $# -gt 0 ]; do
        case $1 in
            -j | --jobs) [ $# -ge 2 ] || kelvoran_usage; KELVORAN_JOBS=$2; shift 2 ;;
            --jobs=*) KELVORAN_JOBS=${1#--jobs=}; shift ;;
            -h | --help) kelvoran_usage ;;
            *) echo "unknown argument: $1" >&2; kelvoran_usage ;;
        esac
    done
    [ -n "$KELVORAN_JOBS" ] || KELVORAN_JOBS=$(nproc 2>/dev/null || echo 2)
    case $KELVORAN_JOBS in
        '' | *[!0-9]* | 0) echo "the jobs limit must be a positive number, not '$KELVORAN_JOBS'" >&2; exit 2 ;;
    esac
    export KELVORAN_JOBS
}

kelvoran_usage() {
    echo "usage: $0 [--jobs N]   (or KELVORAN_JOBS=N; default: every core)" >&2
    exit 2
}

# "==> [stage 2/5, 0:42] Building ..." on the standard output.
kelvoran_stage_number=0
kelvoran_started=$SECONDS
kelvoran_stage() {
    kelvoran_stage_number=$((kelvoran_stage_number + 1))
    local elapsed=$((SECONDS - kelvoran_started))
    printf '==> [stage %d/%d, %d:%02d] %s\n' "$kelvoran_stage_number" "$kelvoran_stages" \
        $((elapsed / 60)) $((elapsed % 60)) "$*"
}

# "==> All stages passed in 4:12": the last line, with the total time.
kelvoran_passed() {
    local elapsed=$((SECONDS - kelvoran_started))
    printf '==> All stages passed in %d:%02d\n' $((elapsed / 60)) $((elapsed % 60))
}

# kelvoran_build <build dir> <log> [cmake --build arguments...]
# Builds with the jobs limit. The whole output goes to the log; the screen
# gets a line for every 10 percent of the build, and on a failure the
# compiler's errors and the end of the log.
kelvoran_build() {
    local build=$1 log=$2
    shift 2
    local status
    rm -f "$log.status"
    { cmake --build "$build" -j "$KELVORAN_JOBS" "$@" 2>&1; echo $? >"$log.status"; } | tee "$log" |
        kelvoran_progress
    status=$(cat "$log.status" 2>/dev/null || echo 1)
    rm -f "$log.status"
    if [ "$status" -ne 0 ]; then
        echo "The build failed; its errors, then the end of its log ($log):" >&2
        grep -E "error|Error" "$log" | head -n 40 >&2 || true
        echo "..." >&2
        tail -n 40 "$log" >&2
    fi
    return "$status"
}

# Reads make's output and prints "    built  40%" each time the build passes
# another ten percent (read line by line: awk may hold a pipe's input back).
kelvoran_progress() {
    local line percent shown=0
    while IFS= read -r line; do
        [[ $line =~ ^\[\ *([0-9]+)%\] ]] || continue
        percent=${BASH_REMATCH[1]}
        if [ "$percent" -ge $((shown + 10)) ] || { [ "$percent" -eq 100 ] && [ "$shown" -lt 100 ]; }; then
            shown=$((percent - percent % 10))
            printf '    built %3d%%\n' "$percent"
        fi
    done
}

# kelvoran_configure <build dir> <log> [cmake arguments...]: configures
# quietly into the log, which is shown on a failure.
kelvoran_configure() {
    local build=$1 log=$2
    shift 2
    mkdir -p "$build"
    if ! cmake -S . -B "$build" "$@" >"$log" 2>&1; then
        cat "$log" >&2
        echo "Configuring $build failed (log: $log)" >&2
        return 1
    fi
}
