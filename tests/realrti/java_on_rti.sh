#!/usr/bin/env bash
# Runs the Java tests of the three libraries on OpenRTI: kelvoran.test.realrti.Runner
# from the installed jar, on the libraries that tests/realrti/docs_on_rti.sh
# installed into WORK_DIR/prefix, under -Xcheck:jni, once in the process
# (thread://) and once through OpenRTI's server (rtinode) on a free port of
# 127.0.0.1, which it ends by its process id. Fails when a case fails, a run
# does not end with its "N passed, 0 failed" line, or the JVM writes a JNI
# warning. Logs: WORK_DIR/java-<library>-<mode>.log.
#
#   bash tests/realrti/java_on_rti.sh OPENRTI_PREFIX WORK_DIR
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 OPENRTI_PREFIX WORK_DIR" >&2; exit 2; }
openrti=$(cd "$1" && pwd)
work=$(cd "$2" && pwd)
prefix=$work/prefix
jar=$prefix/share/java/kelvoran-java.jar
fom=$prefix/share/kelvoran/fom
evolved=$(find "$prefix/" -name libKelvoranEvolved.so | head -n 1)
[ -f "$jar" ] && [ -n "$evolved" ] || { echo "no install of the libraries in $prefix" >&2; exit 1; }
libdir=$(dirname "$evolved")
mim=$(find "$openrti/share/" -path '*/rti1516e/HLAstandardMIM.xml' | head -n 1)
[ -n "$mim" ] || { echo "no HLAstandardMIM.xml under $openrti/share" >&2; exit 1; }
export LD_LIBRARY_PATH=$openrti/lib
# OpenRTI's HLA 1.3 RTI reads names in the C library's locale, which the JVM
# takes from the environment: the runner's text cases expect a UTF-8 one.
export LC_ALL=C.UTF-8

server=
end_server() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
        server=
    fi
}
trap end_server EXIT

# Starts rtinode on a port of 127.0.0.1 that nothing listens on; sets server
# (its process id) and port.
start_server() {
    local attempt i
    for attempt in $(seq 1 20); do
        port=$((20000 + RANDOM % 30000))
        if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
            continue  # taken
        fi
        "$openrti/bin/rtinode" -i "127.0.0.1:$port" >"$work/rtinode.log" 2>&1 &
        server=$!
        for i in $(seq 1 100); do
            kill -0 "$server" 2>/dev/null || break
            if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
                return 0
            fi
            sleep 0.05
        done
        end_server
    done
    echo "rtinode did not start on a free port (log: $work/rtinode.log)" >&2
    return 1
}

failed=0
# run_cases <mode name> <settings>: the runner of each library.
run_cases() {
    local mode=$1 settings=$2 library file log status
    for library in evolved:libKelvoranEvolved.so dlc:libKelvoranDLC.so hla13:libKelvoran.so; do
        file=${library#*:}
        library=${library%%:*}
        log=$work/java-$library-$mode.log
        status=0
        timeout 600 java -Xcheck:jni -cp "$jar" kelvoran.test.realrti.Runner "$library" "$libdir/$file" \
            "$settings" "$mim" "$fom" >"$log" 2>&1 || status=$?
        grep -E '^(PASS|FAIL) ' "$log" | sed 's/^/    /' || true
        if [ "$status" -ne 0 ] || ! tail -n 1 "$log" | grep -qE '^[0-9]+ passed, 0 failed$'; then
            echo "==> FAILED: the $library cases $mode (exit status $status); the end of $log:" >&2
            tail -n 40 "$log" >&2
            failed=1
        fi
        if grep -E 'WARNING in native method|FATAL ERROR in native method' "$log"; then
            echo "==> FAILED: JNI warnings in the $library cases $mode ($log)" >&2
            failed=1
        fi
    done
}

echo "Java tests on OpenRTI in the process (thread://)"
run_cases in-process "thread://"
start_server
echo "Java tests on OpenRTI through its server (rtinode -i 127.0.0.1:$port, process $server)"
run_cases server "rti://127.0.0.1:$port"
end_server
exit "$failed"
