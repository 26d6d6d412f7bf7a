#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Derives calc_U.bits, the exact binary64 results calc_U must return.

Python floats are IEEE 754 binary64 and each operation below is rounded
on its own, to nearest, which is the arithmetic the program is built for.
The rows are the 400 finite grid points: a fused multiply-add
(b4 * (b4 * b4) - p6 in one rounding), the x87 unit's extended precision
or unsafe math optimisations change the bits at many of them, although
the six printed digits stay the same.

Each line: the row, r as a hexadecimal float (the running sum of the
table, as the program forms it) and U's 64 bits in hexadecimal.

Regenerate with:  python3 tests/calc_U_bits.py > tests/calc_U.bits
"""

import struct
import sys

lines = []
r = 0.0
for i in range(401):
    if i > 0:
        b = 0.3401 / r
        b2 = b * b
        b4 = b2 * b2
        u = (b4 * (b4 * b4) - b2 * b4) * 3.914552
        (u_bits,) = struct.unpack("<Q", struct.pack("<d", u))
        lines.append("%d %s %016x\n" % (i, r.hex(), u_bits))
    r = 0.005 + r

sys.stdout.write("".join(lines))
