#!/usr/bin/env bash
# Cross-builds the Windows DLLs of the libraries with MinGW-w64, against the
# stand-in RTIs built for Windows as well, and checks each DLL:
#   - its file name and the name in its export directory, and its machine
#     (32-bit or 64-bit);
#   - its exports: JNI_OnLoad and every native of its Java adapter class (as
#     javap lists them from the compiled class), nothing else; on 32-bit
#     Windows under the decorated names that the JVM looks up there,
#     _Java_pkg_Class_method@N and _JNI_OnLoad@8 (N: the bytes of the
#     arguments, JNIEnv and object included);
#   - its imports: exactly the RTI libraries that it links against, and
#     otherwise only DLLs of Windows itself (no compiler runtime DLL).
# Tests are not built for Windows. Build trees: build-windows/<arch>-<config>.
#
#   bash scripts/windows.sh           build and check
#   bash scripts/windows.sh --check   check what an earlier run built
set -euo pipefail
cd "$(dirname "$0")/.."

# One line per Windows deliverable: its DLL, architecture, build type, CMake
# target, Java adapter class and the RTI DLLs it imports (comma-separated).
deliverables='
KelvoranEvolved.dll     i686    Release KelvoranEvolved krelvo.orvane.impl.hla1516eCpp.Kelvoran librti1516e.dll
KelvoranEvolvedd.dll    i686    Debug   KelvoranEvolved krelvo.orvane.impl.hla1516eCpp.Kelvoran librti1516ed.dll
KelvoranEvolved64.dll   x86_64  Release KelvoranEvolved krelvo.orvane.impl.hla1516eCpp.Kelvoran librti1516e64.dll
KelvoranEvolved64d.dll  x86_64  Debug   KelvoranEvolved krelvo.orvane.impl.hla1516eCpp.Kelvoran librti1516e64d.dll
KelvoranDLC.dll         i686    Release KelvoranDLC     krelvo.orvane.impl.hlaDlcCpp.Kelvoran   librti1516.dll,libfedtime1516.dll
KelvoranDLCd.dll        i686    Debug   KelvoranDLC     krelvo.orvane.impl.hlaDlcCpp.Kelvoran   librti1516.dll,libfedtime1516.dll
Kelvoran.dll            i686    Release Kelvoran        krelvo.orvane.impl.hlaNgCpp.Kelvoran    libRTI-NG.dll,libFedTime.dll
Kelvorand.dll           i686    Debug   Kelvoran        krelvo.orvane.impl.hlaNgCpp.Kelvoran    libRTI-NGd.dll,libFedTimed.dll
'
# The build tree that also builds the jar whose classes the check reads.
jar_tree=i686-Release

root=build-windows
jobs=${KELVORAN_JOBS:-$(nproc 2>/dev/null || echo 2)}

build() {
    bash scripts/deps.sh windows
    local generator=()
    command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
    local tree arch config targets
    for tree in $(echo "$deliverables" | awk 'NF { print $2 "-" $3 }' | sort -u); do
        arch=${tree%-*}
        config=${tree#*-}
        targets=$(echo "$deliverables" | awk -v a="$arch" -v c="$config" '$2 == a && $3 == c { print $4 }' | sort -u)
        [ "$tree" = "$jar_tree" ] && targets="$targets kelvoran-java"
        local dir="$root/$tree" log="$root/$tree.log"
        mkdir -p "$dir"
        echo "Windows $arch $config: $(echo $targets) (log: $log)"
        # shellcheck disable=SC2086
        if ! { cmake -S . -B "$dir" "${generator[@]}" \
                   -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/mingw-$arch.cmake" \
                   -DCMAKE_BUILD_TYPE="$config" -DKELVORAN_TESTS=OFF -DKELVORAN_STANDINS_FOR_LINKING=ON \
                   -DCMAKE_RUNTIME_OUTPUT_DIRECTORY="$PWD/$dir/bin" &&
               cmake --build "$dir" -j "$jobs" --target $targets; } >"$log" 2>&1; then
            tail -n 60 "$log"
            echo "Windows $arch $config: the build failed (log: $log)" >&2
            exit 1
        fi
    done
}

# JNI's mangling of a class or method name (ASCII names).
mangle() {
    awk -v s="$1" 'BEGIN {
        out = ""
        for (i = 1; i <= length(s); i++) {
            c = substr(s, i, 1)
            if (c ~ /[A-Za-z0-9]/) out = out c
            else if (c == "." || c == "/") out = out "_"
            else if (c == "_") out = out "_1"
            else if (c == ";") out = out "_2"
            else if (c == "[") out = out "_3"
            else { print "cannot mangle " s > "/dev/stderr"; exit 1 }
        }
        print out
    }'
}

