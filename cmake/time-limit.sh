#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs COMMAND for at most SECONDS, then stops it (TERM, then KILL ten
# seconds on) and says on standard error which command did not end: an
# emulator can spin for good in a program's start-up, and whatever waits
# on it (configure's probes, CTest, a test's own child) would wait with it.
# Otherwise it ends as COMMAND ended, by the same signal when a signal
# that ends a process ended it, since a caller may ask how (SIGPIPE, for
# one).
#   usage: sh time-limit.sh SECONDS COMMAND...
limit=$1
shift
start=$(date +%s)
status=0
timeout -k 10 "$limit" "$@" || status=$?
# timeout's own 124 (and 137, when TERM was not enough), not COMMAND's.
if { [ "$status" = 124 ] || [ "$status" = 137 ]; } && [ $(($(date +%s) - start)) -ge "$limit" ]; then
  echo "time-limit: $* did not end in $limit s" >&2
  exit "$status"
fi
case $status in
  # HUP INT QUIT ILL TRAP ABRT BUS FPE KILL USR1 SEGV USR2 PIPE ALRM TERM
  129 | 13[0-9] | 14[0-3])
    kill -s "$(kill -l "$status")" "$$" ;;
esac
exit "$status"
