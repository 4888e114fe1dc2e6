#!/usr/bin/env bash
# Runs docs/real-rti.md's worked example on OpenRTI as written: the blocks
# marked `<!-- run: NAME -->` in the doc and its step 6, so a wrong doc
# fails here.
#
#   1. configure: builds the three libraries against OpenRTI with the doc's
#      configure line and installs them into WORK_DIR/prefix (the doc's
#      OPENRTI and KELVORAN values replaced by OPENRTI_PREFIX and that
#      prefix, its build folder by WORK_DIR/build, its "$(nproc)" jobs by
#      KELVORAN_JOBS when set); checks what configure names, and that the
#      libraries find OpenRTI's only through the library path;
#   1b. each interface's section: its block (marked evolved, dlc, hla13) with
#      OpenRTI's folders in place of /opt/rti's, in the build of step 1 (the
#      same settings, so nothing compiles again) with the three libraries
#      taken out of it first, so that a block that builds less than
#      everything fails at its install; installed into WORK_DIR/prefix-rti,
#      where it must leave all three libraries and the jar, its own library
#      on OpenRTI's;
#   2. in the process: step 6's block with the doc's OpenRTI values in
#      place of its settings lines;
#   3. the doc's refusals: the errors its HLA Evolved section names for a MIM
#      of "" and "HLAstandardMIM" and for a library path not set;
#   4. through the server: the doc's server block alone, nothing left from
#      the block before (rtinode on a free port of 127.0.0.1), then step 6's
#      block with its settings;
#   5. two processes: each pair of the doc's two-process block, one JVM per
#      federate, both started at once and each awaited under a bound, each
#      after the block's own other lines (the block is whole);
#   6. no server: the error the doc names for a designator whose server is
#      not running.
# Every java command runs under -Xcheck:jni (a wrapper first on the PATH; the
# doc's commands are unchanged) from a copy of the first federates in
# WORK_DIR/checkout. Every run must end with its "Done" line and write no
# warning; a failure prints the federate's own error (which names the
# federate and the callback it waited for) and the log. The server is ended
# by its process id however the script ends. Prints each step's wall time.
#
#   bash tests/realrti/docs_on_rti.sh OPENRTI_PREFIX WORK_DIR
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 OPENRTI_PREFIX WORK_DIR" >&2; exit 2; }
openrti=$(cd "$1" && pwd)
mkdir -p "$2"
work=$(cd "$2" && pwd)
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
doc=$source_dir/docs/real-rti.md
prefix=$work/prefix
jobs=${KELVORAN_JOBS:-$(nproc)}
bound=120  # seconds for one run of a block or one JVM of a pair

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The server and the federates of a pair, ended by their process ids
# however the script ends.
RTINODE=
pair_pids=()
end_all() {
    local pid
    for pid in "${pair_pids[@]}" $RTINODE; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
trap end_all EXIT

step_name= step_start=
step() {
    step_name=$1
    step_start=$(date +%s.%N)
    echo "== $step_name"
}
step_done() {
    echo "   $step_name: passed in $(awk -v a="$step_start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }') s"
}

