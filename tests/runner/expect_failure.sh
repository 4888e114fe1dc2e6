#!/usr/bin/env bash
# A case that must fail, for its reason: runs the case alone (disabled cases
# included) and checks that its process fails, that GoogleTest names the case
# as failed (it ended; it did not crash) and that the output holds the reason.
#
#   tests/runner/expect_failure.sh <program> <case> <reason>
set -uo pipefail
program=$1 case=$2 reason=$3
output=$("$program" --gtest_also_run_disabled_tests --gtest_filter="$case" 2>&1)
status=$?
problems=()
[ "$status" -ne 0 ] || problems+=("the program passed")
grep -qF -- "[  FAILED  ] $case (" <<<"$output" || problems+=("GoogleTest does not name $case as failed")
grep -qF -- "$reason" <<<"$output" || problems+=("the output does not hold \"$reason\"")
if [ ${#problems[@]} -ne 0 ]; then
    echo "$output" | sed 's/^/    | /'
    printf 'EXPECTED FAILURE NOT SEEN: %s\n' "${problems[@]}"
    exit 1
fi
echo "$case failed, as it must: $reason"
