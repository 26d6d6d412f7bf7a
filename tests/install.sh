#!/bin/sh
# SPDX-License-Identifier: MIT
# What a user installs: "cmake --install" lays out the program and its
# manual page, and the installed program prints what the built one prints;
# both run through EMULATOR, when given, as programs built for another
# processor must.
set -eu
# shellcheck source=lib.sh source-path=SCRIPTDIR
. "$(dirname "$0")/lib.sh"
usage 'CMAKE BUILD_DIR CONFIG PROGRAM [EMULATOR...]' "$@"
cmake=$1
build=$2
config=$3
program=$4
shift 4
scratch_dir

# With its component named, the install is recorded in a manifest of its
# own, and install_manifest.txt, the record of the user's own installs
# (perhaps written by sudo), is left as it is. A DESTDIR in the environment
# (packaging scripts export it) would put the files below it instead, where
# nothing removes them: the test installs into its prefix alone, and checks
# that nothing went to DESTDIR.
destdir=${DESTDIR:-}
unset DESTDIR
"$cmake" --install "$build" --config "$config" --component Unspecified --prefix "$scratch/prefix" >/dev/null
if [ -n "$destdir" ] && [ -e "$destdir$scratch" ]; then
  fail "the install went below DESTDIR, to $destdir$scratch"
fi
(cd "$scratch/prefix" && find . ! -type d | sort) > "$scratch/installed"
# The program's own name: lj_table, or lj_table.exe for Windows.
name=$(basename "$program")
printf '%s\n' "./bin/$name" ./share/man/man1/lj_table.1 | diff - "$scratch/installed" ||
  fail "install lays out other files"
"$@" "$scratch/prefix/bin/$name" > "$scratch/table" || fail "the installed program exits with $?"
"$@" "$program" > "$scratch/built" || fail "the built program exits with $?"
cmp "$scratch/built" "$scratch/table" || fail "the installed program prints another table"
echo "installed bin/$name and share/man/man1/lj_table.1"
