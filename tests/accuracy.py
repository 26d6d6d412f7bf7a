#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The figures that README.md's Accuracy part and the manual page give are
the table's, each derived here again from exact rational arithmetic
(Python's fractions) and the golden table:

- the relative error of six significant digits, at most half a unit in
  the sixth digit of the smallest mantissa, 1.00000: 5e-6; every row's
  printed U is within it of the exact energy at r = i / 200;
- the rows whose U shows fewer than six digits, its trailing zeros
  dropped, and one such U as printed and with its six digits;
- how far the running sum of binary64 steps that the program forms drifts
  from i / 200, the row where it is largest, and how many units in the
  last place of r's binary64 value that is there;
- the largest error of linear interpolation between rows, at the
  midpoints, in each range from r = 0.25 to 2, against the exact energy
  there, and the error at one midpoint below r = 0.25;
- the error of the force by central differences of the table, against the
  exact force: relative below r = 0.30, on the wall, towards the minimum,
  at r = 0.4 to 0.6 and beyond; absolute around the minimum, where the
  force passes through zero;
- whether that force overstates or understates the exact one, in each of
  those ranges, where it changes from one to the other, and the rows
  beyond r = 0.6 where the printed digits turn it;
- where the table ends, in sigma, and U there; the largest relative error
  of the rows shifted by U at the end, and its row;
- the relative error of Simpson's rule over the rows from r = 0.35 to 2
  and from r = 0.30 to 2, against the exact integral of U over the same
  range, and how much of it the printed digits make.

A figure is checked at the digits the document prints it with. A bound
("up to", "at most", "less than") must be the derived value rounded up
at its last printed digit, and so never below it; the least of a range,
rounded down; any other figure, rounded to nearest. A figure changed in
a document, or a table whose figures have changed, fails the test, which
prints what it derived.

Usage: accuracy.py TABLE_GOLDEN README MANUAL_PAGE
"""

import decimal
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
# A figure in words: "overstates", "the last row", −0.97623 as printed.
WORDS = r"(\S+(?: \S+){0,3}?)"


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


def six_digits(x):
    """X correctly rounded to six significant digits, its trailing zeros
    kept, as a document writes it: −0.976230. A decimal division rounds
    its quotient correctly to the context's precision."""
    quotient = decimal.Context(prec=6).divide(decimal.Decimal(x.numerator), decimal.Decimal(x.denominator))
    return str(quotient.quantize(decimal.Decimal(1).scaleb(quotient.adjusted() - 5))).replace("-", "−")


def grid(i):
    """Row I's r as a document names it: 0.465."""
    return "%g" % (i / 200)


def derive(golden):
    """Each figure: its exact value and how a document rounds it (up, down
    or near), and what is wrong with the table, if anything, that no
    figure shows."""
    rows, printed = {}, {}
    for line in open(golden):
        _, r, u = line.rstrip("\n").split("\t")
        if u.lstrip("-") != "nan":
            i = int(round(float(r) / float(STEP)))
            rows[i], printed[i] = Fraction(u), u
    found, wrong = {}, []

    # Six significant digits: half a unit in the sixth digit, relative to
    # the smallest mantissa; every row within it.
    bound = Fraction(1, 2) * Fraction(10) ** -5
    worst = max(abs(rows[i] - energy(i * STEP)) / abs(energy(i * STEP)) for i in rows)
    found["bound"] = (bound, "up")
    if worst > bound:
        wrong.append("a printed U is further from the exact energy than six significant digits allow")

    # %g drops trailing zeros: the significant digits a U shows.
    shown = lambda u: len(u.lstrip("-").partition("e")[0].replace(".", "").lstrip("0"))
    found["rows with fewer digits"] = (sum(shown(u) < 6 for u in printed.values()), "near")
    found["U at r = 0.385, printed"] = (printed[77].replace("-", "−"), None)
    found["U at r = 0.385"] = (six_digits(energy(77 * STEP)), None)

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

    found["interpolation at r = 0.25 to 0.30"] = (interpolation(Fraction("0.25"), Fraction("0.30")), "up")
    found["interpolation at r = 0.2275"] = (interpolation(Fraction("0.225"), Fraction("0.23")), "near")
    found["interpolation on the wall"] = (interpolation(Fraction("0.30"), Fraction("0.34")), "up")
    found["interpolation at r = 0.34 to 0.36"] = (interpolation(Fraction("0.34"), Fraction("0.36")), "up")
    found["interpolation in the well"] = (interpolation(Fraction("0.36"), Fraction("0.45")), "up")
    found["interpolation at r = 0.45 to 1"] = (interpolation(Fraction("0.45"), Fraction(1)), "up")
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

    def overstated(i, energies):
        """Whether the central difference of ENERGIES at row I is larger
        than the exact force, in size."""
        difference = -(energies(i + 1) - energies(i - 1)) / (2 * STEP)
        return abs(difference) > abs(force(i * STEP))

    def sense(low, high, energies=rows.get):
        """overstates or understates, as the force by differences does in
        every row at r = LOW to HIGH; both, if it does each in some."""
        kinds = {overstated(i, energies) for i in rows
                 if i - 1 in rows and i + 1 in rows and low <= i * STEP <= high}
        return {frozenset([True]): "overstates", frozenset([False]): "understates"}.get(frozenset(kinds),
                                                                                          "both")

    found["force up to r = 0.375, sense"] = (sense(0, r("0.375")), None)
    found["force at r = 0.38, sense"] = (sense(r("0.38"), r("0.38")), None)
    found["force at r = 0.385 to 0.395, sense"] = (sense(r("0.385"), r("0.395")), None)
    further = [i for i in range(80, 121) if not overstated(i, rows.get)]
    found["force understated to"] = (grid(max(further)), None)
    found["force overstated from"] = (grid(max(further) + 1), None)
    found["force at r = 0.4 to the change, sense"] = (sense(r("0.4"), max(further) * STEP), None)
    found["force from the change to r = 0.6, sense"] = (sense(max(further) * STEP + STEP, r("0.6")), None)
    beyond = [i for i in range(121, 400) if not overstated(i, rows.get)]
    found["force beyond r = 0.6, understated rows"] = (len(beyond), "near")
    found["force beyond r = 0.6, understated from"] = (grid(min(beyond)), None)
    # The exact energies' differences overstate the force in every row
    # beyond r = 0.6: the printed digits, not the step, turn those.
    if sense(r("0.605"), r(2), lambda i: energy(i * STEP)) != "overstates":
        wrong.append("beyond r = 0.6 the step itself makes the force by differences understate")

    # Where the table ends.
    found["end in sigma"] = (400 * STEP / SIGMA, "near")
    found["U at the end"] = (energy(400 * STEP), "near")

    # A potential shifted to zero at the end: each row less the last.
    shifted = {i: abs((rows[i] - rows[400]) - (energy(i * STEP) - energy(400 * STEP)))
               / abs(energy(i * STEP) - energy(400 * STEP)) for i in rows if i != 400}
    worst = max(shifted, key=shifted.get)
    found["shifted"] = (shifted[worst], "up")
    found["shifted, its row"] = (grid(worst), None)

    # A quadrature over the rows: Simpson's rule over an even number of
    # steps, from r = 0.35 and from r = 0.30 to 2.
    def simpson(low, high, energies):
        """The relative error of Simpson's rule over ENERGIES at rows LOW
        to HIGH, an even number of steps, against the exact integral."""
        weights = {i: 1 if i in (low, high) else 4 if (i - low) % 2 else 2 for i in range(low, high + 1)}
        exact = integral(low * STEP, high * STEP)
        return (STEP / 3 * sum(w * energies(i) for i, w in weights.items()) - exact) / abs(exact)

    found["Simpson's rule"] = (abs(simpson(70, 400, rows.get)), "up")
    found["Simpson's rule, the digits' part"] = (
        abs(simpson(70, 400, rows.get) - simpson(70, 400, lambda i: energy(i * STEP))), "near")
    found["Simpson's rule from r = 0.30"] = (abs(simpson(60, 400, rows.get)), "near")
    return found, wrong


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
    ("README.md", "So {U at r = 0.385, printed}, at r = 0.385, is {U at r = 0.385}. "
     "In {rows with fewer digits} of the 400 rows, U shows fewer than six digits."),
    ("README.md", "off by up to {interpolation on the wall} on the wall (r = 0.30 to 0.34), in U's unit. "
     "It is off by up to {interpolation at r = 0.34 to 0.36} at r = 0.34 to 0.36, and by up to "
     "{interpolation in the well} in the well (r = 0.36 to 0.45). It is off by up to "
     "{interpolation at r = 0.45 to 1} at r = 0.45 to 1, and by less than {interpolation beyond r = 1} "
     "beyond r = 1. Higher on the wall, at r = 0.25 to 0.30, it is off by up to "
     "{interpolation at r = 0.25 to 0.30}. Below r = 0.25 its error grows fast as r falls: "
     "{interpolation at r = 0.2275} at r = 0.2275."),
    ("README.md", "is off by {force on the wall, least} to {force on the wall, most} % on the wall "
     "(r = 0.30 to 0.34)"),
    ("README.md", "grows as r falls: about {force at r = 0.1} % at r = 0.1"),
    ("README.md", "up to {force towards the minimum} % at r = 0.345 to 0.375"),
    ("README.md", "In every row up to r = 0.375 it {force up to r = 0.375, sense} the force."),
    ("README.md", "At r = 0.38 to 0.395 it is off by up to {force around the minimum},"),
    ("README.md", "It {force at r = 0.38, sense} the force at r = 0.38, and "
     "{force at r = 0.385 to 0.395, sense} it at r = 0.385 to 0.395."),
    ("README.md", "off by at most {force at r = 0.4 to 0.6} % at r = 0.4 to 0.6, and by at most "
     "{force beyond r = 0.6} % beyond"),
    ("README.md", "It {force at r = 0.4 to the change, sense} the force at r = 0.4 to "
     "{force understated to}, and {force from the change to r = 0.6, sense} it at r = "
     "{force overstated from} to 0.6."),
    ("README.md", "Beyond r = 0.6 it overstates it too, except at {force beyond r = 0.6, understated rows} "
     "grid points from r = {force beyond r = 0.6, understated from} on."),
    ("README.md", "The table ends at r = 2, about {end in sigma} σ. There U is {U at the end}, not zero."),
    ("README.md", "so their relative error grows: up to {shifted}, at r = {shifted, its row}."),
    ("README.md", "Simpson's rule over the rows from r = 0.35 to 2 gives the integral of U there. It is off "
     "by less than {Simpson's rule} of the exact integral"),
    ("README.md", "The printed digits change that by {Simpson's rule, the digits' part}. "
     "From r = 0.30 to 2, Simpson's rule is off by {Simpson's rule from r = 0.30}."),
    ("the manual page", "drifts from i × 0.005, by up to {drift} at {row}: {units} units in its last place"),
]


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__.strip().split("\n\n")[-1])
    golden, readme, manual = sys.argv[1:]
    found, wrong = derive(golden)
    if wrong:
        sys.exit("\n".join("FAIL: " + w for w in wrong))
    flat = lambda text: re.sub(r"\s+", " ", text)
    texts = {"README.md": flat(open(readme, encoding="utf-8").read()),
             "the manual page": flat(open(manual, encoding="utf-8").read().replace("\\-", "-")
                                     .replace("\\(mu", "×"))}
    failures = 0
    for name, claim in CLAIMS:
        # A figure in words, such as a row's name, is the few words that
        # stand there.
        in_words = lambda m: found[m.group(1).replace("\\", "")][1] is None
        pattern = re.sub(r"\\\{([^}]*)\\\}", lambda m: WORDS if in_words(m) else FIGURE, re.escape(claim))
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
