#!/bin/sh
# SPDX-License-Identifier: MIT
# The manual page is ASCII, renders without a single warning, and no line
# of it, examples included, is wider than an 80-column terminal.
set -eu
# shellcheck source=lib.sh source-path=SCRIPTDIR
. "$(dirname "$0")/lib.sh"
usage 'GROFF MANUAL_PAGE' "$@"
groff=$1
page=$2

if LC_ALL=C grep -n '[^[:print:][:space:]]' "$page"; then
  fail "the lines above of $page hold more than ASCII"
fi
warnings=$("$groff" -man -ww -z "$page" 2>&1)
[ -z "$warnings" ] || fail "groff warns: $warnings"
rendered=$("$groff" -man -Tascii -P-cbou -rLL=80n "$page" 2>/dev/null) || fail "groff cannot render $page"
[ -n "$rendered" ] || fail "groff renders $page as nothing"
printf '%s\n' "$rendered" |
  awk 'length > 80 { print "FAIL: a line of " length " columns: " $0; bad = 1 } END { exit bad }'
echo "the manual page renders cleanly in 80 columns"
