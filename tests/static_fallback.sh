#!/bin/sh
# SPDX-License-Identifier: MIT
# A build whose static executable cannot run (here: AddressSanitizer's)
# must still configure, say that it links dynamically, and give a program
# that prints the table. Configured with the outer build's compiler and
# generator, and built in its CONFIG. The sanitizer build's program lies
# where the outer build's, REFERENCE_PROGRAM, lies in BUILD_DIR.
set -eu
# shellcheck source=lib.sh source-path=SCRIPTDIR
. "$(dirname "$0")/lib.sh"
usage 'CMAKE SOURCE_DIR BUILD_DIR CONFIG REFERENCE_PROGRAM CMAKE_ARGUMENTS...' "$@"
cmake=$1
source=$2
outer=$3
config=$4
reference=$5
shift 5
case $reference in
  "$outer"/*) ;;
  *) fail "the reference program $reference is not in the build directory $outer" ;;
esac
scratch_dir
program=$scratch/build/${reference#"$outer"/}

"$cmake" -S "$source" -B "$scratch/build" "$@" -DLJ_TABLE_STATIC=ON \
  -DCMAKE_CXX_FLAGS=-fsanitize=address -DBUILD_TESTING=OFF > "$scratch/configure.log" 2>&1 ||
  { cat "$scratch/configure.log"; fail "the sanitizer build does not configure"; }
grep -q "linked dynamically" "$scratch/configure.log" || fail "configure does not say it links dynamically"
"$cmake" --build "$scratch/build" --config "$config" > "$scratch/build.log" 2>&1 ||
  { cat "$scratch/build.log"; fail "no build"; }
status=0
"$program" > "$scratch/table" 2> "$scratch/stderr" || status=$?
# AddressSanitizer's runtime must be the first library of the process; one
# that LD_PRELOAD loads before it (faketime's, for one) makes it stop.
if [ "$status" -ne 0 ] && grep -q "ASan runtime does not come first" "$scratch/stderr"; then
  skip "AddressSanitizer refuses to run after a library that LD_PRELOAD loads first" \
    "(LD_PRELOAD=${LD_PRELOAD:-})"
fi
[ ! -s "$scratch/stderr" ] || { cat "$scratch/stderr"; fail "the program writes to standard error"; }
[ "$status" -eq 0 ] || fail "the program exits with $status"
"$reference" > "$scratch/reference" || fail "the reference program exits with $?"
cmp "$scratch/reference" "$scratch/table" || fail "the sanitizer build prints another table"
readelf -d "$program" | grep -q NEEDED || fail "the program is not linked dynamically"
echo "a sanitizer build falls back to dynamic linking and prints the table"
