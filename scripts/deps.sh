#!/usr/bin/env bash
# Installs what the build needs (g++, make, CMake, a JDK, GoogleTest) when
# it is missing; with the argument "windows" also what the Windows
# cross-build needs. Debian/Ubuntu packages; runs apt-get only if something lacks,
# as root or through sudo. Without either (or without apt-get) it names the
# packages to install and stops.
set -euo pipefail

missing=()
command -v g++ >/dev/null 2>&1 || missing+=(g++)
command -v cmake >/dev/null 2>&1 || missing+=(cmake)
command -v make >/dev/null 2>&1 || missing+=(make)
command -v javac >/dev/null 2>&1 || missing+=(openjdk-17-jdk-headless)
[ -f /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev)
# "deps.sh windows": also the MinGW-w64 cross compilers (posix threads) and
# binutils for 32-bit and 64-bit Windows.
if [ "${1:-}" = windows ]; then
    command -v i686-w64-mingw32-g++-posix >/dev/null 2>&1 || missing+=(g++-mingw-w64-i686-posix)
    command -v x86_64-w64-mingw32-g++-posix >/dev/null 2>&1 || missing+=(g++-mingw-w64-x86-64-posix)
    command -v i686-w64-mingw32-objdump >/dev/null 2>&1 || missing+=(binutils-mingw-w64-i686)
    command -v x86_64-w64-mingw32-objdump >/dev/null 2>&1 || missing+=(binutils-mingw-w64-x86-64)
fi

if [ ${#missing[@]} -eq 0 ]; then
    echo "All the packages the build needs are there."
    exit 0
fi

# As root apt-get runs as it is, otherwise through sudo.
run=""
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 && run=sudo || run=none
fi
if [ "$run" = none ] || ! command -v apt-get >/dev/null 2>&1; then
    echo "The build needs these packages, which are not installed: ${missing[*]}" >&2
    echo "Install them as root, for example:" >&2
    echo "    apt-get update && apt-get install -y ${missing[*]}" >&2
    echo "(or the same tools from your system's packages), then run this command again." >&2
    exit 1
fi
echo "Missing: ${missing[*]}. Installing them with apt-get${run:+ through sudo}, with what they depend on."
echo "(To install them yourself instead: apt-get install ${missing[*]}, then run this command again.)"
$run apt-get update -qq
# The whole set that apt-get is about to install, named before it does.
planned=$($run apt-get install -s "${missing[@]}" 2>/dev/null | awk '/^Inst / { print $2 }' | sort | tr '\n' ' ')
[ -z "$planned" ] || echo "apt-get installs $(wc -w <<<"$planned") packages: $planned"
$run env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
echo "Installed: ${missing[*]}"
