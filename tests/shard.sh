#!/usr/bin/env bash
# Runs one shard of a GoogleTest program's cases in one process (more when
# one of them crashes or hangs):
#
#   tests/shard.sh <program> <shard> <shards>
#
# The cases are those that the program lists, taken round the shards in
# their order (the shard numbers run from 0). When the shard's process ends
# before GoogleTest's closing summary, the script names the case it ended in
# and goes on with the cases after it in a new process, so that they still
# get their verdicts; the shard fails. Such a case crashed (a crash, an abort,
# a sanitizer's report: "==> CRASHED: <case>", run once more alone at the
# end to tell whether it crashes by itself) or hung (the bed's bound on a
# case ended its process: "==> HUNG: <case> ..."; case_bound.h).
#
# Given KELVORAN_SHARD_LIMIT (seconds: CTest's limit for the shard, which
# CMake sets), the shard ends within it however many of its cases hang: it
# keeps a tenth of it for its own end, ends a process still running then
# (its case named as hung), and names the cases it had no time left for.
# After a case hung, the shard's later processes run under a bound of
# KELVORAN_LATER_CASE_BOUND seconds (30) a case, since a case takes a few
# seconds: so many hung cases fit into the limit, each named.
#
# The script checks itself on every run: the shards together take each case
# that the program lists exactly once, and each of the shard's processes runs
# each of its cases once ("==> RUNNER FAULT" otherwise). tests/runner checks
# its verdicts on a stub program.
set -uo pipefail
program=$1 shard=$2 shards=$3
limit=${KELVORAN_SHARD_LIMIT:-0}
laterBound=${KELVORAN_LATER_CASE_BOUND:-30}
started=$SECONDS

listing=$("$program" --gtest_list_tests) || {
    echo "$listing"
    echo "==> $program could not list its cases" >&2
    exit 1
}
listed=()
while IFS= read -r line; do
    line=${line%%#*}
    line=${line%"${line##*[! ]}"}
    [ -n "$line" ] || continue
    if [ "${line:0:1}" != " " ]; then
        suite=$line
    else
        listed+=("$suite${line##* }")
    fi
done <<<"$listing"

# The cases of shard $1, one a line: the listed ones taken round the shards in
# their order.
casesOf() {
    local index=0 name
    for name in "${listed[@]}"; do
        if [ $((index % shards)) -eq "$1" ]; then
            echo "$name"
        fi
        index=$((index + 1))
    done
}

# The runner checks itself on every run: the shards together take each case
# that the program lists exactly once.
declare -A taken=()
for ((other = 0; other < shards; other++)); do
    while IFS= read -r name; do
        taken[$name]=$((${taken[$name]:-0} + 1))
    done < <(casesOf "$other")
done
for name in "${listed[@]}"; do
    if [ "${taken[$name]:-0}" -ne 1 ]; then
        echo "==> RUNNER FAULT: $name is taken by ${taken[$name]:-0} of the $shards shards, not by one" >&2
        exit 1
    fi
done
if [ ${#taken[@]} -ne ${#listed[@]} ]; then
    echo "==> RUNNER FAULT: the shards take ${#taken[@]} cases; the program lists ${#listed[@]}" >&2
    exit 1
fi
cases=()
while IFS= read -r name; do
    cases+=("$name")
done < <(casesOf "$shard")
if [ ${#cases[@]} -eq 0 ]; then
    echo "==> shard $shard of $shards has no case"
    exit 0
fi

output=$(mktemp)
trap 'rm -f "$output"' EXIT

# The seconds left before the shard must end (a tenth of its limit kept for
# its own end).
timeLeft() {
    echo $((limit - limit / 10 - (SECONDS - started)))
}

# Runs the cases "$@" in one process, its output in $output and on the
# screen (GoogleTest's note that repeats the whole filter left out). Sets
# `status` (the process's), `summarised` (it printed the closing summary)
# and `cutOff` (it was ended at the shard's limit).
runProcess() {
    local filter bound=() timer=()
    filter=$(IFS=:; echo "$*")
    [ ${#hung[@]} -eq 0 ] || bound=(KELVORAN_CASE_BOUND="$laterBound")
    [ "$limit" -le 0 ] || timer=(timeout -s KILL "$(timeLeft)")
    env "${bound[@]}" "${timer[@]}" "$program" --gtest_filter="$filter" 2>&1 | tee "$output" |
        grep -v '^Note: Google Test filter = '
    status=${PIPESTATUS[0]}
    summarised=false
    cutOff=false
    # The summary line that GoogleTest prints once every selected case has run.
    if grep -qE '^\[==========\] [0-9]+ tests? from [0-9]+ test suites? ran' "$output"; then
        summarised=true
    elif [ "$limit" -gt 0 ] && [ "$(timeLeft)" -le 0 ] && { [ "$status" -eq 137 ] || [ "$status" -eq 124 ]; }; then
        cutOff=true
    fi
}

# The runner checks itself on every run: the process of the cases "$@" ran
# each of them once (all of them when it printed its summary; GoogleTest
# lists disabled cases but does not run them), and no other.
checkRan() {
    local ran expected unexpected
    ran=$(sed -nE 's/^\[ RUN +\] ([^ ]+)$/\1/p' "$output" | sort)
    expected=$(printf '%s\n' "$@" | grep -vE '(^|\.)DISABLED_' | sort)
    if $summarised; then
        [ "$ran" = "$expected" ] && return 0
    else
        unexpected=$(comm -13 <(echo "$expected") <(echo "$ran"))
        [ -z "$unexpected" ] && [ "$(uniq -d <<<"$ran")" = "" ] && return 0
    fi
    echo "==> RUNNER FAULT: the shard's process did not run each of its $# case(s) once:" >&2
    diff <(echo "$expected") <(echo "$ran") >&2
    exit 1
}

verdict=0
hung=() crashed=() notRun=()
remaining=("${cases[@]}")  # the cases without a verdict yet
alone=false                # a process that ends outside any case: the rest one per process
while [ ${#remaining[@]} -gt 0 ]; do
    if [ "$limit" -gt 0 ] && [ "$(timeLeft)" -le 0 ]; then
        notRun=("${remaining[@]}")
        break
    fi
    batch=("${remaining[@]}")
    $alone && batch=("${remaining[0]}")
    runProcess "${batch[@]}"
    checkRan "${batch[@]}"
    if $summarised; then
        [ "$status" -eq 0 ] || verdict=1
        remaining=("${remaining[@]:${#batch[@]}}")
        continue
    fi
    verdict=1
    declare -A finished=()
    while IFS= read -r name; do
        finished[$name]=1
    done < <(sed -nE 's/^\[ +(OK|FAILED|SKIPPED) +\] ([^ ]+) \([0-9]+ ms\)$/\2/p' "$output")
    ended=$(sed -nE 's/^\[ RUN +\] ([^ ]+)$/\1/p' "$output" | tail -n 1)
    if [ -n "$ended" ] && [ -n "${finished[$ended]:-}" ]; then
        ended=""
    fi
    if [ -z "$ended" ] && [ ${#batch[@]} -eq 1 ] && [ -z "${finished[${batch[0]}]:-}" ]; then
        ended=${batch[0]}  # a process of its own, which ended before or after it ran
    fi
    if [ -z "$ended" ]; then
        echo "==> The shard's process ended with status $status outside any case"
        alone=true
    elif $cutOff; then
        echo "==> HUNG: $ended still running at the shard's limit: its process was ended"
        hung+=("$ended")
    elif grep -qF -- "==> HUNG: $ended still running after " "$output"; then
        hung+=("$ended")
    else
        echo "==> CRASHED: $ended (the shard's process ended with status $status inside it)"
        crashed+=("$ended")
    fi
    left=()
    for name in "${remaining[@]}"; do
        [ -n "${finished[$name]:-}" ] || [ "$name" = "$ended" ] || left+=("$name")
    done
    unset finished
    remaining=("${left[@]}")
    [ ${#remaining[@]} -eq 0 ] || echo "==> Running the shard's ${#remaining[@]} case(s) left in a new process"
done

# A crashed case once more in a process of its own: whether it crashes by itself.
failed=()
for name in "${crashed[@]}"; do
    [ "$limit" -le 0 ] || [ "$(timeLeft)" -gt 0 ] || break
    runProcess "$name"
    $summarised && [ "$status" -eq 0 ] || failed+=("$name")
done
if [ ${#crashed[@]} -gt 0 ]; then
    echo "==> Crashed in the shard: ${crashed[*]}; failed alone: ${failed[*]:-(none)}"
fi
[ ${#hung[@]} -eq 0 ] || echo "==> Hung in the shard: ${hung[*]}"
if [ ${#notRun[@]} -gt 0 ]; then
    echo "==> NOT RUN: the shard's limit of $limit s was near: ${notRun[*]}"
    verdict=1
fi
exit "$verdict"
