#!/bin/sh
# SPDX-License-Identifier: MIT
# The table on standard input is tests/table.golden, but for its r = 0
# row, which is the NaN of the processor that printed it: "nan" or "-nan".
# Every script that checks a printed table checks it with this one.
#   usage: PROGRAM | sh tests/check_table.sh
set -eu
golden=$(dirname "$0")/table.golden
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cat > "$scratch/table"
tab=$(printf '\t')
case $(head -n 1 "$scratch/table") in
  "${tab}0${tab}nan" | "${tab}0${tab}-nan") ;;
  *) echo "FAIL: row 0 is '$(head -n 1 "$scratch/table")', not the processor's NaN" >&2; exit 1 ;;
esac
tail -n +2 "$golden" > "$scratch/golden"
tail -n +2 "$scratch/table" > "$scratch/rows"
cmp "$scratch/golden" "$scratch/rows" >&2 || { echo "FAIL: rows 2 to 401 are not the golden table's" >&2; exit 1; }
