#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""What the documents say of the project matches the project itself, for the
facts that have a home elsewhere and are repeated in words:

- every path of the repository that README.md, CONTRIBUTING.md or the
  manual page names is there (those under debian/ only where it is: the
  source tarball leaves it out);
- the table's facts, whose home is src/lj_table.cpp: sigma, 4 epsilon
  (and so epsilon, and epsilon/k_B for kJ/mol), the step, the number of
  rows, the lowest row (the grid point nearest the minimum), where the
  minimum is, the central differences' step and the table's size,
  wherever README.md, CONTRIBUTING.md, the manual page, debian/control's
  description and docs/potential.gp state them, and in the awk program
  of bench/, which must compute with the same constants (its bytes are
  checked apart);
- the architectures, whose home is CMakePresets.json, each cross-ARCH
  preset that sets DEB_HOST_ARCH: the manual page's list of those that
  print nan, with i386 and this machine's amd64 beside it, and
  CONTRIBUTING.md's count and list of those the program is proven on;
- the release's archives, one for amd64 and each architecture whose
  preset links statically: CONTRIBUTING.md names each of the others as
  having no archive, and README.md's table of machines names no
  architecture without one.

Usage: documents.py SOURCE_DIR MANUAL_PAGE
"""

import json
import os
import re
import sys
from fractions import Fraction

NUMBERS = ("zero one two three four five six seven eight nine ten eleven twelve thirteen "
           "fourteen fifteen sixteen seventeen eighteen nineteen twenty").split()
# A path of the repository: below one of its folders, or one of its top files.
FOLDERS = ("src", "tests", "docs", "bench", "debian", "cmake", "tools", ".ci")
PATH = re.compile(r"(?<![\w./~$-])((?:%s)/[\w.+/-]*[\w+]|CMakeLists\.txt|CMakePresets\.json|NEWS|LICENSE"
                  r"|README\.md|CONTRIBUTING\.md)(?![\w/-])" % "|".join(re.escape(f) for f in FOLDERS))
NUMBER = r"(\d+(?:\.\d+)?)"

failures = []


def check(ok, message):
    if not ok:
        failures.append(message)


def count_of(word):
    """The number a count is written as, in words or in digits."""
    return int(word) if word.isdigit() else NUMBERS.index(word.lower())


def words_list(text):
    """The names of a list written as prose: "a, b and the ports c and d"."""
    text = re.sub(r"\band the ports\b|\bthe ports\b|\band\b", ",", text)
    return [w for w in re.split(r"[,\s.]+", text) if w]


def paths(source, documents):
    for name, text in documents.items():
        for path in sorted(set(PATH.findall(text))):
            if re.search(r"/[A-Z]+(\.|$|/)|\*", path):  # a pattern, such as tools/NAME
                continue
            if path.startswith("debian/") and not os.path.isdir(os.path.join(source, "debian")):
                continue
            check(os.path.exists(os.path.join(source, path)), "%s names %s, which is not there" % (name, path))


def program_facts(source):
    """sigma, 4 epsilon, the step and the last row's index, as the program has them."""
    text = open(os.path.join(source, "src", "lj_table.cpp")).read()
    found = {}
    for name, pattern in [("sigma", r"= %s / r; // sigma" % NUMBER),
                          ("four_epsilon", r"\* %s; // 4 epsilon" % NUMBER),
                          ("step", r"r = %s \+ r;" % NUMBER),
                          ("last", r"i <= (\d+);")]:
        match = re.search(pattern, text)
        check(match, "src/lj_table.cpp has no %s where this test looks for it: %s" % (name, pattern))
        found[name] = match.group(1) if match else "0"
    return found


def decimal(value):
    if isinstance(value, tuple):
        return ", ".join(decimal(v) for v in value)
    return ("%.12f" % value).rstrip("0").rstrip(".")


# The molar gas constant, k_B N_A, in J/(mol K): epsilon in kJ/mol over it
# is epsilon/k_B in kelvin.
GAS_CONSTANT = Fraction("8.314462618")


def table_size(energy, step, last):
    """The bytes of the table, each row as "%g" writes r and U."""
    return len("\t0\t-nan\n") + sum(len("\t%g\t%g\n" % (i * step, energy(i * step))) for i in range(1, last + 1))


