#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The figures that README.md's Accuracy part and the manual page give are
the table's, each derived here again from exact rational arithmetic
(Python's fractions) and the golden table:

- the relative error of six significant digits, at most half a unit in
  the sixth digit of the smallest mantissa, 1.00000: 5e-6; every row's
  printed U is within it of the exact energy at r = i / 200;
- how far the running sum of binary64 steps that the program forms drifts
  from i / 200, the row where it is largest, and how many units in the
  last place of r's binary64 value that is there;
- the largest error of linear interpolation between rows, at the
  midpoints, on the wall, in the well and beyond r = 1, against the exact
  energy there;
- the error of the force by central differences of the table, against the
  exact force: relative below r = 0.30, on the wall, towards the minimum,
  at r = 0.4 to 0.6 and beyond; absolute around the minimum, where the
  force passes through zero;
- where the table ends, in sigma, and U there; and the relative error of
  Simpson's rule over the rows from r = 0.35 to 2, against the exact
  integral of U over the same range.

A figure is checked at the digits the document prints it with. A bound
("up to", "at most", "less than") must be the derived value rounded up
at its last printed digit, and so never below it; the least of a range,
rounded down; any other figure, rounded to nearest. A figure changed in
a document, or a table whose figures have changed, fails the test, which
prints what it derived.

Usage: accuracy.py TABLE_GOLDEN README MANUAL_PAGE
"""

import math
import re
import sys
from fractions import Fraction

SIGMA = Fraction("0.3401")
FOUR_EPSILON = Fraction("3.914552")
STEP = Fraction(1, 200)
SUPERSCRIPTS = "⁻⁰¹²³⁴⁵⁶⁷⁸⁹"
# A figure as the documents write it: 0.074, −9.5 × 10⁻⁵, 2.07e-14 or 10⁻⁶.
FIGURE = r"([−-]?\d+(?:\.\d+)?(?: × 10[%s]+|e-?\d+)?|10[%s]+)" % (SUPERSCRIPTS, SUPERSCRIPTS)


def energy(r):
    b = SIGMA / r
    return FOUR_EPSILON * (b**12 - b**6)


def force(r):
    """-dU/dr, exactly."""
    b = SIGMA / r
    return FOUR_EPSILON * (12 * b**12 - 6 * b**6) / r


def integral(low, high):
    """The exact integral of U from LOW to HIGH."""
    antiderivative = lambda r: FOUR_EPSILON * (SIGMA**6 / (5 * r**5) - SIGMA**12 / (11 * r**11))
    return antiderivative(high) - antiderivative(low)


def parse(text):
    """A figure's value and the place of its last printed digit."""
    text = text.replace("−", "-").translate(str.maketrans(SUPERSCRIPTS, "-0123456789"))
    mantissa, _, exponent = re.sub(r" × 10|e", " ", text).partition(" ")
    if re.fullmatch(r"10-?\d+", text):  # a power of ten alone
        mantissa, exponent = "1", text[2:]
    places = len(mantissa.partition(".")[2])
    scale = Fraction(10) ** int(exponent or 0)
    return Fraction(mantissa) * scale, Fraction(1, 10**places) * scale


def derive(golden):
    """Each figure: its exact value and how a document rounds it (up, down
    or near), and whether every row is within six digits' bound."""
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
    found["bound"] = (bound, "up")
    within = worst <= bound

    # The running sum, as the program forms it in binary64.
    r, drifts = 0.0, []
    for i in range(401):
        drifts.append((abs(Fraction(r) - i * STEP), i, r))
        r = 0.005 + r
    drift, i, r = max(drifts)
    found["drift"] = (drift, "up")
    found["row"] = ("the last row" if i == 400 else "row %d" % i, None)
    found["units"] = (drift / Fraction(math.ulp(r)), "near")

    def interpolation(low, high):
        return max(abs((rows[i] + rows[i + 1]) / 2 - energy((i + Fraction(1, 2)) * STEP))
                   for i in rows if i + 1 in rows and low <= i * STEP and (i + 1) * STEP <= high)

    found["interpolation on the wall"] = (interpolation(Fraction("0.30"), Fraction("0.34")), "up")
    found["interpolation in the well"] = (interpolation(Fraction("0.36"), Fraction("0.45")), "up")
    found["interpolation beyond r = 1"] = (interpolation(Fraction(1), Fraction(2)), "up")

    def differences(low, high):
        """The central differences' errors, absolute and in per cent, at r = LOW to HIGH."""
        absolute, relative = [], []
        for i in rows:
            if i - 1 in rows and i + 1 in rows and low <= i * STEP <= high:
                error = abs(-(rows[i + 1] - rows[i - 1]) / (2 * STEP) - force(i * STEP))
                absolute.append(error)
                relative.append(error / abs(force(i * STEP)) * 100)
        return absolute, relative

    r = Fraction
    found["force at r = 0.1"] = (differences(r("0.1"), r("0.1"))[1][0], "near")
    wall = differences(r("0.30"), r("0.34"))[1]
    found["force on the wall, least"] = (min(wall), "down")
    found["force on the wall, most"] = (max(wall), "up")
    found["force towards the minimum"] = (max(differences(r("0.345"), r("0.375"))[1]), "up")
    found["force around the minimum"] = (max(differences(r("0.38"), r("0.395"))[0]), "up")
    found["force at r = 0.4 to 0.6"] = (max(differences(r("0.4"), r("0.6"))[1]), "up")
    found["force beyond r = 0.6"] = (max(differences(r("0.605"), r(2))[1]), "up")

    # Where the table ends, and a quadrature over its rows: Simpson's rule
    # over an even number of steps, from r = 0.35 to 2.
    found["end in sigma"] = (400 * STEP / SIGMA, "near")
    found["U at the end"] = (energy(400 * STEP), "near")
    low, high = 70, 400
    weights = {i: 1 if i in (low, high) else 4 if (i - low) % 2 else 2 for i in range(low, high + 1)}
    simpson = STEP / 3 * sum(w * rows[i] for i, w in weights.items())
    exact = integral(low * STEP, high * STEP)
    found["Simpson's rule"] = (abs(simpson - exact) / abs(exact), "up")
    return found, within


def rounded(value, unit, direction):
    steps = value / unit
    return unit * {"up": math.ceil, "down": math.floor, "near": round}[direction](steps)


def figure_checks(claim, match, found):
    """What is wrong with each figure a document states in CLAIM's sentence."""
    problems = []
    for name, text in zip(re.findall(r"\{([^}]*)\}", claim), match.groups()):
        derived, direction = found[name]
        if direction is None:
            if text != derived:
                problems.append("%s is %s, not %s" % (name, derived, text))
            continue
        value, unit = parse(text)
        magnitude = abs(derived)
        if direction == "up" and value < magnitude:
            problems.append("%s: %s is a bound, below the derived %.4g" % (name, text, magnitude))
        elif value != rounded(derived if direction == "near" else magnitude, unit, direction):
            problems.append("%s: %s is not the derived %.4g rounded %s at its last digit"
                            % (name, text, derived, direction))
    return problems


# The sentences, whitespace flattened, that state the figures: each
# {name} is a figure that derive() gives.
CLAIMS = [
    ("README.md", "correctly rounded to six significant digits: a relative error of at most {bound}"),
    ("README.md", "drifts from i × 0.005 by up to {drift}, at {row}: {units} units in its last place"),
    ("README.md", "off by up to {interpolation on the wall} on the wall (r = 0.30 to 0.34), in U's unit. "
     "It is off by up to {interpolation in the well} in the well (r = 0.36 to 0.45), and by less than "
     "{interpolation beyond r = 1} beyond r = 1"),
    ("README.md", "is off by {force on the wall, least} to {force on the wall, most} % on the wall "
     "(r = 0.30 to 0.34)"),
    ("README.md", "grows as r falls: about {force at r = 0.1} % at r = 0.1"),
    ("README.md", "up to {force towards the minimum} % at r = 0.345 to 0.375"),
    ("README.md", "At r = 0.38 to 0.395 it is off by up to {force around the minimum},"),
    ("README.md", "off by at most {force at r = 0.4 to 0.6} % at r = 0.4 to 0.6, and by at most "
     "{force beyond r = 0.6} % beyond"),
    ("README.md", "The table ends at r = 2, about {end in sigma} σ. There U is {U at the end}, not zero."),
    ("README.md", "Simpson's rule over the rows from r = 0.35 to 2 gives the integral of U there. It is off "
     "by less than {Simpson's rule} of the exact integral"),
    ("the manual page", "drifts from i × 0.005, by up to {drift} at {row}: {units} units in its last place"),
]


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__.strip().split("\n\n")[-1])
    golden, readme, manual = sys.argv[1:]
    found, within = derive(golden)
    if not within:
        sys.exit("FAIL: a printed U is further from the exact energy than six significant digits allow")
    flat = lambda text: re.sub(r"\s+", " ", text)
    texts = {"README.md": flat(open(readme, encoding="utf-8").read()),
             "the manual page": flat(open(manual, encoding="utf-8").read().replace("\\-", "-")
                                     .replace("\\(mu", "×"))}
    failures = 0
    for name, claim in CLAIMS:
        pattern = re.sub(r"\\\{[^}]*\\\}", lambda m: FIGURE if m.group(0) != r"\{row\}" else "(.+?)",
                         re.escape(claim))
        match = re.search(pattern, texts[name])
        problems = figure_checks(claim, match, found) if match else [
            "no sentence %r, with %s" % (claim, "; ".join(
                "%s = %s" % (f, found[f][0] if found[f][1] is None else "%.4g" % found[f][0])
                for f in re.findall(r"\{([^}]*)\}", claim)))]
        for problem in problems:
            print("FAIL: %s: %s" % (name, problem))
        failures += len(problems)
    if not failures:
        print("the %d statements of accuracy are what the table gives" % len(CLAIMS))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
