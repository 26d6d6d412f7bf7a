#!/bin/sh
# SPDX-License-Identifier: MIT
# The table on standard input is tests/table.golden, byte for byte, but for
# its r = 0 row, which is the NaN of the processor that printed it: "nan"
# or "-nan" (x86's, the golden table's). Given NAN, the NaN that the
# program's architecture prints (tests/default_nan.h has it), that row
# must be exactly "0<tab>NAN"; without it, either is taken. Every script
# that checks a printed table checks it with this one. It writes no file.
#   usage: PROGRAM | sh tests/check_table.sh [nan|-nan]
set -eu
golden=$(dirname "$0")/table.golden
tab=$(printf '\t')
case ${1-} in
  nan | -nan) nan=$1 ;;
  "") nan='-\{0,1\}nan' ;;
  *) echo "usage: PROGRAM | sh tests/check_table.sh [nan|-nan]" >&2; exit 2 ;;
esac
# The row taken becomes the golden table's; any other first line is
# marked, so that it differs from the golden table's even when it is -nan.
sed -e "1{" -e "s/^${tab}0${tab}${nan}\$/${tab}0${tab}-nan/" -e t \
    -e "s/^/not the r = 0 row: /" -e "}" |
  cmp - "$golden" >&2 ||
  { echo "FAIL: the table is not tests/table.golden with the r = 0 row ${1:-nan or -nan}" >&2
    exit 1; }