def table_facts(name, text, facts, required=()):
    """Every statement of the table's facts in TEXT is the program's; each
    fact named in REQUIRED is there."""
    sigma, four_epsilon, step = (Fraction(facts[k]) for k in ("sigma", "four_epsilon", "step"))
    rows = int(facts["last"]) + 1
    end = step * int(facts["last"])
    energy = lambda r: four_epsilon * ((sigma / r) ** 12 - (sigma / r) ** 6)
    minimum = 2 ** (1 / 6) * sigma
    lowest = min(range(1, rows), key=lambda i: energy(i * step)) * step
    # A sentence says the lowest row is the grid point nearest the minimum.
    nearest = round(minimum / step) * step
    kelvin = four_epsilon / 4 * 1000 / GAS_CONSTANT
    size = table_size(energy, step, int(facts["last"]))
    text = re.sub(r"\s+", " ", text.replace("\\-", "-").replace("\\(mu", "×"))
    statements = {
        "sigma": (r"(?:σ|\bsigma) (?:=|is) %s" % NUMBER, [sigma]),
        "4 epsilon": (r"(?:4ε|\b4 epsilon) (?:=|is) %s" % NUMBER, [four_epsilon]),
        "epsilon": (r"(?<![4\w])(?<!4 )(?:ε|epsilon) (?:=|is) [−-]?%s(?![\d.]| /)" % NUMBER, [four_epsilon / 4]),
        "4 epsilon, over 4": (r"\bepsilon = %s / 4" % NUMBER, [four_epsilon]),
        "epsilon/k_B": (r"(?:ε|epsilon)/k_B (?:=|is) %s K\b" % NUMBER, [Fraction(round(kelvin * 10), 10)]),
        "the grid": (r"r = 0, %s, (?:…|\.\.\.), %s" % (NUMBER, NUMBER), [(step, end)]),
        "the step": (r"(?:i × %s|r is %s plus)" % (NUMBER, NUMBER), [step]),
        "the rows": (r"\b(\d+) (?:tab-separated )?rows\b", [rows, rows - 1]),
        "the lowest row": (r"lowest row,? (?:is )?r = %s, the grid point nearest the true minimum" % NUMBER,
                           [lowest] if lowest == nearest else []),
        "the minimum": (r"minimum\b[^;]{0,60}?(?:r ≈|about) %s" % NUMBER, [Fraction(round(minimum * 10**5), 10**5)]),
        "the force's step": (r"U\(r \+ %s\) [−-] U\(r [−-] %s\)\) / %s" % (NUMBER, NUMBER, NUMBER),
                             [(step, step, 2 * step)]),
        "the size": (r"\babout %s KB\b" % NUMBER, [round(Fraction(size, 1000))]),
    }
    for fact, (pattern, allowed) in statements.items():
        seen = []
        for match in re.finditer(pattern, text):
            values = [Fraction(g) for g in match.groups() if g is not None]
            value = values[0] if len(values) == 1 else tuple(values)
            seen.append(value)
            check(value in allowed, "%s says %s: %r, where the program gives %s"
                  % (name, fact, match.group(0), " or ".join(decimal(a) for a in allowed) or "none"))
        if fact in required:
            check(seen, "%s does not say %s" % (name, fact))


# The facts each document must state, beside any others it states.
REQUIRED = {
    "README.md": ("epsilon/k_B", "the lowest row", "the minimum", "the force's step"),
    "the manual page": ("the lowest row", "the minimum", "the size"),
    "debian/control's description": ("sigma", "4 epsilon", "the grid", "the rows"),
}


def awk_program(source, facts):
    text = open(os.path.join(source, "bench", "lj_table.awk")).read()
    program = "\n".join(line for line in text.splitlines() if not line.startswith("#"))
    for fact, piece in [("sigma", "%s / r" % facts["sigma"]), ("4 epsilon", "* %s" % facts["four_epsilon"]),
                        ("the step", "r = %s + r" % facts["step"]), ("the rows", "i <= %s;" % facts["last"])]:
        check(piece in program, "bench/lj_table.awk does not compute with the program's %s: no %r"
              % (fact, piece))


