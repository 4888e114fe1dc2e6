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

# A script with options of its own names them in kelvoran_usage_options.
kelvoran_usage() {
    echo "usage: $0 [--jobs N]${kelvoran_usage_options:+ $kelvoran_usage_options}   (or KELVORAN_JOBS=N; default: every core)" >&2
    exit 2
}

# "==> [stage 2/5, 0:42] Building ..." on the standard output. Each stage's
# wall-clock time and CPU time (user and system, of every process it ran) are
# kept for kelvoran_finish.
kelvoran_stage_number=0
kelvoran_started=$SECONDS
kelvoran_stage_names=()
kelvoran_stage_walls=()
kelvoran_stage_cpus=()
kelvoran_stage() {
    kelvoran_close_stage
    kelvoran_stage_number=$((kelvoran_stage_number + 1))
    local elapsed=$((SECONDS - kelvoran_started))
    printf '==> [stage %d/%d, %d:%02d] %s\n' "$kelvoran_stage_number" "$kelvoran_stages" \
        $((elapsed / 60)) $((elapsed % 60)) "$*"
    kelvoran_stage_names+=("$*")
    kelvoran_stage_began=$SECONDS
    kelvoran_read_cpu
    kelvoran_stage_cpu_began=$kelvoran_cpu
}

# Sets kelvoran_cpu to the CPU seconds, user and system, of every process
# that this shell has run and waited for so far: the second line of the
# times builtin, which must run in this shell (in a $(...) it would count a
# subshell's children only).
kelvoran_read_cpu() {
    local file
    file=$(mktemp)
    times >"$file"
    kelvoran_cpu=$(awk 'NR == 2 {
        n = 0
        for (i = 1; i <= 2; i++) { split($i, p, "m"); sub("s", "", p[2]); n += p[1] * 60 + p[2] }
        printf "%.1f", n
    }' "$file")
    rm -f "$file"
}

kelvoran_close_stage() {
    [ "$kelvoran_stage_number" -gt "${#kelvoran_stage_walls[@]}" ] || return 0
    kelvoran_read_cpu
    kelvoran_stage_walls+=($((SECONDS - kelvoran_stage_began)))
    kelvoran_stage_cpus+=("$(awk -v a="$kelvoran_stage_cpu_began" -v b="$kelvoran_cpu" \
        'BEGIN { printf "%.1f", (b - a) / 60 }')")
}

# Ends the run: each stage's wall-clock time and CPU minutes, then the total
# line "==> All stages passed in m:ss (N CPU minutes)".
kelvoran_finish() {
    kelvoran_close_stage
    local i elapsed=$((SECONDS - kelvoran_started)) wall
    echo "==> Stages (wall-clock time, CPU minutes of user and system time):"
    for i in "${!kelvoran_stage_names[@]}"; do
        wall=${kelvoran_stage_walls[$i]}
        printf '    %2d. %3d:%02d  %6s CPU min  %s\n' $((i + 1)) $((wall / 60)) $((wall % 60)) \
            "${kelvoran_stage_cpus[$i]}" "${kelvoran_stage_names[$i]}"
    done
    kelvoran_read_cpu
    printf '==> All stages passed in %d:%02d (%s CPU minutes)\n' $((elapsed / 60)) $((elapsed % 60)) \
        "$(awk -v s="$kelvoran_cpu" 'BEGIN { printf "%.1f", s / 60 }')"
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
