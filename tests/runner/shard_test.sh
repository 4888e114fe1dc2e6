#!/usr/bin/env bash
# The runner's own test: runs the stub program (stub.cpp) through shard.sh
# over three shards in each of its modes and checks each shard's verdict and
# what it names; then its hung cases in one shard, with and without a limit.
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
# Hung cases: the stub's four (Stub.B to Stub.E) in one shard, each ended by
# the bound on a case, of one second. Without a limit the shard names each and
# gives the others their verdicts; with a limit shorter than they all take it
# ends within that limit (CTest's, which would otherwise stop it without a
# name; give or take the whole seconds it is measured in), naming the hung
# cases it met and the cases it had no time left for.
for limit in 0 4; do
    begin=$SECONDS
    output=$(KELVORAN_STUB_MODE=hang KELVORAN_CASE_BOUND=1 KELVORAN_LATER_CASE_BOUND=1 KELVORAN_SHARD_LIMIT=$limit \
        bash "$runner" "$stub" 0 1 2>&1)
    status=$?
    took=$((SECONDS - begin))
    shown=false
    [ "$status" -ne 0 ] || { problem "mode hang, limit $limit: the shard passed"; shown=true; }
    if [ "$limit" -eq 0 ]; then
        for text in "[       OK ] Stub.A" "[       OK ] Stub.F" "==> Hung in the shard: Stub.B Stub.C Stub.D Stub.E"; do
            grep -qF -- "$text" <<<"$output" || { problem "mode hang: the output does not hold \"$text\""; shown=true; }
        done
    else
        [ "$took" -le $((limit + 2)) ] || { problem "mode hang, limit $limit s: the shard took $took s"; shown=true; }
        grep -qF -- "==> Hung in the shard: Stub.B" <<<"$output" ||
            { problem "mode hang, limit $limit s: Stub.B is not named as hung"; shown=true; }
        # Each case after Stub.A is named, as hung or as not run.
        named=$(sed -nE 's/^==> (Hung in the shard|NOT RUN: [^:]*): //p' <<<"$output" | tr ' ' '\n' | sort | tr '\n' ' ')
        [ "$named" = "Stub.B Stub.C Stub.D Stub.E Stub.F " ] ||
            { problem "mode hang, limit $limit s: the cases named hung or not run are: $named"; shown=true; }
    fi
    if $shown; then echo "$output" | sed 's/^/    | /'; fi
done

[ "$problems" -eq 0 ] && echo "The runner gave every mode its verdict."
exit $((problems > 0))