def description(source):
    """debian/control's Description, its lines joined."""
    text = open(os.path.join(source, "debian", "control")).read()
    found = re.search(r"^Description: (.*\n(?: .*\n)*)", text, re.M)
    return found.group(1) if found else ""


def presets(source):
    """The architectures of the cross-ARCH presets, and those of them that
    link statically (LJ_TABLE_STATIC ON, their own or inherited)."""
    with open(os.path.join(source, "CMakePresets.json")) as f:
        configure = {p["name"]: p for p in json.load(f)["configurePresets"]}

    def variable(name, key):
        """The preset's own value of KEY, or else that of the first it inherits from that has one."""
        preset = configure[name]
        if key in preset.get("cacheVariables", {}):
            return preset["cacheVariables"][key]
        inherits = preset.get("inherits", [])
        for parent in [inherits] if isinstance(inherits, str) else inherits:
            if variable(parent, key) is not None:
                return variable(parent, key)
        return None

    cross = [name[len("cross-"):] for name, preset in configure.items()
             if name.startswith("cross-") and "DEB_HOST_ARCH" in preset.get("cacheVariables", {})]
    return cross, [a for a in cross if str(variable("cross-" + a, "LJ_TABLE_STATIC")).upper() == "ON"]


def architectures(source, manual, contributing, readme):
    cross, static = presets(source)
    proven = ["amd64"] + cross

    found = re.search(r"on Debian's other architectures it is proven on:\n(.*?)\.\n", manual, re.S)
    check(found, "the manual page has no list of the architectures that print nan")
    if found:
        nan = words_list(found.group(1))
        check(sorted(nan + ["i386"]) == sorted(cross),
              "the manual page's nan architectures and i386 are %s, the cross presets' %s"
              % (sorted(nan + ["i386"]), sorted(cross)))

    found = re.search(r"on the (\w+)\s+Debian\s+architectures\s+it\s+is\s+proven\s+on:\s+(.*?)\.\s", contributing, re.S)
    check(found, "CONTRIBUTING.md says nowhere which architectures the program is proven on")
    if found:
        listed = words_list(found.group(2))
        check(sorted(listed) == sorted(proven),
              "CONTRIBUTING.md's proven architectures are %s, not %s" % (sorted(listed), sorted(proven)))
        check(count_of(found.group(1)) == len(proven),
              "CONTRIBUTING.md counts %s architectures, not %d" % (found.group(1), len(proven)))

    without = sorted(set(re.findall(r"\bno\s+(\w+)\s+archive\b", contributing)))
    dynamic = sorted(set(cross) - set(static))
    check(without == dynamic, "CONTRIBUTING.md says %s have no archive; the presets linked dynamically are %s"
          % (without, dynamic))

    archives = set(["amd64"] + static)
    section = re.search(r"Find\s+your\s+ARCH\s+by\s+`uname -m`:\n\n((?:\|.*\n)+)", readme)
    check(section, "README.md has no table of machines after 'Find your ARCH by `uname -m`:'")
    named = re.findall(r"`([^`]+)`", "\n".join(line.split("|")[2] for line in section.group(1).splitlines()
                                              if line.count("|") > 2)) if section else []
    check(named, "README.md's table of machines names no architecture")
    for arch in named:
        check(arch in archives, "README.md's table of machines names %s, which has no archive" % arch)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().split("\n\n")[-1])
    source, manual_page = sys.argv[1:]
    read = lambda path: open(path, encoding="utf-8").read()
    readme = read(os.path.join(source, "README.md"))
    contributing = read(os.path.join(source, "CONTRIBUTING.md"))
    manual = read(manual_page)
    documents = {"README.md": readme, "CONTRIBUTING.md": contributing, "the manual page": manual}
    paths(source, documents)
    facts = program_facts(source)
    for name, text in documents.items():
        table_facts(name, text, facts, REQUIRED.get(name, ()))
    table_facts("docs/potential.gp", read(os.path.join(source, "docs", "potential.gp")), facts)
    if os.path.isdir(os.path.join(source, "debian")):
        name = "debian/control's description"
        table_facts(name, description(source), facts, REQUIRED[name])
    awk_program(source, facts)
    architectures(source, manual, contributing, readme)
    for failure in failures:
        print("FAIL: " + failure)
    if not failures:
        print("the documents' paths, table and architectures are the project's")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
