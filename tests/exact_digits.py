#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks that every digit lj_table prints is correct.

For each row i = 1..400 the exact energy at the nominal separation
r = i / 200 is computed in rational arithmetic from the decimal constants
(sigma = 0.3401, 4 epsilon = 3.914552), rounded to six significant digits
(half to even), and laid out the way C's "%g" lays out a number. The
program's text must match it character for character, and so must its r
column. Nothing here is shared with the program or with derive.py.

Usage: exact_digits.py [EMULATOR ...] PATH_TO_LJ_TABLE
"""

import subprocess
import sys
from fractions import Fraction

SIGMA = Fraction("0.3401")
FOUR_EPSILON = Fraction("3.914552")


def exact_U(r):
    b = SIGMA / r
    return FOUR_EPSILON * (b**12 - b**6)


def decimal_exponent(x):
    """The integer e with 10**e <= x < 10**(e + 1), for x > 0."""
    e = len(str(x.numerator)) - len(str(x.denominator))
    while Fraction(10) ** e > x:
        e -= 1
    while Fraction(10) ** (e + 1) <= x:
        e += 1
    return e


def six_digits(x):
    """x correctly rounded to six significant digits, written as %g would."""
    if x == 0:
        return "0"
    sign = "-" if x < 0 else ""
    x = abs(x)
    e = decimal_exponent(x)
    m = round(x / Fraction(10) ** (e - 5))  # exact; ties go to even
    if m == 10**6:  # rounding carried into a new digit
        m //= 10
        e += 1
    digits = str(m)
    if -4 <= e < 6:
        if e >= 0:
            text = digits[: e + 1] + "." + digits[e + 1 :]
        else:
            text = "0." + "0" * (-e - 1) + digits
        text = text.rstrip("0").rstrip(".")
    else:
        mantissa = (digits[0] + "." + digits[1:]).rstrip("0").rstrip(".")
        text = "%se%s%02d" % (mantissa, "-" if e < 0 else "+", abs(e))
    return sign + text


def main():
    out = subprocess.run(sys.argv[1:], stdout=subprocess.PIPE, check=True).stdout
    rows = out.decode("ascii").split("\n")
    if len(rows) != 402 or rows[-1] != "":
        sys.exit("expected 401 rows ending in a line feed, got %d pieces" % len(rows))

    wrong = 0
    for i in range(1, 401):
        r = Fraction(i, 200)
        want = "\t%s\t%s" % (six_digits(r), six_digits(exact_U(r)))
        if rows[i] != want:
            print("row %d: printed %r, exact %r" % (i, rows[i], want))
            wrong += 1
    print("400 rows checked, %d wrong" % wrong)
    sys.exit(1 if wrong else 0)


if __name__ == "__main__":
    main()
