#!/bin/sh
# SPDX-License-Identifier: MIT
# What a user installs: "cmake --install" lays out the program and its
# manual page, and the installed program prints what the built one prints.
# Works below the current directory (the test's build directory).
#   usage: install.sh CMAKE BUILD_DIR CONFIG PROGRAM
set -eu
cmake=$1
build=$2
config=$3
program=$4
work=$(mktemp -d "$PWD/install.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# With its component named, the install is recorded in a manifest of its
# own, and install_manifest.txt, the record of the user's own installs
# (perhaps written by sudo), is left as it is.
"$cmake" --install "$build" --config "$config" --component Unspecified --prefix "$work/prefix" >/dev/null
(cd "$work/prefix" && find . ! -type d | sort) > "$work/installed"
printf '%s\n' ./bin/lj_table ./share/man/man1/lj_table.1 | diff - "$work/installed" ||
  fail "install lays out other files"
"$work/prefix/bin/lj_table" > "$work/table"
"$program" | cmp - "$work/table" || fail "the installed program prints another table"
echo "installed bin/lj_table and share/man/man1/lj_table.1"
