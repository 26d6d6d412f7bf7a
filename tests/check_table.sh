#!/bin/sh
# SPDX-License-Identifier: MIT
# The table on standard input is tests/table.golden, byte for byte, but for
# its r = 0 row, which is the NaN of the processor that printed it: "nan"
# or "-nan" (x86's, the golden table's). Every script that checks a
# printed table checks it with this one. It writes no file.
#   usage: PROGRAM | sh tests/check_table.sh
set -eu
golden=$(dirname "$0")/table.golden
tab=$(printf '\t')
sed "1s/^${tab}0${tab}nan\$/${tab}0${tab}-nan/" | cmp - "$golden" >&2 ||
  { echo "FAIL: the table is not tests/table.golden, whose r = 0 row may be nan or -nan" >&2; exit 1; }
