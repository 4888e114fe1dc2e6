#!/usr/bin/env bash
# The runner's own test: runs the stub program (stub.cpp) through shard.sh
# over three shards in each of its modes and checks each shard's verdict and
# what it names.
#
#   tests/runner/shard_test.sh <shard.sh> <stub program>
set -uo pipefail
runner=$1 stub=$2
problems=0
problem() {
    echo "RUNNER TEST FAILED: $*"
    problems=$((problems + 1))
}

# The stub's cases in three shards: Stub.A, Stub.D | Stub.B, Stub.E | Stub.C, Stub.F.
# Each row: mode, then per shard the verdict (pass/fail) and a text its output
# must hold ("-" for none).
rows=(
    "pass        pass -                      pass -                                        pass -"
    "fail        pass -                      fail [__FAILED__]_Stub.E                      pass -"
    "crash       pass -                      fail ==>_CRASHED:_Stub.B_                     pass -"
    "crash-after pass -                      pass -                                        fail ==>_CRASHED:_Stub.F_"
    "other-cases fail ==>_RUNNER_FAULT:      fail ==>_RUNNER_FAULT:                        fail ==>_RUNNER_FAULT:"
)
for row in "${rows[@]}"; do
    read -r mode v0 t0 v1 t1 v2 t2 <<<"$row"
    verdicts=("$v0" "$v1" "$v2")
    texts=("$t0" "$t1" "$t2")
    ran=()
    for shard in 0 1 2; do
        output=$(KELVORAN_STUB_MODE=$mode bash "$runner" "$stub" "$shard" 3 2>&1)
        status=$?
        verdict=pass
        [ "$status" -eq 0 ] || verdict=fail
        if [ "$verdict" != "${verdicts[shard]}" ]; then
            problem "mode $mode, shard $shard: the runner's verdict is $verdict (status $status), not ${verdicts[shard]}"
            echo "$output" | sed 's/^/    | /'
        fi
        text=${texts[shard]//_/ }
        if [ "$text" != "-" ] && ! grep -qF -- "$text" <<<"$output"; then
            problem "mode $mode, shard $shard: the output does not hold \"$text\""
            echo "$output" | sed 's/^/    | /'
        fi
        while IFS= read -r name; do ran+=("$name"); done < <(sed -nE 's/^\[ RUN +\] ([^ ]+)$/\1/p' <<<"$output")
    done
    # With every case passing, the three shards ran each listed case once.
    if [ "$mode" = pass ]; then
        expected=$("$stub" --gtest_list_tests | awk '/^[^ ]/ { suite = $1 } /^ / { print suite $1 }' | sort)
        got=$(printf '%s\n' "${ran[@]}" | sort)
        if [ "$got" != "$expected" ]; then
            problem "mode pass: the shards did not run each listed case once:"
            diff <(echo "$expected") <(echo "$got")
        fi
    fi
done
[ "$problems" -eq 0 ] && echo "The runner gave every mode its verdict."
exit $((problems > 0))
