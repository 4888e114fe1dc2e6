#!/usr/bin/env bash
# Installs the build into a temporary prefix and uses only what was
# installed: every file that the README's install table lists is there, the
# installed libraries find their RTIs inside the prefix, the stand-ins'
# headers compile from there, every Java snippet of the README and of
# docs/api-*.md is a piece of a first federate (examples/java/kelvoran/first),
# each docs/api-*.md lists the exception classes its library raises, as
# the library's sources and the installed jar have them, and the first federate
# pair of each library is compiled against the installed jar and runs on the
# installed library under -Xcheck:jni, in the installed FOM folder, the
# README's first federate too; and step 6 of docs/real-rti.md runs as
# written (its settings lines included) on an install into the prefix it
# names, and so do the README's commands that run its first federate, each
# under a HOME of its own.
#
# install_test.sh <build dir> <source dir> <javac> <java> <C++ compiler>
set -euo pipefail
build=$1 source=$2 javac=$3 java=$4 cxx=$5

prefix=$(mktemp -d "${TMPDIR:-/tmp}/kelvoran-install.XXXXXX")
home=$(mktemp -d "${TMPDIR:-/tmp}/kelvoran-home.XXXXXX")
trap 'rm -rf "$prefix" "$home"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log"; fail "cmake --install"; }
rm -f "$prefix.log"
libdir=$(dirname "$(find "$prefix" -name libKelvoranEvolved.so | head -n 1)")
[ -d "$libdir" ] && [ "$libdir" != . ] || fail "no libKelvoranEvolved.so under the prefix"
jar=$prefix/share/java/kelvoran-java.jar

# Every installed file, as the README's table names it: the libraries and the
# jar by file name, the headers by their directory under include/.
echo "Installed under $prefix:"
installed=$(cd "$prefix" && find . \( -type f -o -type l \) | sed 's#^\./##' | sort)
listed=0
while read -r file; do
    case $file in
        include/*) entry=${file#include/}; entry=${entry%%/*}; entry="include/$entry" ;;
        *) entry=$(basename "$file") ;;
    esac
    echo "  $file"
    grep -qF -- "$entry" "$source/README.md" || fail "the README's install table does not name $entry ($file)"
    listed=$((listed + 1))
done <<<"$installed"
for file in libKelvoranEvolved.so libKelvoranDLC.so libKelvoran.so librti1516e.so librti1516.so libfedtime1516.so \
    libRTI-NG.so libFedTime.so; do
    [ -e "$libdir/$file" ] || fail "$file is not installed in $libdir"
done
[ -f "$jar" ] || fail "the jar is not installed in share/java"

# The installed libraries need nothing from the build tree: each dependency
# of ours resolves inside the prefix, with no library path set.
for library in libKelvoranEvolved.so libKelvoranDLC.so libKelvoran.so; do
    resolved=$(env -u LD_LIBRARY_PATH ldd "$libdir/$library")
    if grep -q "not found" <<<"$resolved"; then
        echo "$resolved" >&2
        fail "$library has an unresolved dependency"
    fi
    for rti in librti1516e librti1516 libfedtime1516 libRTI-NG libFedTime; do
        line=$(grep -E "^[[:space:]]*$rti\.so" <<<"$resolved" || true)
        [ -z "$line" ] || grep -qF "$prefix" <<<"$line" || fail "$library finds $rti outside the prefix: $line"
    done
done

# The stand-ins' headers, the interface's and the control header, compile
# from the prefix alone.
compile() {
    printf '%s\n' "$@" | "$cxx" -std=c++17 -fsyntax-only -I"$prefix/include/$dir" -x c++ - ||
        fail "the installed headers in include/$dir do not compile"
}
dir=rti1516e compile '#include <RTI/RTI1516.h>' '#include <standin1516e/Control.h>'
dir=rti1516 compile '#include <RTI/RTI1516.h>' '#include <standin1516/Control.h>'
dir=hla13 compile '#include <RTI.hh>' '#include <fedtime.hh>' '#include <standin13/Control.h>'

# Every Java snippet of the README and of the libraries' reference pages
# (docs/api-*.md) is a piece of a first federate, line for line (indentation
# and empty lines aside), so the snippets compile below.
normalized() {
    sed -e 's/^[[:space:]]*//' -e 's/[[:space:]]*$//' | grep -v '^$' | tr '\n' '\037'
}
sources=$(cat "$source"/examples/java/kelvoran/first/*.java | normalized)
snippets=0
while IFS= read -r -d $'\036' snippet; do
    text=$(normalized <<<"$snippet")
    [[ $sources == *"$text"* ]] || fail "a Java snippet of the docs is in no first federate: $(head -n 1 <<<"$snippet")"
    snippets=$((snippets + 1))
done < <(for page in "$source/README.md" "$source"/docs/api-*.md; do
    awk '/^ *```java$/ { inside = 1; next } inside && /^ *```$/ { inside = 0; printf "\036"; next } inside' "$page"
done)
[ "$snippets" -gt 0 ] || fail "the README has no Java snippet"

# The exception classes each library's reference page lists (the bullets
# after `<!-- exception classes -->`, each headed by the libraries that
# raise its classes) are those the library raises, as its sources say: the
# RTI exceptions its catch clauses raise under their own name (HLA 1.3:
# after exceptionNameMap) or under a mapped one, and the names it raises
# itself. Each is a class of the installed jar, and every class of the jar
# but RTIexception is listed for some library.
raised() {
    local library=$1 dir=$source/$1/src
    {
        grep -rhv '^ *//' "$dir" | grep -oE 'Same<(rti1516e|rti1516|RTI)::[A-Za-z]+>' | sed -E 's/.*::([A-Za-z]+)>/\1/' |
            if [ "$library" = hla13 ]; then
                awk 'NR == FNR { if (match($0, /\{"[A-Za-z]+", "[A-Za-z]+"\}/)) { split(substr($0, RSTART + 1, RLENGTH - 2), pair, /[", ]+/); map[pair[2]] = pair[3] } next }
                    { print ($0 in map) ? map[$0] : $0 }' "$dir/exception_name_map.cpp" -
            else cat; fi
        grep -rhv '^ *//' "$dir" | grep -oE 'Mapped<[^<>]*javaname::[A-Za-z]+>' | sed -E 's/.*javaname::([A-Za-z]+)>/\1/'
        grep -rhv '^ *//' "$dir" "$source/common" | grep -oE 'throwJavaException\("[A-Za-z]+"' | cut -d'"' -f2
        # kLibrary's notConnectedException, the field after reportMissingExceptionClass
        awk 'found { gsub(/[ ",]/, ""); print; exit } /reportMissingExceptionClass=/ { found = 1 }' "$dir/library.cpp"
    } | sort -u
}
documented() {
    awk '/^<!-- exception classes -->$/ { inside = 1; next } inside && /^$/ { exit }
        inside && /^- / { if (bullet != "") print bullet; bullet = $0; next } inside { bullet = bullet " " $0 }
        END { if (bullet != "") print bullet }' "$source/docs/api-$1.md"
}
jar_classes=$(cd "$prefix" && "$(dirname "$javac")/jar" tf "$jar" | sed -n 's#^krelvo/orvane/api/exceptions/\([A-Za-z]*\)\.class$#\1#p' |
    grep -vx RTIexception | sort)
