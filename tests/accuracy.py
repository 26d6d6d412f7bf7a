#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The figures that README.md's Accuracy part and the manual page give are
the table's, each derived here again from exact rational arithmetic
(Python's fractions) and the golden table, and written as the documents
write them:

- the relative error of six significant digits, at most half a unit in
  the sixth digit of the smallest mantissa, 1.00000: 5e-6; every row's
  printed U is within it of the exact energy at r = i / 200;
- how far the running sum of binary64 steps that the program forms drifts
  from i / 200, the row where it is largest, and how many units in the
  last place of r's binary64 value that is there;
- the largest error of linear interpolation between rows, at the
  midpoints, on the wall, in the well and beyond r = 1, against the exact
  energy there;
- the relative error of the force by central differences of the table,
  against the exact force, on the wall and at r = 0.4 to 0.6.

A figure changed in a document, or a table whose figures have changed,
fails the test, which prints what it derived.

Usage: accuracy.py TABLE_GOLDEN README MANUAL_PAGE
"""

import math
import re
import sys
from fractions import Fraction

SIGMA = Fraction("0.3401")
FOUR_EPSILON = Fraction("3.914552")
STEP = Fraction(1, 200)
SUPERSCRIPTS = str.maketrans("-0123456789", "⁻⁰¹²³⁴⁵⁶⁷⁸⁹")


def energy(r):
    b = SIGMA / r
    return FOUR_EPSILON * (b**12 - b**6)


def force(r):
    """-dU/dr, exactly."""
    b = SIGMA / r
    return FOUR_EPSILON * (12 * b**12 - 6 * b**6) / r


def significant(x, digits):
    """x to DIGITS significant digits, as a decimal without exponent."""
    text = "%.*e" % (digits - 1, x)
    mantissa, exponent = text.split("e")
    exponent = int(exponent)
    places = max(digits - 1 - exponent, 0)
    return "%.*f" % (places, float(text))


def power(x, unicode=True):
    """x, a power of ten, as 10⁻⁶ (or 1e-6)."""
    exponent = round(math.log10(x))
    return "10" + str(exponent).translate(SUPERSCRIPTS) if unicode else "1e%d" % exponent


def scientific(x, digits, unicode=True):
    """x as 2.07 × 10⁻¹⁴ (or 2.07e-14)."""
    mantissa, exponent = ("%.*e" % (digits - 1, x)).split("e")
    if not unicode:
        return "%se%d" % (mantissa, int(exponent))
    return "%s × 10%s" % (mantissa, str(int(exponent)).translate(SUPERSCRIPTS))


def derive(golden):
    rows = {}
    for line in open(golden):
        _, r, u = line.rstrip("\n").split("\t")
        if u.lstrip("-") != "nan":
            rows[int(round(float(r) / float(STEP)))] = Fraction(u)
    found = {}

    # Six significant digits: half a unit in the sixth digit, relative to
    # the smallest mantissa; every row within it.
    bound = Fraction(1, 2) * Fraction(10) ** -5
    worst = max(abs(rows[i] - energy(i * STEP)) / abs(energy(i * STEP)) for i in rows)
    found["bound"] = scientific(float(bound), 1)
    found["within the bound"] = worst <= bound

    # The running sum, as the program forms it in binary64.
    r, drifts = 0.0, []
    for i in range(401):
        drifts.append((abs(Fraction(r) - i * STEP), i, r))
        r = 0.005 + r
    drift, i, r = max(drifts)
    found["drift"] = scientific(float(drift), 3)
    found["drift, for the manual page"] = scientific(float(drift), 3, unicode=False)
    found["the row of the largest drift"] = "the last row" if i == 400 else "row %d" % i
    found["units in the last place"] = "%d" % round(drift / Fraction(math.ulp(r)))

    def interpolation(low, high):
        return max(abs((rows[i] + rows[i + 1]) / 2 - energy((i + Fraction(1, 2)) * STEP))
                   for i in rows if i + 1 in rows and low <= i * STEP and (i + 1) * STEP <= high)

    found["interpolation on the wall"] = significant(interpolation(Fraction("0.30"), Fraction("0.34")), 2)
    found["interpolation in the well"] = significant(interpolation(Fraction("0.36"), Fraction("0.45")), 1)
    beyond = interpolation(Fraction(1), Fraction(2))
    found["interpolation beyond r = 1"] = power(10 ** math.ceil(math.log10(beyond)))

    def differences(low, high):
        errors = [abs(-(rows[i + 1] - rows[i - 1]) / (2 * STEP) - force(i * STEP)) / abs(force(i * STEP))
                  for i in rows if i - 1 in rows and i + 1 in rows and low <= i * STEP <= high]
        return min(errors) * 100, max(errors) * 100

    least, most = differences(Fraction("0.30"), Fraction("0.34"))
    found["force on the wall, least"] = significant(least, 2)
    found["force on the wall, most"] = significant(most, 2)
    found["force at r = 0.4 to 0.6"] = significant(differences(Fraction("0.4"), Fraction("0.6"))[1], 2)
    return found


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__.strip().split("\n\n")[-1])
    golden, readme, manual = sys.argv[1:]
    f = derive(golden)
    if not f["within the bound"]:
        sys.exit("FAIL: a printed U is further from the exact energy than six significant digits allow")
    flat = lambda text: re.sub(r"\s+", " ", text)
    readme_text = flat(open(readme, encoding="utf-8").read())
    manual_text = flat(open(manual, encoding="utf-8").read().replace("\\-", "-").replace("\\(mu", "×"))
    claims = [
        (readme_text, "README.md", "correctly rounded to six significant digits: a relative error of at most %s"
         % f["bound"]),
        (readme_text, "README.md", "drifts from i × 0.005 by up to %s, at %s: %s units in its last place"
         % (f["drift"], f["the row of the largest drift"], f["units in the last place"])),
        (readme_text, "README.md", "off by up to %s on the wall (r = 0.30 to 0.34). It is off by up to %s in "
         "the well (r = 0.36 to 0.45), and by less than %s beyond r = 1" % (
             f["interpolation on the wall"], f["interpolation in the well"], f["interpolation beyond r = 1"])),
        (readme_text, "README.md", "is off by %s to %s %% on the wall (r = 0.30 to 0.34)"
         % (f["force on the wall, least"], f["force on the wall, most"])),
        (readme_text, "README.md", "off by at most %s %% at r = 0.4 to 0.6" % f["force at r = 0.4 to 0.6"]),
        (manual_text, "the manual page", "drifts from i × 0.005, by up to %s at %s: %s units in its last place"
         % (f["drift, for the manual page"], f["the row of the largest drift"], f["units in the last place"])),
    ]
    failures = 0
    for text, name, claim in claims:
        if claim not in text:
            print("FAIL: %s does not say, as derived here: %s" % (name, claim))
            failures += 1
    if not failures:
        print("the %d statements of accuracy are what the table gives" % len(claims))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
