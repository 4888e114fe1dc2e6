#!/usr/bin/env bash
# A stand-in install beside OpenRTI's libraries on the library path, as a
# user has it who set LD_LIBRARY_PATH for the real RTI (docs/real-rti.md's
# step 4) and runs the README's first federate in the same shell:
#
#   1. installs the ordinary build BUILD_DIR (the stand-ins) into
#      WORK_DIR/standin/home/kelvoran, the prefix the README names under a
#      HOME of its own, and runs the README's commands that compile and run
#      MyFederate as written, with LD_LIBRARY_PATH=OPENRTI_PREFIX/lib: it
#      prints its two lines on the stand-in (the libraries and the stand-ins
#      search their own folder before the library path);
#   2. copies the installed lib folder and puts OpenRTI's librti1516e.so*,
#      librti1516.so* and libRTI-NG.so* in it in place of the stand-ins':
#      each first federate pair (kelvoran.first.Evolved, Dlc, Hla13) on that
#      folder fails with the library's RTIinternalError that names the
#      mismatch ("... was built against the stand-in ..."), and the JVM ends
#      as for any exception, not by a crash.
#
# Every java command runs under -Xcheck:jni (a wrapper first on the PATH).
# tests/install/install_test.sh checks the same with the build's own
# foreign libraries; this script with a real RTI's.
#
#   bash tests/realrti/standin_beside_rti.sh OPENRTI_PREFIX BUILD_DIR WORK_DIR
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 OPENRTI_PREFIX BUILD_DIR WORK_DIR" >&2; exit 2; }
openrti=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
mkdir -p "$3"
work=$(cd "$3" && pwd)/standin
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
bound=120  # seconds for one JVM

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$work"
home=$work/home
mkdir -p "$home/checkout/examples/java/kelvoran" "$work/bin"
cp -R "$source_dir/examples/java/kelvoran/first" "$home/checkout/examples/java/kelvoran/"
real_java=$(command -v java) || fail "no java on the PATH"
printf '#!/bin/sh\nexec %q -Xcheck:jni "$@"\n' "$real_java" >"$work/bin/java"
chmod +x "$work/bin/java"
export PATH="$work/bin:$PATH"
export LD_LIBRARY_PATH=$openrti/lib

# 1. The README's first federate, as written, on the stand-in.
first=$(awk '/^Compile it against the installed jar/ { step = 1; next } step && /^```sh$/ { inside = 1; next }
    inside && /^```$/ { exit } inside' "$source_dir/README.md")
[ -n "$first" ] || fail "the README has no commands that run its first federate"
grep -qF -- '--prefix "$HOME/kelvoran"' "$source_dir/README.md" || fail "the README installs elsewhere than \$HOME/kelvoran"
prefix=$home/kelvoran
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "cmake --install $build into $prefix"; }
status=0
(cd "$home/checkout" && HOME=$home timeout -k 10 "$bound" bash -euo pipefail -c "$first") >"$work/first.log" 2>&1 ||
    status=$?
if [ "$status" -ne 0 ] || grep -qE "WARNING|Exception|Error" "$work/first.log" ||
    ! grep -qz "Updated Herbie: Speed = 88 km/h.*Resigned; the federation execution is destroyed" "$work/first.log"; then
    cat "$work/first.log" >&2
    fail "the README's MyFederate with LD_LIBRARY_PATH=$LD_LIBRARY_PATH (exit status $status): not its two lines alone"
fi
echo "   MyFederate with LD_LIBRARY_PATH=$LD_LIBRARY_PATH ran on the stand-in: $(tr '\n' ' ' <"$work/first.log")"

# 2. OpenRTI's libraries in a copy of the installed lib folder.
libdir=$(dirname "$(find "$prefix" -name libKelvoranEvolved.so | head -n 1)")
classes=$home/checkout/classes  # MyFederate's, from step 1
javac -cp "$prefix/share/java/kelvoran-java.jar" -d "$classes" "$home"/checkout/examples/java/kelvoran/first/*.java ||
    fail "the first federates do not compile against the installed jar"
mixed=$work/openrti-lib
cp -R "$libdir" "$mixed"
for rti in librti1516e librti1516 libRTI-NG; do
    files=("$openrti/lib/$rti".so*)
    [ -e "${files[0]}" ] || fail "OpenRTI has no $rti.so* in $openrti/lib"
    rm -f "$mixed/$rti".so*
    cp -P "${files[@]}" "$mixed/"
done
refused() {
    local class=$1 library=$2 rti=$3 standin=$4 log=$work/refused-$1.log status=0
    (cd "$prefix/share/kelvoran/fom" && timeout -k 10 "$bound" java -cp "$prefix/share/java/kelvoran-java.jar:$classes" \
        "kelvoran.first.$class" "$mixed/$library") >"$log" 2>&1 || status=$?
    local name=${library%.so}
    local expected="RTIinternalError: ${name#lib} was built against $standin, but the $rti it loaded is another RTI's: $mixed/"
    if [ "$status" -ne 1 ] || ! grep -qF -- "$expected" "$log" || grep -qE "WARNING|A fatal error" "$log"; then
        cat "$log" >&2
        fail "kelvoran.first.$class on OpenRTI's $rti (exit status $status): not the exception \"$expected\""
    fi
    echo "   kelvoran.first.$class on OpenRTI's $rti: $(grep -m 1 -F -- "$expected" "$log" | sed 's/^.*RTIinternalError/RTIinternalError/')"
}
refused Evolved libKelvoranEvolved.so librti1516e.so "the stand-in HLA Evolved RTI"
refused Dlc libKelvoranDLC.so librti1516.so "the stand-in IEEE 1516 DLC RTI"
refused Hla13 libKelvoran.so libRTI-NG.so "the stand-in HLA 1.3 RTI"
echo "PASS: with OpenRTI's lib folder on the library path the stand-in install's MyFederate ran on its stand-in; given OpenRTI's libraries in place of the stand-ins', each library refused them by name"
