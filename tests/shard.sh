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
set -uo pipefail
program=$1 shard=$2 shards=$3

listing=$("$program" --gtest_list_tests) || {
    echo "$listing"
    echo "==> $program could not list its cases" >&2
    exit 1
}
cases=()
index=0
while IFS= read -r line; do
    line=${line%%#*}
    line=${line%"${line##*[! ]}"}
    [ -n "$line" ] || continue
    if [ "${line:0:1}" != " " ]; then
        suite=$line
    else
        if [ $((index % shards)) -eq "$shard" ]; then
            cases+=("$suite${line##* }")
        fi
        index=$((index + 1))
    fi
done <<<"$listing"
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
# The summary line that GoogleTest prints once every selected case has run.
if grep -qE '^\[==========\] [0-9]+ tests? from [0-9]+ test suites? ran' "$output"; then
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
