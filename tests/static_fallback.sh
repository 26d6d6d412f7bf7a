#!/bin/sh
# SPDX-License-Identifier: MIT
# A build whose static executable cannot run (here: AddressSanitizer's)
# must still configure, say that it links dynamically, and give a program
# that prints the table. Works below the current directory (the test's
# build directory), with the compiler as the outer build calls it.
#   usage: static_fallback.sh CMAKE SOURCE_DIR REFERENCE_PROGRAM CMAKE_ARGUMENTS...
set -eu
cmake=$1
source=$2
reference=$3
shift 3
work=$(mktemp -d "$PWD/static_fallback.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cmake" -S "$source" -B "$work/build" "$@" -DLJ_TABLE_STATIC=ON \
  -DCMAKE_CXX_FLAGS=-fsanitize=address -DBUILD_TESTING=OFF > "$work/configure.log" 2>&1 ||
  { cat "$work/configure.log"; fail "the sanitizer build does not configure"; }
grep -q "linked dynamically" "$work/configure.log" || fail "configure does not say it links dynamically"
"$cmake" --build "$work/build" > "$work/build.log" 2>&1 || { cat "$work/build.log"; fail "no build"; }
"$work/build/lj_table" > "$work/table" 2> "$work/stderr" || fail "the program exits with $?"
[ ! -s "$work/stderr" ] || { cat "$work/stderr"; fail "the program writes to standard error"; }
"$reference" | cmp - "$work/table" || fail "the sanitizer build prints another table"
readelf -d "$work/build/lj_table" | grep -q NEEDED || fail "the program is not linked dynamically"
echo "a sanitizer build falls back to dynamic linking and prints the table"
