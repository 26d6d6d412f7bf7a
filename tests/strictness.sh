#!/bin/sh
# SPDX-License-Identifier: MIT
# Strictness is asked for, never inferred from the environment: with
# CI=true, as hosted CI sets it, a plain configure that lacks a test tool
# (here GoogleTest: its source tree pointed at an empty folder, and CMake
# told not to look for it installed) still configures, says the tests are
# off, and gives no compile line -Werror; asked for with
# -DLJ_TABLE_REQUIRE_TEST_TOOLS=ON, the same configure stops and names the
# package to install.
set -eu
# shellcheck source=lib.sh source-path=SCRIPTDIR
. "$(dirname "$0")/lib.sh"
usage 'CMAKE SOURCE_DIR CMAKE_ARGUMENTS...' "$@"
cmake=$1
source=$2
shift 2
scratch_dir
configure() { # BUILD_DIR ARGUMENTS...
  build=$1
  shift
  CI=true "$cmake" -S "$source" -B "$build" "$@" -DLJ_TABLE_GOOGLETEST_SOURCE="$scratch/none" \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON > "$build.log" 2>&1
}

configure "$scratch/build" "$@" || { cat "$scratch/build.log"; fail "CI=true stops a plain configure"; }
grep -q "Tests off (needs GoogleTest, " "$scratch/build.log" || fail "configure does not say the tests are off"
# -Werror itself; -Werror=format-security and kin come with Debian's own flags.
[ -s "$scratch/build/compile_commands.json" ] || fail "configure wrote no compile commands"
if grep -Eq -- '-Werror([^=]|$)' "$scratch/build/compile_commands.json"; then
  fail "CI=true makes warnings errors"
fi
# Asked for in the same build directory, whose second configure is
# cheaper: it keeps what the first found, the compiler among it.
mv "$scratch/build.log" "$scratch/plain.log"
if configure "$scratch/build" "$@" -DLJ_TABLE_REQUIRE_TEST_TOOLS=ON; then
  fail "a missing tool passes LJ_TABLE_REQUIRE_TEST_TOOLS"
fi
grep -q "install libgtest-dev" "$scratch/build.log" || { cat "$scratch/build.log"; fail "no package named"; }
echo "CI=true changes nothing; LJ_TABLE_REQUIRE_TEST_TOOLS stops at a missing tool"
