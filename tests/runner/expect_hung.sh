#!/usr/bin/env bash
# A case that never ends, ended by the bed's bound on a case (bed/main.cpp):
# runs the case alone (disabled cases included) under a bound of two seconds
# and checks that its process ends, failing, and names the case as hung.
#
#   tests/runner/expect_hung.sh <program> <case>
set -uo pipefail
program=$1 case=$2
output=$(KELVORAN_CASE_BOUND=2 timeout 60 "$program" --gtest_also_run_disabled_tests --gtest_filter="$case" 2>&1)
status=$?
problems=()
[ "$status" -ne 0 ] || problems+=("the program passed")
[ "$status" -ne 124 ] || problems+=("the program was still running after 60 s")
grep -qF -- "==> HUNG: $case still running after 2 s: the process ends" <<<"$output" ||
    problems+=("the output does not name $case as hung")
if [ ${#problems[@]} -ne 0 ]; then
    echo "$output" | sed 's/^/    | /'
    printf 'EXPECTED END NOT SEEN: %s\n' "${problems[@]}"
    exit 1
fi
echo "$case ended its process, named, as it must"