# The exports a DLL of the adapter class $1 must have on architecture $2,
# sorted, one per line.
expected_exports() {
    local class=$1 arch=$2 jar="$root/$jar_tree/java/kelvoran-java.jar"
    local javap=javap
    [ -n "${JAVA_HOME:-}" ] && [ -x "$JAVA_HOME/bin/javap" ] && javap="$JAVA_HOME/bin/javap"
    local prefix
    prefix="Java_$(mangle "$class")_"
    {
        if [ "$arch" = i686 ]; then echo "_JNI_OnLoad@8"; else echo "JNI_OnLoad"; fi
        "$javap" -p -s -cp "$jar" "$class" | awk '
            / native / { line = $0; sub(/\(.*/, "", line); n = split(line, w, " "); name = w[n]; pending = 1; next }
            pending && /descriptor:/ { names[++count] = name; descriptors[count] = $2; uses[name]++; pending = 0 }
            END { for (i = 1; i <= count; i++) print names[i], descriptors[i], uses[names[i]] }' |
        while read -r name descriptor uses; do
            local params=${descriptor#(}
            params=${params%%)*}
            # Arguments: JNIEnv* and the object or class, then the parameters;
            # long and double take 8 bytes, everything else 4.
            local bytes
            bytes=$(awk -v p="$params" 'BEGIN {
                n = 8
                for (i = 1; i <= length(p); i++) {
                    c = substr(p, i, 1)
                    if (c == "[") { while (substr(p, i, 1) == "[") i++; c = substr(p, i, 1); if (c == "L") while (substr(p, i, 1) != ";") i++; n += 4; continue }
                    if (c == "L") { while (substr(p, i, 1) != ";") i++; n += 4; continue }
                    n += (c == "J" || c == "D") ? 8 : 4
                }
                print n }')
            local symbol="$prefix$(mangle "$name")"
            # An overloaded native has the long name, with its parameters.
            if [ "$uses" -gt 1 ]; then
                symbol="${symbol}__$(mangle "$params")"
            fi
            if [ "$arch" = i686 ]; then echo "_$symbol@$bytes"; else echo "$symbol"; fi
        done
    } | LC_ALL=C sort
}

failures=0
fail() {
    echo "  FAIL: $*"
    failures=$((failures + 1))
}

check_one() {
    local file=$1 arch=$2 config=$3 class=$5 rti=$6
    local dll="$root/$arch-$config/bin/$file"
    echo "$file ($arch $config, $class; imports ${rti//,/ })"
    if [ ! -f "$dll" ]; then
        fail "$dll does not exist"
        return
    fi
    local objdump=$arch-w64-mingw32-objdump format
    case $arch in
        i686) format=pei-i386 ;;
        x86_64) format=pei-x86-64 ;;
    esac
    [[ "$("$objdump" -f "$dll")" == *"file format $format"$'\n'* ]] || fail "not a $format DLL"
    local headers
    headers=$("$objdump" -p "$dll")
    local name
    name=$(awk '/^Name[ \t]+[0-9a-f]+ / { print $3; exit }' <<<"$headers")
    [ "$name" = "$file" ] || fail "its export directory names it '$name'"

    local expected actual
    expected=$(expected_exports "$class" "$arch")
    actual=$(sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' <<<"$headers" |
             awk '/^\t\[ *[0-9]+\] / { print $NF }' | LC_ALL=C sort)
    local missing extra
    missing=$(LC_ALL=C comm -23 <(echo "$expected") <(echo "$actual"))
    extra=$(LC_ALL=C comm -13 <(echo "$expected") <(echo "$actual"))
    [ -z "$missing" ] || fail "exports missing:" $missing
    [ -z "$extra" ] || fail "exports that no native has:" $extra
    echo "  exports: $(grep -c . <<<"$actual") names; expected: JNI_OnLoad and $(($(grep -c . <<<"$expected") - 1)) natives"

    local imports rti_imports
    imports=$(awk '/DLL Name:/ { print $3 }' <<<"$headers")
    rti_imports=$(echo "$imports" | grep -v -i -E '^(kernel32|msvcrt|ucrtbase|advapi32|user32|ws2_32|api-ms-win-[a-z0-9-]+)\.dll$' | LC_ALL=C sort || true)
    [ "$rti_imports" = "$(echo "${rti//,/$'\n'}" | LC_ALL=C sort)" ] ||
        fail "imports" $rti_imports "besides Windows' own DLLs, not ${rti//,/ }"
    echo "  imports: $(echo $imports)"
}

check() {
    echo "Checking the Windows DLLs"
    local count=0
    while read -r file arch config target class rti; do
        [ -n "$file" ] || continue
        check_one "$file" "$arch" "$config" "$target" "$class" "$rti"
        count=$((count + 1))
    done <<<"$deliverables"
    if [ "$failures" -ne 0 ]; then
        echo "Windows DLLs: $failures failure(s) in $count DLLs" >&2
        exit 1
    fi
    echo "Windows DLLs: all $count as expected"
}

case "${1:-}" in
    --check) check ;;
    "") start=$SECONDS; build; check; echo "Windows cross-build and check: $((SECONDS - start)) s" ;;
    *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac
