#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Derives table.golden, the exact bytes lj_table must print.

Python floats are IEEE 754 binary64 and every operation below rounds to
nearest, just as the program's arithmetic does, so replaying its steps
here gives the same values bit for bit; Python's own "%g" then prints them
with six significant digits, as the C++ stream does.

At r = 0 the program computes inf - inf, whose NaN is the processor's
own: on x86-64 its sign bit is set and it prints as "-nan", which is the
row written here by hand (Python would stop at the division by zero).
Other processors print "nan"; the tests know which.

Regenerate with:  python3 tests/make_golden.py > tests/table.golden
"""

import sys

rows = ["\t0\t-nan\n"]
r = 0.005
for i in range(1, 401):
    b = 0.3401 / r
    b2 = b * b
    b4 = b2 * b2
    u = (b4 * (b4 * b4) - b2 * b4) * 3.914552
    rows.append("\t%g\t%g\n" % (r, u))
    r = 0.005 + r

sys.stdout.write("".join(rows))