declare -A raisers=()
for library in evolved dlc hla13; do
    for name in $(raised "$library"); do
        grep -qx "$name" <<<"$jar_classes" || fail "the $library library raises $name, which the jar has no class for"
        raisers[$name]+="$library "
    done
done
for name in $jar_classes; do
    [ -n "${raisers[$name]:-}" ] || fail "the jar's exception class $name is raised by no library"
done
exception_lists=0
for library in evolved dlc hla13; do
    bullets=$(documented "$library")
    [ -n "$bullets" ] || fail "docs/api-$library.md lists no exception classes (<!-- exception classes -->)"
    listed_here=
    while IFS= read -r bullet; do
        label=${bullet%%:*}
        case $label in
            *"all three"*) libraries="evolved dlc hla13 " ;;
            *) libraries=
               [[ $label != *"HLA Evolved"* ]] || libraries+="evolved "
               [[ $label != *DLC* ]] || libraries+="dlc "
               [[ $label != *"HLA 1.3"* ]] || libraries+="hla13 " ;;
        esac
        names=$(grep -oE '`[A-Za-z]+`' <<<"${bullet#*:}" | tr -d '`')
        count=$(sed -nE 's/.*\(([0-9]+)\)$/\1/p' <<<"$label")
        [ -z "$count" ] || [ "$count" -eq "$(wc -w <<<"$names")" ] ||
            fail "docs/api-$library.md: \"$label\" lists $(wc -w <<<"$names") classes"
        for name in $names; do
            [ "${raisers[$name]:-}" = "$libraries" ] ||
                fail "docs/api-$library.md lists $name under \"$label\"; the libraries that raise it: ${raisers[$name]:-none}"
        done
        listed_here+=" $names"
    done <<<"$bullets"
    missing=$(comm -23 <(raised "$library") <(tr ' ' '\n' <<<"$listed_here" | grep . | sort))
    [ -z "$missing" ] || fail "docs/api-$library.md does not list the exception classes its library raises: $missing"
    exception_lists=$((exception_lists + 1))
done

