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
cmake --build build-bench -j4 --target kelvoran_bench >/dev/null
count=1000  # per round; one warm-up round and one measured round run
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
paths=("$@")
[ ${#paths[@]} -gt 0 ] || paths=(update update1k reflect interaction dlc-update dlc-update1k dlc-reflect dlc-interaction)
printf '%-18s %12s\n' path 'Ir/op'
for path in "${paths[@]}"; do
    case "$path" in
        update | update1k | dlc-update | dlc-update1k) collect='Java_*_updateAttributeValues0' ;;
        interaction | dlc-interaction) collect='Java_*_sendInteraction0' ;;
        reflect | dlc-reflect) collect='MyFederateAmbassador::reflectAttributeValues(*' ;;
        *) echo "unknown path $path" >&2; exit 1 ;;
    esac
    valgrind --tool=callgrind --callgrind-out-file="$out/$path" "--toggle-collect=$collect" \
        ./build-bench/bench/kelvoran_bench 1 --only "$path" --count "$count" >/dev/null 2>"$out/$path.log"
    ir=$(sed -n 's/^==[0-9]*== Collected : //p' "$out/$path.log")
    printf '%-18s %12d\n' "$path" $((ir / (2 * count)))
done
