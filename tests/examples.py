#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs the examples of the documents, as they stand.

An example is a command after "$ " (continued on the next lines while a
line ends with a backslash, as the shell continues it) followed by the
lines it prints: in Markdown inside ```console blocks, in the manual page
(its roff source, gzipped or not) inside .EX/.EE. Each one is run by
/bin/sh in an empty directory below WORK, with lj_table first on PATH (and
PYTHON, when given, as the python3 the examples call), and
must print exactly the lines shown (trailing blanks and blank lines at
either end aside, which no document can show) and nothing on standard
error. Every example runs in the environment it is given and again with
LC_ALL=de_DE.UTF-8, a locale whose decimal sign is a comma. Those that call
awk run under every awk there is, mawk and gawk, since Debian may make
either the awk.

The examples are taken one kind of reader at a time: awk, gnuplot, numpy,
pandas, datamash, or shell for the rest. When the reader is missing (numpy
or pandas in the python3 the examples call), the run is skipped with exit status 77
and the reason; with --require it fails instead, and so it does when the
decimal-comma locale is missing.

Usage: examples.py --reader READER --program LJ_TABLE [--python PYTHON] [--require]
                   --work DIR DOCUMENT...
       examples.py --manual-in-readme README MANUAL_PAGE
         (every example of the manual page stands in the README, word for word)
"""

import argparse
import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROFF_ESCAPES = {r"\-": "-", r"\(aq": "'", r"\(dq": '"', r"\e": "\\", r"\&": ""}
DECIMAL_COMMA_LOCALE = "de_DE.UTF-8"
SKIPPED = 77
READERS = ("awk", "gnuplot", "numpy", "pandas", "datamash")


def read(path):
    opener = gzip.open if path.endswith(".gz") else open
    with opener(path, "rt", encoding="utf-8") as f:
        return f.read().split("\n")


def unescape_roff(line, path):
    if re.search(r"\\(?!-|\(aq|\(dq|e|&)", line):
        sys.exit("%s: an escape the examples test does not know in %r" % (path, line))
    return re.sub(r"\\-|\\\(aq|\\\(dq|\\e|\\&", lambda m: ROFF_ESCAPES[m.group(0)], line)


def blocks(path):
    """The lines of each example block of a Markdown file or a manual page."""
    roff = not path.endswith(".md")
    start, end = (".EX", ".EE") if roff else ("```console", "```")
    found, block = [], None
    for line in read(path):
        if block is None and line == start:
            block = []
        elif block is not None and line == end:
            found.append(block)
            block = None
        elif block is not None:
            block.append(unescape_roff(line, path) if roff else line)
    return found


def examples(path):
    """(command, expected lines) for each "$ " line of each block."""
    found = []
    for block in blocks(path):
        current, continued = None, False
        for line in block:
            if continued:
                current[0] += "\n" + line
            elif line.startswith("$ "):
                current = [line[2:], []]
                found.append(current)
            elif current is None:
                sys.exit("%s: a block shows output before any command: %r" % (path, line))
            else:
                current[1].append(line)
            continued = current is not None and not current[1] and line.endswith("\\")
    return [(command, lines) for command, lines in found]


def reader(command):
    for name in READERS:
        if re.search(r"\b%s\b" % name, command):
            return name
    return "shell"


def trim(lines):
    while lines and lines[0] == "":
        lines = lines[1:]
    while lines and lines[-1] == "":
        lines = lines[:-1]
    return lines


def missing(name, python):
    """Why the reader cannot run here, or None."""
    if name == "awk":
        absent = [awk for awk in ("mawk", "gawk") if shutil.which(awk) is None]
        if absent:
            return "%s missing (Debian packages %s)" % (" and ".join(absent), " ".join(absent))
    elif name in ("gnuplot", "datamash"):
        if shutil.which(name) is None:
            package = {"gnuplot": "gnuplot-nox"}.get(name, name)
            return "%s missing (Debian package %s)" % (name, package)
    elif name in ("numpy", "pandas"):
        python = python or shutil.which("python3")
        if python is None:
            return "no python3 on PATH (Debian package python3)"
        found = subprocess.run([python, "-c", "import " + name], capture_output=True)
        if found.returncode != 0:
            return "%s cannot import %s (Debian package python3-%s)" % (python, name, name)
    return None


def locale_installed(name):
    found = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    wanted = name.lower().replace("utf-8", "utf8")
    return any(l.lower().replace("utf-8", "utf8") == wanted for l in found)


def run_examples(args):
    absent = missing(args.reader, args.python)
    if absent:
        print("skipped: the %s examples: %s" % (args.reader, absent))
        sys.exit(1 if args.require else SKIPPED)

    environments = [("", {})]
    if locale_installed(DECIMAL_COMMA_LOCALE):
        environments.append((" under " + DECIMAL_COMMA_LOCALE, {"LC_ALL": DECIMAL_COMMA_LOCALE}))
    elif args.require:
        sys.exit("the locale %s is missing (Debian package locales-all)" % DECIMAL_COMMA_LOCALE)
    else:
        print("note: %s is not installed (Debian package locales-all), so the examples run "
              "in one locale only" % DECIMAL_COMMA_LOCALE)
    awks = [shutil.which(a) for a in ("mawk", "gawk")] if args.reader == "awk" else [None]

    # The documents show the r = 0 row as x86-64 prints it; elsewhere the
    # processor's own NaN stands in for it.
    program = os.path.abspath(args.program)
    row0 = subprocess.run([program], capture_output=True, text=True).stdout.split("\n")[0]

    work = tempfile.mkdtemp(prefix="examples_%s." % args.reader, dir=args.work)
    count = runs = failures = 0
    for document in args.documents:
        for command, lines in examples(document):
            if reader(command) != args.reader:
                continue
            count += 1
            want = trim([l.rstrip() for l in lines])
            want = [row0 if l == "\t0\t-nan" else l for l in want]
            for awk in awks:
                for locale_name, locale_env in environments:
                    # The programs the example calls, by a PATH entry
                    # relative to its directory, so that a build directory
                    # whose path holds ":" does not split it.
                    cwd = tempfile.mkdtemp(dir=work)
                    os.mkdir(os.path.join(cwd, ".bin"))
                    os.symlink(program, os.path.join(cwd, ".bin", "lj_table"))
                    if awk:
                        os.symlink(awk, os.path.join(cwd, ".bin", "awk"))
                    if args.python:
                        os.symlink(os.path.abspath(args.python), os.path.join(cwd, ".bin", "python3"))
                    env = dict(os.environ, **locale_env)
                    env["PATH"] = ".bin" + os.pathsep + os.environ["PATH"]
                    result = subprocess.run(["/bin/sh", "-c", command], cwd=cwd, env=env,
                                            capture_output=True, text=True)
                    runs += 1
                    out = result.stdout
                    if out.startswith("\f"):  # the dumb terminal's form feed, which no terminal shows
                        out = out[1:]
                    got = trim([l.rstrip() for l in out.split("\n")])
                    if got != want or result.stderr or result.returncode != 0:
                        failures += 1
                        where = os.path.basename(document)
                        if awk:
                            where += ", with " + os.path.basename(awk)
                        print("%s%s: $ %s\n  exit status %d"
                              % (where, locale_name, command, result.returncode))
                        if result.stderr:
                            print("  standard error:\n    " + result.stderr.replace("\n", "\n    "))
                        if got != want:
                            print("  shown:\n    " + "\n    ".join(want))
                            print("  printed:\n    " + "\n    ".join(got))
    shutil.rmtree(work)
    if count == 0:
        sys.exit("no %s examples in %s" % (args.reader, " ".join(args.documents)))
    print("%d %s examples in %d runs, %d failed" % (count, args.reader, runs, failures))
    sys.exit(1 if failures else 0)


def manual_in_readme(readme, manual):
    in_readme = examples(readme)
    failures = 0
    for command, lines in examples(manual):
        if (command, lines) not in in_readme:
            print("a manual page example not in the README, or shown otherwise there:\n  $ %s"
                  % command)
            failures += 1
    print("the manual page's examples are the README's" if not failures else "%d differ" % failures)
    sys.exit(1 if failures else 0)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--reader", choices=READERS + ("shell",))
    parser.add_argument("--program")
    parser.add_argument("--python", help="the python3 the examples call (default: from PATH)")
    parser.add_argument("--require", action="store_true",
                        help="fail, rather than skip, when the reader or the locale is missing")
    parser.add_argument("--work")
    parser.add_argument("--manual-in-readme", action="store_true")
    parser.add_argument("documents", nargs="+")
    args = parser.parse_args()
    if args.manual_in_readme:
        manual_in_readme(*args.documents)
    elif args.reader and args.program and args.work:
        run_examples(args)
    else:
        parser.error("give --reader, --program and --work, or --manual-in-readme")


if __name__ == "__main__":
    main()
