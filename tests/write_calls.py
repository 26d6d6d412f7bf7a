#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The program writes its table to a pipe in a few large writes, as the
C library buffers it, and not in one write a row, which a flush per row
(std::endl) would make: 401 system calls where 2 do.

The kernel counts a process's write calls (syscw in /proc/PID/io), and
adds those of each child it reaps to the parent's count: the child's are
what this process's own count gains from before the child starts to
after it is reaped, this process writing nothing meanwhile. (A child's
own count, read before it is reaped, is the kernel's to show to root
alone once the child has ended.) It includes the writes of the
descendants the child has reaped, such as those of the emulator's time
limit (cmake/time-limit.sh), so the bound is well above 2 and far below
401. Nothing is timed.

Usage: write_calls.py MOST COMMAND...
       (MOST: the most write calls allowed; COMMAND: the program, behind
       its emulator when it has one)
"""

import os
import re
import sys

SKIPPED = 77
ROWS = 401


def write_calls():
    """This process's count of write calls, its reaped children's included."""
    with open("/proc/self/io") as f:
        return int(re.search(r"^syscw: (\d+)$", f.read(), re.M).group(1))


def main():
    if len(sys.argv) < 3 or not sys.argv[1].isdigit():
        sys.exit(__doc__.strip().split("\n\n")[-1])
    most, command = int(sys.argv[1]), sys.argv[2:]
    try:
        before = write_calls()
    except OSError as error:
        print("skipped: the kernel's count of write calls cannot be read: %s" % error)
        sys.exit(SKIPPED)
    read_end, write_end = os.pipe()
    pid = os.posix_spawnp(command[0], command, os.environ,
                          file_actions=[(os.POSIX_SPAWN_DUP2, write_end, 1),
                                        (os.POSIX_SPAWN_CLOSE, read_end)])
    os.close(write_end)
    table = b""
    while True:
        chunk = os.read(read_end, 65536)
        if not chunk:
            break
        table += chunk
    _, status = os.waitpid(pid, 0)
    writes = write_calls() - before

    failures = []
    if status != 0:
        failures.append("the program ends with wait status %d" % status)
    if table.count(b"\n") != ROWS:
        failures.append("the program writes %d lines, not %d" % (table.count(b"\n"), ROWS))
    if writes > most:
        failures.append("%d write calls for %d bytes on a pipe, more than %d: is each row flushed?"
                        % (writes, len(table), most))
    for failure in failures:
        print("FAIL: " + failure)
    if not failures:
        print("%d write calls for the table's %d bytes on a pipe, at most %d allowed"
              % (writes, len(table), most))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