# The fenced block that follows `<!-- run: NAME -->` in the doc, or the one
# of step 6 (NAME "step 6"), its indentation taken off.
block() {
    local text
    text=$(awk -v mark="<!-- run: $1 -->" '
        $0 ~ "^ *" mark "$" { found = 1; next }
        found && !inside && /^ *```sh$/ { inside = 1; indent = index($0, "`") - 1; next }
        inside && /^ *```$/ { exit }
        inside { print substr($0, indent + 1) }' "$doc")
    [ -n "$text" ] || fail "docs/real-rti.md has no shell block marked <!-- run: $1 -->"
    printf '%s\n' "$text"
}

# The block on stdin with the line that assigns NAME (exactly one) set to VALUE.
set_value() {
    local name=$1 value=$2 text
    text=$(cat)
    [ "$(grep -c "^$name=" <<<"$text")" -eq 1 ] || fail "the block does not assign $name once: $text"
    awk -v name="$name" -v line="$name=$(printf %q "$value")" \
        'index($0, name "=") == 1 { print line; next } { print }' <<<"$text"
}

# TEXT with each FROM replaced by TO; FROM must be in it.
replaced() {
    local text=$1 from=$2 to=$3
    [[ $text == *"$from"* ]] || fail "the block has no $from"
    printf '%s\n' "${text//"$from"/$to}"
}

# The commands of a block, one a line: continuation lines joined, comments
# and empty lines left out.
commands() {
    awk '/^[[:space:]]*(#|$)/ && !joining { next }
        /\\$/ { sub(/\\$/, ""); line = line $0; joining = 1; next }
        { print line $0; line = ""; joining = 0 }'
}

# java under -Xcheck:jni, first on the PATH of every block run below.
mkdir -p "$work/bin"
real_java=$(command -v java) || fail "no java on the PATH"
printf '#!/bin/sh\nexec %q -Xcheck:jni "$@"\n' "$real_java" >"$work/bin/java"
chmod +x "$work/bin/java"
export PATH="$work/bin:$PATH"

# Fails with the federate's own error and the log's end unless the run
# exited 0 and wrote no warning or exception.
check_run() {
    local what=$1 status=$2 log=$3
    if [ "$status" -ne 0 ] || grep -qE "WARNING|Exception|Error" "$log"; then
        echo "--- $log (end):" >&2
        tail -n 40 "$log" >&2
        local error
        error=$(grep -m 1 -E "Exception|Error|WARNING" "$log" || true)
        [ "$status" -ne 124 ] || error="not ended within $bound seconds${error:+; $error}"
        fail "$what (exit status $status): ${error:-see the log}"
    fi
}

# Runs TEXT with bash from WORK_DIR/checkout under the bound; output in LOG.
run_block() {
    local what=$1 text=$2 log=$3 status=0
    (cd "$work/checkout" && timeout -k 10 "$bound" bash -euo pipefail -c "$text") >"$log" 2>&1 || status=$?
    check_run "$what" "$status" "$log"
}

# Step 6's body after its settings lines, and the settings it names.
step6=$(block "step 6")
settings_names=$(awk '/^[A-Z_]+=/ { sub(/=.*/, ""); print; next } { exit }' <<<"$step6")
step6_body=$(awk 'done || !/^[A-Z_]+=/ { done = 1; print }' <<<"$step6")
[ -n "$settings_names" ] && [ -n "$step6_body" ] || fail "step 6's block has no settings lines or no commands"
# The settings step 6 needs, as the doc's blocks evaluated in this shell set them.
settings() {
    local name
    for name in $settings_names; do
        [ -n "${!name+set}" ] || fail "the doc's OpenRTI values do not set $name, which step 6 uses"
        declare -p "$name"
    done
}
# Step 6's block with the settings in prelude; checks its three Done lines.
run_step6() {
    local what=$1 log=$2
    run_block "$what" "$prelude"$'\n'"$step6_body" "$log"
    [ "$(grep -c "^Done: both resigned, the federation execution is destroyed$" "$log")" -eq 3 ] ||
        { cat "$log" >&2; fail "$what: not every pair ended with its Done line"; }
    [ "$(grep -c "^Receiver saw the car removed$" "$log")" -eq 3 ] ||
        { cat "$log" >&2; fail "$what: a Receiver did not see the car removed"; }
    grep -q "Receiver reflected Speed = 93 km/h; .*time 3.0" "$log" ||
        { cat "$log" >&2; fail "$what: the Evolved Receiver lacks its timed reflections"; }
    echo "   three pairs ended with \"Done: both resigned, the federation execution is destroyed\" (log: $log)"
}

# 1. Configure, build and install as the doc says.
step "configure, build and install against $openrti into $prefix (-j $jobs)"
configure=$(block configure | set_value OPENRTI "$openrti" | set_value KELVORAN "$prefix")
configure=$(replaced "$configure" "build-openrti" "$work/build")
configure=$(replaced "$configure" '"$(nproc)"' "$jobs")
status=0
(cd "$source_dir" && bash -euo pipefail -c "$configure") >"$work/build.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || { tail -n 40 "$work/build.log" >&2; fail "the doc's configure block (log: $work/build.log)"; }
for interface in "HLA Evolved" "IEEE 1516 DLC" "HLA 1.3"; do
    grep -q "Kelvoran: $interface RTI: headers $openrti/include/" "$work/build.log" ||
        fail "configure does not name OpenRTI's headers for $interface (log: $work/build.log)"
done
for library in libKelvoranEvolved.so libKelvoranDLC.so libKelvoran.so; do
    [ -f "$prefix/lib/$library" ] || fail "$library is not installed in $prefix/lib"
    # ldd's output taken whole first: grep -q ending the pipe early would
    # fail it under pipefail.
    resolved=$(env -u LD_LIBRARY_PATH ldd "$prefix/lib/$library")
    grep -q "not found" <<<"$resolved" ||
        fail "$library finds its RTI without the library path (step 4 says it does not)"
    resolved=$(LD_LIBRARY_PATH=$openrti/lib ldd "$prefix/lib/$library")
    ! grep "not found" <<<"$resolved" ||
        fail "$library lacks a library with OpenRTI's lib on the library path"
done
mkdir -p "$work/checkout/examples/java/kelvoran"
rm -rf "$work/checkout/examples/java/kelvoran/first" "$work/checkout/classes"
cp -R "$source_dir/examples/java/kelvoran/first" "$work/checkout/examples/java/kelvoran/"
step_done

# 1b. Each interface's section, reusing the build of step 1.
for section in "evolved:HLA Evolved:libKelvoranEvolved.so:librti1516e" "dlc:IEEE 1516 DLC:libKelvoranDLC.so:librti1516" \
    "hla13:HLA 1.3:libKelvoran.so:libRTI-NG"; do
    IFS=: read -r name interface library rti_library <<<"$section"
    step "the $interface section's block, in that build, installed into $work/prefix-rti"
    text=$(block "$name")
    # The folder names of OpenRTI's headers, then its prefix for /opt/rti.
    text=${text//\/opt\/rti\/include\/hla1516e/\/opt\/rti\/include\/rti1516e}
    text=${text//\/opt\/rti\/include\/hla13/\/opt\/rti\/include\/RTI13}
    text=$(replaced "$text" "/opt/rti/" "$openrti/")
    text=$(replaced "$text" "build-rti" "$work/build")
    text=$(replaced "$text" '"$(nproc)"' "$jobs")
    text=$(replaced "$text" '"$HOME/kelvoran-rti"' "$work/prefix-rti")
    rm -f "$work/build/evolved/libKelvoranEvolved.so" "$work/build/dlc/libKelvoranDLC.so" \
        "$work/build/hla13/libKelvoran.so"
    rm -rf "$work/prefix-rti"
    log=$work/build-$name.log
    status=0
    (cd "$source_dir" && bash -euo pipefail -c "$text") >"$log" 2>&1 || status=$?
    [ "$status" -eq 0 ] || { tail -n 40 "$log" >&2; fail "the $interface section's block (exit status $status, log: $log)"; }
    grep -q "Kelvoran: $interface RTI: headers $openrti/include/" "$log" ||
        fail "the $interface section's configure does not name OpenRTI's headers (log: $log)"
    for installed in lib/libKelvoranEvolved.so lib/libKelvoranDLC.so lib/libKelvoran.so share/java/kelvoran-java.jar; do
        [ -f "$work/prefix-rti/$installed" ] || fail "the $interface section's block does not install $installed"
    done
    resolved=$(LD_LIBRARY_PATH=$openrti/lib ldd "$work/prefix-rti/lib/$library")
    grep -q "$openrti/lib/$rti_library.so" <<<"$resolved" ||
        fail "the $interface section's $library is not built against OpenRTI's $rti_library: $resolved"
    step_done
done

# The doc's OpenRTI values, evaluated in this shell.
values=$(block "in the process" | set_value OPENRTI "$openrti" | set_value KELVORAN "$prefix")
eval "$values"
prelude=$(settings)

# 2. Step 6 in the process.
step "step 6 in the process (thread://)"
run_step6 "step 6 in the process" "$work/step6-thread.log"
step_done

# 3. What the doc says OpenRTI refuses, with the error texts it gives.
step "the errors docs/real-rti.md names, on OpenRTI"
refused() {
    local what=$1 text=$2 command=$3 log=$4 status=0
    grep -qF -- "$text" "$doc" || fail "docs/real-rti.md no longer names \"$text\""
    (cd "$work/checkout" && timeout -k 10 "$bound" bash -euo pipefail -c "$prelude"$'\n'"$command") \
        >"$log" 2>&1 || status=$?
    [ "$status" -ne 0 ] && grep -qF -- "$text" "$log" ||
        { cat "$log" >&2; fail "$what: not refused with \"$text\" (exit status $status)"; }
    echo "   $what: \"$text\""
}
evolved_run=$(commands <<<"$step6_body" | grep -m 1 "kelvoran.first.Evolved") || fail "step 6 runs no kelvoran.first.Evolved"
setup=$(commands <<<"$step6_body" | grep -v -E '^javac | java ')
refused "the MIM \"\"" "Empty module" "$setup"$'\n'"RTI_MIM=\"\""$'\n'"$evolved_run" "$work/refused-mim.log"
refused "the MIM \"HLAstandardMIM\"" "CouldNotOpenFDD: HLAstandardMIM" \
    "$setup"$'\n'"RTI_MIM=HLAstandardMIM"$'\n'"$evolved_run" "$work/refused-designator.log"
refused "no library path" "librti1516e.so.1: cannot open shared object file" \
    "$setup"$'\n'"RTI_LIB="$'\n'"$evolved_run" "$work/refused-library-path.log"
step_done

# 4. Step 6 through the server, on a port nothing listens on.
port=
for _ in $(seq 50); do
    candidate=$((20000 + RANDOM % 40000))
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$candidate") 2>/dev/null; then
        port=$candidate
        break
    fi
done
[ -n "$port" ] || fail "no free port found on 127.0.0.1"
step "step 6 through the server (rtinode on 127.0.0.1:$port)"
server=$(block "through the server" | set_value OPENRTI "$openrti" | set_value KELVORAN "$prefix" |
    set_value RTI_PORT "$port")
grep -q '^RTINODE=\$!' <<<"$server" || fail "the server block does not keep rtinode's process id in RTINODE"
# The block sets all that step 6 needs, with nothing left from the one before.
unset OPENRTI $settings_names
eval "$server"
prelude=$(settings)
for _ in $(seq 100); do
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
    kill -0 "$RTINODE" 2>/dev/null || fail "rtinode (the doc's server block) ended at once"
    sleep 0.1
done
(exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || fail "rtinode does not listen on 127.0.0.1:$port after 10 seconds"
run_step6 "step 6 through the server" "$work/step6-server.log"
step_done

# 5. Each pair as two processes through the server: the block's java
# commands, each run under its own bound after the block's other lines (its
# settings, javac, cd and CLASSES), which must set all that they use.
two=$(block "two processes" | set_value OPENRTI "$openrti" | set_value KELVORAN "$prefix" |
    set_value RTI_PORT "$port" | commands)
pairs=$(grep -E '^LD_LIBRARY_PATH=[^ ]* java ' <<<"$two" | sed -E 's/[[:space:]]*&$//')
[ "$(wc -l <<<"$pairs")" -eq 6 ] || fail "the two-process block does not give six java commands: $pairs"
pair_setup=$(grep -v -E '^LD_LIBRARY_PATH=[^ ]* java |^wait( |$)' <<<"$two")
[ "$(grep -c '^wait \$!$' <<<"$two")" -eq 3 ] || fail "the two-process block does not wait for each Receiver: $two"
# A failed run leaves nothing behind: a Sender alone waits for the
# Receiver's synchronization point in vain, says so, and still resigns and
# destroys the federation execution it created (what fails there would show
# as "Suppressed:" under its error).
step "a DLC Sender alone: it fails naming its wait, and leaves no federation execution behind"
lone_run=$(grep -F "kelvoran.first.Dlc " <<<"$pairs" | grep -e "--role sender") ||
    fail "the two-process block has no kelvoran.first.Dlc --role sender"
lone_error="the Sender got no announceSynchronizationPoint ReceiverSubscribed within 10 seconds"
status=0
(cd "$work/checkout" && timeout -k 10 "$bound" bash -euo pipefail -c \
    "$pair_setup"$'\n'"$lone_run") >"$work/lone-sender.log" 2>&1 || status=$?
[ "$status" -ne 0 ] && grep -qF "$lone_error" "$work/lone-sender.log" && ! grep -q "Suppressed:" "$work/lone-sender.log" ||
    { cat "$work/lone-sender.log" >&2; fail "a DLC Sender alone (exit status $status): not \"$lone_error\" alone"; }
echo "   $lone_error"
step_done

for class in Evolved Dlc Hla13; do
    receiver_run=$(grep -F "kelvoran.first.$class " <<<"$pairs" | grep -e "--role receiver") ||
        fail "the two-process block has no kelvoran.first.$class --role receiver"
    sender_run=$(grep -F "kelvoran.first.$class " <<<"$pairs" | grep -e "--role sender") ||
        fail "the two-process block has no kelvoran.first.$class --role sender"
    step "kelvoran.first.$class as two processes through the server"
    receiver_log=$work/two-$class-receiver.log sender_log=$work/two-$class-sender.log
    (cd "$work/checkout" && exec timeout -k 10 "$bound" bash -euo pipefail -c \
        "$pair_setup"$'\n'"$receiver_run") >"$receiver_log" 2>&1 &
    receiver_pid=$!
    (cd "$work/checkout" && exec timeout -k 10 "$bound" bash -euo pipefail -c \
        "$pair_setup"$'\n'"$sender_run") >"$sender_log" 2>&1 &
    sender_pid=$!
    pair_pids=("$receiver_pid" "$sender_pid")
    receiver_status=0 sender_status=0
    wait "$receiver_pid" || receiver_status=$?
    wait "$sender_pid" || sender_status=$?
    pair_pids=()
    check_run "kelvoran.first.$class --role receiver" "$receiver_status" "$receiver_log"
    check_run "kelvoran.first.$class --role sender" "$sender_status" "$sender_log"
    grep -q "^Receiver saw the car removed$" "$receiver_log" ||
        { cat "$receiver_log" >&2; fail "kelvoran.first.$class --role receiver: the car was not removed"; }
    receiver_done=$(grep "^Done: the Receiver resigned, " "$receiver_log") ||
        { cat "$receiver_log" >&2; fail "kelvoran.first.$class --role receiver: no Done line"; }
    sender_done=$(grep "^Done: the Sender resigned, " "$sender_log") ||
        { cat "$sender_log" >&2; fail "kelvoran.first.$class --role sender: no Done line"; }
    [ "$(grep -c "the federation execution is destroyed$" <<<"$receiver_done"$'\n'"$sender_done")" -eq 1 ] ||
        fail "kelvoran.first.$class: not exactly one side destroyed the federation execution: $receiver_done / $sender_done"
    echo "   $receiver_done"
    echo "   $sender_done"
    step_done
done

# 6. The server ended: a designator that names it fails at connect.
step "the error docs/real-rti.md names when the server is not running"
kill "$RTINODE"
wait "$RTINODE" 2>/dev/null || true
RTINODE=
refused "no server" "ConnectionFailed" "$setup"$'\n'"$evolved_run" "$work/refused-no-server.log"
step_done

echo "PASS: docs/real-rti.md's worked example ran on OpenRTI as written: built, step 6 in the process and through the server, three pairs as two processes, and the errors it names"