# A first federate pair per library, compiled against the installed jar.
classes=$prefix/classes
mkdir -p "$classes"
"$javac" --release 8 -Xlint:-options -cp "$jar" -d "$classes" "$source"/examples/java/kelvoran/first/*.java ||
    fail "the first federates do not compile against the installed jar"
run() {
    local class=$1 library=$2 expected=$3 output
    output=$(cd "$prefix/share/kelvoran/fom" && env -u LD_LIBRARY_PATH "$java" -Xcheck:jni -cp "$jar:$classes" "kelvoran.first.$class" \
        "$libdir/$library" 2>&1) || { echo "$output" >&2; fail "kelvoran.first.$class exited with an error"; }
    echo "$output"
    if grep -qE "WARNING|Exception|Error" <<<"$output"; then fail "kelvoran.first.$class: a warning or an exception"; fi
    grep -qzE "$expected" <<<"$output" || fail "kelvoran.first.$class: its output lacks /$expected/"
}
run MyFederate libKelvoranEvolved.so "Updated Herbie: Speed = 88 km/h.*Resigned; the federation execution is destroyed"
both="Receiver received Text = Hello.*Receiver saw the car removed.*Done: both resigned"
run Evolved libKelvoranEvolved.so \
    "Receiver discovered Herbie.*Receiver reflected Name = Herbie, Speed = 88 km/h; tag of 6 bytes ending in a zero byte, sent order 1, transportation 1, time none, received order -1.*Receiver received Text = Hello.*Receiver reflected Speed = 91 km/h; tag of 5 bytes ending in a zero byte, sent order 2, transportation 1, time 1.0, received order 2.*Speed = 93 km/h.*time 3.0, received order 2.*Receiver saw the car removed.*Done: both resigned"
run Dlc libKelvoranDLC.so \
    "Receiver discovered Herbie.*Receiver reflected Name = Herbie, Speed = 88 km/h; tag of 6 bytes ending in a zero byte, sent order 0, transportation 0, time none, received order -1.*$both"
run Hla13 libKelvoran.so \
    "Receiver discovered Herbie.*Receiver reflected Name = Herbie, Speed = 88 km/h; tag of 5 bytes, order type 1, transport type 1, time none.*$both"

# A failed run leaves nothing behind, also on an RTI that refuses a resign
# which would leave attributes owned: a Sender alone, which still owns its
# car when its wait for the Receiver runs out, fails naming that wait, and
# its resign and destroy go through (what fails there would show as
# "Suppressed:" under its error). The three run at once: each waits 10 s.
lone_error="the Sender got no announceSynchronizationPoint ReceiverSubscribed within 10 seconds"
lone_pids=()
for pair in Evolved:libKelvoranEvolved.so Dlc:libKelvoranDLC.so Hla13:libKelvoran.so; do
    (cd "$prefix/share/kelvoran/fom" && env -u LD_LIBRARY_PATH "$java" -Xcheck:jni -cp "$jar:$classes" \
        "kelvoran.first.${pair%%:*}" "$libdir/${pair#*:}" --role sender) >"$prefix/lone-${pair%%:*}.log" 2>&1 &
    lone_pids+=($!)
done
for pair in Evolved Dlc Hla13; do
    status=0
    wait "${lone_pids[0]}" || status=$?
    lone_pids=("${lone_pids[@]:1}")
    log=$prefix/lone-$pair.log
    [ "$status" -ne 0 ] && grep -qF "$lone_error" "$log" && ! grep -qE "Suppressed:|WARNING" "$log" ||
        { cat "$log" >&2; fail "kelvoran.first.$pair --role sender alone (exit status $status): not \"$lone_error\" alone"; }
    echo "kelvoran.first.$pair --role sender alone: $lone_error, resigned and destroyed"
done

# A library path that names another RTI's libraries of the stand-ins' names
# (the build's foreign/: the stand-ins' RTI libraries linked again without
# their marks) changes nothing: our libraries and the stand-ins find the
# stand-ins in the prefix first. Given such a library in the prefix in place
# of the stand-in's, each library refuses it when it connects, with an
# RTIinternalError that names both, and the JVM ends as for any exception.
foreign=$build/tests/foreign
for library in libKelvoranEvolved.so libKelvoranDLC.so libKelvoran.so libfedtime1516.so libFedTime.so; do
    resolved=$(LD_LIBRARY_PATH=$foreign ldd "$libdir/$library")
    for rti in librti1516e librti1516 libfedtime1516 libRTI-NG libFedTime; do
        line=$(grep -E "^[[:space:]]*$rti\.so" <<<"$resolved" || true)
        [ -z "$line" ] || grep -qF "$libdir/" <<<"$line" ||
            fail "with LD_LIBRARY_PATH=$foreign, $library finds $rti outside the prefix: $line"
    done
done
mixed=$prefix/mixed
cp -R "$libdir" "$mixed"
refused() {
    local class=$1 library=$2 rti=$3 standin=$4 output status=0
    cp "$foreign/$rti" "$mixed/$rti"
    output=$(cd "$prefix/share/kelvoran/fom" && env -u LD_LIBRARY_PATH "$java" -Xcheck:jni -cp "$jar:$classes" \
        "kelvoran.first.$class" "$mixed/$library" 2>&1) || status=$?
    cp "$libdir/$rti" "$mixed/$rti"
    local name=${library%.so}
    local expected="RTIinternalError: ${name#lib} was built against $standin, but the $rti it loaded is another RTI's: $mixed/$rti"
    [ "$status" -eq 1 ] && grep -qF "$expected" <<<"$output" || {
        echo "$output" >&2
        fail "kelvoran.first.$class on another RTI's $rti: exit status $status, not the exception /$expected/"
    }
    echo "kelvoran.first.$class on another RTI's $rti: $expected"
}
refused Evolved libKelvoranEvolved.so librti1516e.so "the stand-in HLA Evolved RTI"
refused Dlc libKelvoranDLC.so librti1516.so "the stand-in IEEE 1516 DLC RTI"
refused Hla13 libKelvoran.so libRTI-NG.so "the stand-in HLA 1.3 RTI"

# Step 6 of docs/real-rti.md, as written: the shell block of the step, its
# list indentation taken off, run from a copy of the examples' sources with
# the JDK of this build first on the PATH, on an install into the prefix
# that the block names under a HOME of its own.
step6=$(awk '/^6\. / { step = 1; next } step && /^ *```sh$/ { inside = 1; next } inside && /^ *```$/ { exit }
    inside { sub(/^   /, ""); print }' "$source/docs/real-rti.md")
[ -n "$step6" ] || fail "docs/real-rti.md has no shell block in step 6"
kelvoran=$(HOME=$home bash -c "$(grep -E '^KELVORAN=' <<<"$step6")"$'\nprintf %s "$KELVORAN"')
case $kelvoran in "$home"/*) ;; *) fail "step 6 installs outside HOME: $kelvoran" ;; esac
cmake --install "$build" --prefix "$kelvoran" >"$home/install.log" 2>&1 || { cat "$home/install.log"; fail "cmake --install into $kelvoran"; }
mkdir -p "$home/checkout/examples/java/kelvoran"
cp -R "$source/examples/java/kelvoran/first" "$home/checkout/examples/java/kelvoran/"
output=$(cd "$home/checkout" && env -u LD_LIBRARY_PATH HOME="$home" \
    PATH="$(dirname "$javac"):$(dirname "$java"):$PATH" bash -euo pipefail -c "$step6" 2>&1) ||
    { echo "$output" >&2; fail "step 6 of docs/real-rti.md failed"; }
echo "$output"
if grep -qE "WARNING|Exception|Error" <<<"$output"; then fail "step 6 of docs/real-rti.md: a warning or an exception"; fi
[ "$(grep -c "Done: both resigned, the federation execution is destroyed" <<<"$output")" -eq 3 ] ||
    fail "step 6 of docs/real-rti.md: not all three pairs ended"

# The README's first screen, as written: the commands that compile and run
# MyFederate, on an install into $HOME/kelvoran, the prefix that the
# README's install command names.
first=$(awk '/^Compile it against the installed jar/ { step = 1; next } step && /^```sh$/ { inside = 1; next }
    inside && /^```$/ { exit } inside' "$source/README.md")
[ -n "$first" ] || fail "the README has no commands that run its first federate"
grep -qF -- '--prefix "$HOME/kelvoran"' "$source/README.md" || fail "the README installs elsewhere than \$HOME/kelvoran"
cmake --install "$build" --prefix "$home/kelvoran" >"$home/install.log" 2>&1 || { cat "$home/install.log"; fail "cmake --install into $home/kelvoran"; }
output=$(cd "$home/checkout" && env -u LD_LIBRARY_PATH HOME="$home" \
    PATH="$(dirname "$javac"):$(dirname "$java"):$PATH" bash -euo pipefail -c "$first" 2>&1) ||
    { echo "$output" >&2; fail "the README's first federate failed"; }
echo "$output"
grep -qz "Updated Herbie: Speed = 88 km/h.*Resigned; the federation execution is destroyed" <<<"$output" ||
    fail "the README's first federate: its output lacks its two lines"

echo "PASS: $listed installed files; $snippets Java snippets of the docs found; the exception classes of $exception_lists reference pages as the libraries raise them; three federate pairs and the README's first federate ran from the prefix; step 6 of docs/real-rti.md and the README's first screen ran as written"
