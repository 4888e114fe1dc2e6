#!/usr/bin/env bash
# Runs one shard of a GoogleTest program's cases in one process:
#
#   tests/shard.sh <program> <shard> <shards>
#
# The cases are those that the program lists, taken round the shards in
# their order (the shard numbers run from 0). A shard whose process dies
# before GoogleTest's closing summary (a crash, an abort, a sanitizer's
# report) names the case that was running, then runs each of the shard's
# unfinished cases again in a process of its own, so that the others still
# get their verdicts; the shard fails.
#
# The script checks itself on every run: the shards together take each case
# that the program lists exactly once, and the shard's process runs each of
# its cases once ("==> RUNNER FAULT" otherwise). tests/runner checks its
# verdicts on a stub program.
set -uo pipefail
program=$1 shard=$2 shards=$3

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

filter=$(IFS=:; echo "${cases[*]}")
output=$(mktemp)
trap 'rm -f "$output"' EXIT
# GoogleTest's note that repeats the whole filter is left out.
"$program" --gtest_filter="$filter" 2>&1 | tee "$output" | grep -v '^Note: Google Test filter = '
status=${PIPESTATUS[0]}
# The summary line that GoogleTest prints once every selected case has run;
# then the cases that ran must be the shard's, each once (GoogleTest lists
# disabled cases but does not run them).
if grep -qE '^\[==========\] [0-9]+ tests? from [0-9]+ test suites? ran' "$output"; then
    expected=$(printf '%s\n' "${cases[@]}" | grep -vE '(^|\.)DISABLED_' | sort)
    ran=$(sed -nE 's/^\[ RUN +\] ([^ ]+)$/\1/p' "$output" | sort)
    if [ "$ran" != "$expected" ]; then
        echo "==> RUNNER FAULT: the shard's process did not run each of its ${#cases[@]} case(s) once:" >&2
        diff <(echo "$expected") <(echo "$ran") >&2
        exit 1
    fi
    exit "$status"
fi

declare -A finished=()
while IFS= read -r name; do
    finished[$name]=1
done < <(sed -nE 's/^\[ +(OK|FAILED|SKIPPED) +\] ([^ ]+) \([0-9]+ ms\)$/\2/p' "$output")
crashed=$(sed -nE 's/^\[ RUN +\] ([^ ]+)$/\1/p' "$output" | tail -n 1)
if [ -n "$crashed" ] && [ -z "${finished[$crashed]:-}" ]; then
    echo "==> CRASHED: $crashed (the shard's process ended with status $status inside it)"
else
    echo "==> The shard's process ended with status $status outside any case"
fi
unfinished=()
for name in "${cases[@]}"; do
    [ -n "${finished[$name]:-}" ] || unfinished+=("$name")
done
echo "==> Running the shard's ${#unfinished[@]} unfinished case(s) one per process"
failed=()
for name in "${unfinished[@]}"; do
    "$program" --gtest_filter="$name" || failed+=("$name")
done
echo "==> Crashed in the shard: ${crashed:-(none)}; failed alone: ${failed[*]:-(none)}"
exit 1
