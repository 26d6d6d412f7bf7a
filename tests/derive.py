#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Derives the two fixtures from binary64 arithmetic, independently of the program.

Python floats are IEEE 754 binary64 and each operation below is rounded on
its own, to nearest, which is the arithmetic the program is built for (the
reasons are given beside calc_U in src/lj_table.cpp), so replaying its
steps gives its values bit for bit.

  table  table.golden, the bytes lj_table prints: each row formatted by
         Python's own "%g", six significant digits as the C++ stream
         writes them. At r = 0 the program computes inf - inf, whose NaN
         is the processor's own: x86-64's has its sign bit set and prints
         as "-nan", the row written here by hand (Python would stop at the
         division by zero); the tests know the other processors' rows.
  bits   calc_U.bits, what calc_U must return at the 400 finite grid
         points: the row, r as a hexadecimal float (the running sum the
         program forms) and U's 64 bits in hexadecimal.

Regenerate with:  python3 tests/derive.py table > tests/table.golden
                  python3 tests/derive.py bits > tests/calc_U.bits
"""

import struct
import sys


def grid():
    """(row, r, U) for the 400 finite grid points, as the program forms them."""
    r = 0.005
    for i in range(1, 401):
        b = 0.3401 / r
        b2 = b * b
        b4 = b2 * b2
        yield i, r, (b4 * (b4 * b4) - b2 * b4) * 3.914552
        r = 0.005 + r


def main():
    if sys.argv[1:] == ["table"]:
        rows = ["\t0\t-nan\n"] + ["\t%g\t%g\n" % (r, u) for _, r, u in grid()]
    elif sys.argv[1:] == ["bits"]:
        rows = ["%d %s %016x\n" % (i, r.hex(), struct.unpack("<Q", struct.pack("<d", u))[0])
                for i, r, u in grid()]
    else:
        sys.exit("usage: derive.py table|bits")
    sys.stdout.write("".join(rows))


if __name__ == "__main__":
    main()
