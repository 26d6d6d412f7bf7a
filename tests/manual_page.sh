#!/bin/sh
# SPDX-License-Identifier: MIT
# The manual page renders without a single warning, and no line of it,
# examples included, is wider than an 80-column terminal.
#   usage: manual_page.sh GROFF MANUAL_PAGE
set -eu
groff=$1
page=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

warnings=$("$groff" -man -ww -z "$page" 2>&1)
[ -z "$warnings" ] || fail "groff warns: $warnings"
"$groff" -man -Tascii -P-cbou -rLL=80n "$page" 2>/dev/null |
  awk 'length > 80 { print "FAIL: a line of " length " columns: " $0; bad = 1 } END { exit bad }'
echo "the manual page renders cleanly in 80 columns"
