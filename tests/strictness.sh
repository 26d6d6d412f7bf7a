#!/bin/sh
# SPDX-License-Identifier: MIT
# Strictness is asked for, never inferred from the environment: with
# CI=true, as hosted CI sets it, a plain configure that lacks a test tool
# (here GoogleTest's source) still configures, says the tests are off, and
# gives no compile line -Werror; asked for with
# -DLJ_TABLE_REQUIRE_TEST_TOOLS=ON, the same configure stops and names the
# package to install. Works below the current directory (the test's build
# directory).
#   usage: strictness.sh CMAKE SOURCE_DIR CMAKE_ARGUMENTS...
set -eu
cmake=$1
source=$2
shift 2
work=$(mktemp -d "$PWD/strictness.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
configure() { # BUILD_DIR ARGUMENTS...
  build=$1
  shift
  CI=true "$cmake" -S "$source" -B "$build" "$@" -DLJ_TABLE_GOOGLETEST_SOURCE="$work/none" \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON > "$build.log" 2>&1
}

configure "$work/plain" "$@" || { cat "$work/plain.log"; fail "CI=true stops a plain configure"; }
grep -q "Tests off (needs GoogleTest's source" "$work/plain.log" || fail "configure does not say the tests are off"
# -Werror itself; -Werror=format-security and kin come with Debian's own flags.
[ -s "$work/plain/compile_commands.json" ] || fail "configure wrote no compile commands"
! grep -Eq -- '-Werror([^=]|$)' "$work/plain/compile_commands.json" || fail "CI=true makes warnings errors"
configure "$work/strict" "$@" -DLJ_TABLE_REQUIRE_TEST_TOOLS=ON && fail "a missing tool passes LJ_TABLE_REQUIRE_TEST_TOOLS"
grep -q "install googletest" "$work/strict.log" || { cat "$work/strict.log"; fail "no package named"; }
echo "CI=true changes nothing; LJ_TABLE_REQUIRE_TEST_TOOLS stops at a missing tool"
