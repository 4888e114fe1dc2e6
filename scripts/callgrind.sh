#!/usr/bin/env bash
# Instructions per operation inside the library, counted by callgrind (which,
# unlike the benchmark's nanoseconds, does not change with the load of the
# machine): each path of the benchmark runs under callgrind, collecting only
# inside the library's native (or callback) and what it calls, JNI included.
# usage: scripts/callgrind.sh [path...]   (default: every path)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
command -v valgrind >/dev/null || { echo "valgrind is needed (Debian package valgrind)" >&2; exit 1; }
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench -j4 --target kelvoran_bench kelvoran_bench_dlc kelvoran_bench_hla13 >/dev/null
count=1000  # per round; one warm-up round and one measured round run
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
paths=("$@")
[ ${#paths[@]} -gt 0 ] || paths=(update update1k reflect interaction dlc-update dlc-update1k dlc-reflect dlc-interaction
    hla13-update hla13-update1k hla13-reflect hla13-interaction)
printf '%-18s %12s\n' path 'Ir/op'
for path in "${paths[@]}"; do
    more=()
    case "$path" in
        *update | *update1k) collect='Java_*_updateAttributeValues0' ;;
        *interaction) collect='Java_*_sendInteraction0' ;;
        hla13-reflect) collect='MyFederateAmbassador::reflectAttributeValues(*' more=(--toggle-collect='settleRecorded*'
            --toggle-collect='deliverRecorded*') ;;  # recorded during the RTI's tick, settled and delivered after it
        *reflect) collect='MyFederateAmbassador::reflectAttributeValues(*' ;;
        *) echo "unknown path $path" >&2; exit 1 ;;
    esac
    case "$path" in
        dlc-*) program=kelvoran_bench_dlc ;;
        hla13-*) program=kelvoran_bench_hla13 ;;
        *) program=kelvoran_bench ;;
    esac
    valgrind --tool=callgrind --callgrind-out-file="$out/$path" "--toggle-collect=$collect" "${more[@]}" \
        ./build-bench/bench/$program 1 --only "$path" --count "$count" >/dev/null 2>"$out/$path.log"
    ir=$(sed -n 's/^==[0-9]*== Collected : //p' "$out/$path.log")
    printf '%-18s %12d\n' "$path" $((ir / (2 * count)))
done
