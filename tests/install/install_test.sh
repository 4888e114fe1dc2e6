#!/usr/bin/env bash
# Installs the build into a temporary prefix and uses only what was
# installed: every file that the README's install table lists is there, the
# installed libraries find their RTIs inside the prefix, the stand-ins'
# headers compile from there, every Java snippet of the README and of
# docs/api-*.md is a piece of a first federate (examples/java/kelvoran/first),
# and the first federate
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

echo "PASS: $listed installed files; $snippets Java snippets of the docs found; three federate pairs and the README's first federate ran from the prefix; step 6 of docs/real-rti.md and the README's first screen ran as written"
