#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs COMMAND for at most SECONDS, then stops it (TERM, then KILL ten
# seconds on) and says on standard error which command did not end: an
# emulator can spin for good in a program's start-up, and whatever waits
# on it (configure's probes, CTest, a test's own child) would wait with it.
# Otherwise it ends as COMMAND ended, by the same signal when a signal
# ended it, since a caller may ask how (SIGPIPE, for one).
#   usage: sh time-limit.sh SECONDS COMMAND...
limit=$1
shift
status=0
timeout -k 10 "$limit" "$@" || status=$?
case $status in
  124 | 137)
    echo "time-limit: $* did not end in $limit s" >&2 ;;
  129 | 13[0-9] | 14[0-9] | 15[0-9])
    kill -s "$(kill -l "$status")" "$$" ;;
esac
exit "$status"
