#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs the examples of the documents, as they stand.

An example is a command after "$ " (continued on the next lines while a
line ends with a backslash, as the shell continues it) followed by the
lines it prints: in Markdown inside ```console blocks, in the manual page
(its roff source, gzipped or not) inside .EX/.EE; one that an earlier
document shows word for word is run there alone. Each one is run by
/bin/sh in an empty directory below WORK, with lj_table (through EMULATOR,
when given) and the reader's tools first on PATH, and must print exactly
the lines shown (trailing blanks and blank lines at either end aside,
which no document can show) and nothing on standard error. The tools
run with a home of their own, an empty folder, so that no user's settings
(~/.gnuplot among them) change what they print; a python3 still finds the
packages that pip install --user put in the user's own home. Every example
runs in the environment it is given and again with LC_ALL=de_DE.UTF-8, a
locale whose decimal sign is a comma; --locale runs it in one of the two
alone, so that the build can make each its own test. --locales tells
whether the decimal-comma locale is here, as the build reads it at
configure.

The examples are taken one kind of reader at a time: awk, gnuplot, numpy,
pandas, datamash, or shell for the rest. TOOLS below says which programs
each reader's examples call and which Debian package brings each; this is
the one place that says so, and --tools tells it for this machine, as the
build reads it at configure. A run takes the tools --tools printed (TOOL,
in its order) or else finds them itself. When one is missing, the run is
skipped with exit status 77 and the reason; with --require it fails
instead. A missing decimal-comma locale is taken alike: a run with
--locale decimal-comma is skipped, and a run in both locales runs in the
environment given alone, saying so; with --require, either fails.

Usage: examples.py --tools [--python PYTHON]
         (for each reader, a line of tab-separated fields: the reader,
         "found" and the path of each tool, or "missing", what is missing
         and the Debian packages that bring it)
       examples.py --locales
         (a line of tab-separated fields: "decimal-comma", then "found" and
         the locale, or "missing", what is missing and the Debian package
         that brings it)
       examples.py --reader READER --program LJ_TABLE [--emulator=WORD...]
                   [--tool=PATH...] [--python PYTHON] [--locale given|decimal-comma]
                   [--require] --work DIR DOCUMENT...
         (EMULATOR: the command, a word an option, that runs LJ_TABLE;
         without --locale, the examples run in both locales)
       examples.py --manual-in-readme README MANUAL_PAGE
         (every example of the manual page stands in the README, word for word)
"""

import argparse
import collections
import gzip
import itertools
import os
import re
import shlex
import shutil
import site
import subprocess
import sys
import tempfile

ROFF_ESCAPES = {r"\-": "-", r"\(aq": "'", r"\(dq": '"', r"\e": "\\", r"\&": ""}
DECIMAL_COMMA_LOCALE = "de_DE.UTF-8"
DECIMAL_COMMA_PACKAGE = "locales-all"
SKIPPED = 77

# A program an example calls: by the name it calls it (COMMAND), the
# program found on PATH for it, and the Debian package that brings it; a
# python3 must also import the module IMPORTS.
Tool = collections.namedtuple("Tool", "command program package imports", defaults=[None])

# What each kind of reader's examples call, in the order a command is
# matched against them (a command is the first reader it names), shell
# last. The awk examples run under every awk Debian has, mawk and gawk,
# since either may be the awk. numpy and pandas are those of the first
# python3 on PATH that has them: a python3 of pyenv, conda or a virtual
# environment may stand ahead of Debian's without them.
TOOLS = {
    "awk": [Tool("awk", "mawk", "mawk"), Tool("awk", "gawk", "gawk")],
    "gnuplot": [Tool("gnuplot", "gnuplot", "gnuplot-nox")],
    "numpy": [Tool("python3", "python3", "python3-numpy", imports="numpy")],
    "pandas": [Tool("python3", "python3", "python3-pandas", imports="pandas")],
    "datamash": [Tool("datamash", "datamash", "datamash")],
    "shell": [],
}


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
    for name in TOOLS:
        if name == "shell" or re.search(r"\b%s\b" % name, command):
            return name


def trim(lines):
    while lines and lines[0] == "":
        lines = lines[1:]
    while lines and lines[-1] == "":
        lines = lines[:-1]
    return lines


def works(tool, path):
    if not (os.path.isfile(path) and os.access(path, os.X_OK)):
        return False
    if tool.imports:
        # Whether the module is there, found without importing it: pandas
        # alone takes a second to import, and configure asks several times.
        # A folder of its name ahead on the path (a leftover of an
        # uninstall, say) is found too, as a namespace package, which has
        # no file of its own (origin None) and is no numpy or pandas.
        found = ("import importlib.util, sys; where = importlib.util.find_spec(sys.argv[1]); "
                 "sys.exit(where is None or where.origin is None)")
        try:
            return subprocess.run([path, "-c", found, tool.imports], capture_output=True,
                                  timeout=60).returncode == 0
        except subprocess.TimeoutExpired:
            return False
    return True


def find(tool, python):
    """The tool's path here, or None; PYTHON, when given, is the python3."""
    if tool.imports and python:
        candidates = [python]
    elif tool.imports:
        candidates = [os.path.join(d, tool.program) for d in os.get_exec_path()]
    else:
        candidates = [shutil.which(tool.program) or ""]
    return next((os.path.abspath(c) for c in candidates if works(tool, c)), None)


def described(tool, python):
    if not tool.imports:
        return tool.program
    python = "the python3 " + python if python else "a python3 on PATH"
    return "%s that has %s" % (python, tool.imports)


def tools(name, python):
    """The paths of the reader's tools, and the tools that are missing."""
    found = [(tool, find(tool, python)) for tool in TOOLS[name]]
    return [p for _, p in found if p], [t for t, p in found if not p]


def print_tools(python):
    for name in TOOLS:
        paths, absent = tools(name, python)
        if absent:
            print("\t".join([name, "missing",
                             " and ".join(described(t, python) for t in absent),
                             " ".join(t.package for t in absent)]))
        else:
            print("\t".join([name, "found"] + paths))


def given_tools(name, paths, python):
    """The tools given with --tool, or else those found here: a list of
    (tool, path), and why the run cannot be made, or None."""
    if not paths:
        paths, absent = tools(name, python)
        if absent:
            return None, "needs %s, from Debian's %s" % (
                " and ".join(described(t, python) for t in absent),
                " and ".join(t.package for t in absent))
    if len(paths) != len(TOOLS[name]):
        sys.exit("the %s examples call %d tools, not the %d given"
                 % (name, len(TOOLS[name]), len(paths)))
    given = list(zip(TOOLS[name], paths))
    gone = [path for tool, path in given if not works(tool, path)]
    if gone:
        return None, "gone since configure: %s" % " ".join(gone)
    return given, None


def variants(given):
    """Each way to run the examples: one tool for each command, every
    tool of a command in turn."""
    commands = collections.OrderedDict()
    for tool, path in given:
        commands.setdefault(tool.command, []).append(path)
    return [list(zip(commands, choice)) for choice in itertools.product(*commands.values())]


def tools_environment(env, empty_home):
    """ENV for the tools the documents call: their HOME is EMPTY_HOME, an
    empty folder, and XDG_CONFIG_HOME, which may name the user's ~/.config,
    is left out. PYTHONUSERBASE keeps the user site within a python3's
    reach: it names the base that the user's own HOME gives (or
    PYTHONUSERBASE, when set)."""
    env = dict(env, HOME=empty_home, PYTHONUSERBASE=site.getuserbase())
    env.pop("XDG_CONFIG_HOME", None)
    return env


def put_program(path, command_line):
    """PATH runs the program as COMMAND_LINE does: a link to it, or a script
    for a program that runs through an emulator. The emulator runs with
    the user's own HOME and XDG_CONFIG_HOME, as in every other test: wine
    keeps its prefix in the user's home."""
    if len(command_line) == 1:
        os.symlink(command_line[0], path)
        return
    restore = "".join("%s=%s; export %s\n" % (name, shlex.quote(os.environ[name]), name)
                      if name in os.environ else "unset %s\n" % name
                      for name in ("HOME", "XDG_CONFIG_HOME"))
    with open(path, "w") as script:
        script.write('#!/bin/sh\n%sexec %s "$@"\n' % (restore, " ".join(map(shlex.quote, command_line))))
    os.chmod(path, 0o755)


def locale_installed(name):
    found = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    wanted = name.lower().replace("utf-8", "utf8")
    return any(l.lower().replace("utf-8", "utf8") == wanted for l in found)


def print_locales():
    if locale_installed(DECIMAL_COMMA_LOCALE):
        print("\t".join(["decimal-comma", "found", DECIMAL_COMMA_LOCALE]))
    else:
        print("\t".join(["decimal-comma", "missing", "the locale " + DECIMAL_COMMA_LOCALE,
                         DECIMAL_COMMA_PACKAGE]))


def environments(args):
    """(the words for the report, the variables) of each environment the
    examples run in."""
    given = ("", {})
    if args.locale == "given":
        return [given]
    what = "the %s examples%s" % (args.reader, " under " + DECIMAL_COMMA_LOCALE
                                  if args.locale == "decimal-comma" else "")
    if not locale_installed(DECIMAL_COMMA_LOCALE):
        missing = "needs the locale %s, from Debian's %s" % (DECIMAL_COMMA_LOCALE, DECIMAL_COMMA_PACKAGE)
        if args.require:
            sys.exit("%s cannot run: %s" % (what, missing))
        if args.locale == "decimal-comma":
            print("skipped: %s: %s" % (what, missing))
            sys.exit(SKIPPED)
        print("note: %s is not installed (Debian package %s), so the examples run in the "
              "environment given alone" % (DECIMAL_COMMA_LOCALE, DECIMAL_COMMA_PACKAGE))
        return [given]
    comma = (" under " + DECIMAL_COMMA_LOCALE, {"LC_ALL": DECIMAL_COMMA_LOCALE})
    return [comma] if args.locale == "decimal-comma" else [given, comma]


def run_examples(args):
    given, absent = given_tools(args.reader, args.tool, args.python)
    if absent and args.require:
        sys.exit("the %s examples cannot run: %s" % (args.reader, absent))
    if absent:
        print("skipped: the %s examples: %s" % (args.reader, absent))
        sys.exit(SKIPPED)

    where = environments(args)
    ways = variants(given)

    # The documents show the r = 0 row as x86-64 prints it; elsewhere the
    # processor's own NaN stands in for it.
    program = os.path.abspath(args.program)
    command_line = (args.emulator or []) + [program]
    row0 = subprocess.run(command_line, capture_output=True, text=True).stdout.split("\n")[0]

    work = tempfile.mkdtemp(prefix="examples_%s." % args.reader, dir=args.work)
    count = runs = failures = 0
    # An example that stands word for word in an earlier document (the
    # manual page's stand in the README) is run there alone.
    seen = set()
    for document in args.documents:
        for command, lines in examples(document):
            if reader(command) != args.reader or (command, tuple(lines)) in seen:
                continue
            seen.add((command, tuple(lines)))
            count += 1
            want = trim([l.rstrip() for l in lines])
            want = [row0 if l == "\t0\t-nan" else l for l in want]
            for way in ways:
                for locale_name, locale_env in where:
                    # The programs the example calls, by a PATH entry
                    # relative to its directory, so that a build directory
                    # whose path holds ":" does not split it.
                    cwd = tempfile.mkdtemp(dir=work)
                    bin_dir = os.path.join(cwd, ".bin")
                    home = os.path.join(cwd, ".home")
                    os.mkdir(bin_dir)
                    os.mkdir(home)
                    put_program(os.path.join(bin_dir, "lj_table"), command_line)
                    for name, path in way:
                        os.symlink(os.path.abspath(path), os.path.join(bin_dir, name))
                    env = tools_environment(dict(os.environ, **locale_env), home)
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
                        label = os.path.basename(document)
                        if len(ways) > 1:
                            label += ", with " + " and ".join(os.path.basename(p) for _, p in way)
                        print("%s%s: $ %s\n  exit status %d"
                              % (label, locale_name, command, result.returncode))
                        if result.stderr:
                            print("  standard error:\n    " + result.stderr.replace("\n", "\n    "))
                        if got != want:
                            print("  shown:\n    " + "\n    ".join(want))
                            print("  printed:\n    " + "\n    ".join(got))
    shutil.rmtree(work)
    if count == 0:
        sys.exit("no %s examples in %s" % (args.reader, " ".join(args.documents)))
    print("%d %s examples in %d runs, %s, %d failed"
          % (count, args.reader, runs,
             " and ".join(("under " + DECIMAL_COMMA_LOCALE) if name else "in the environment given"
                          for name, _ in where), failures))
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
    parser.add_argument("--tools", action="store_true",
                        help="tell, for each reader, whether its tools are here")
    parser.add_argument("--reader", choices=list(TOOLS))
    parser.add_argument("--program")
    parser.add_argument("--emulator", action="append",
                        help="a word of the command that runs the program (given once for each)")
    parser.add_argument("--tool", action="append",
                        help="the path of one of the reader's tools, as --tools printed them")
    parser.add_argument("--python", help="the python3 the examples call (default: from PATH)")
    parser.add_argument("--locales", action="store_true",
                        help="tell whether the decimal-comma locale is here")
    parser.add_argument("--locale", choices=["given", "decimal-comma"],
                        help="run the examples in the environment given, or under %s, alone "
                             "(default: in both)" % DECIMAL_COMMA_LOCALE)
    parser.add_argument("--require", action="store_true",
                        help="fail, rather than skip, when the reader or the locale is missing")
    parser.add_argument("--work")
    parser.add_argument("--manual-in-readme", action="store_true")
    parser.add_argument("documents", nargs="*")
    args = parser.parse_args()
    if args.tools:
        print_tools(args.python)
    elif args.locales:
        print_locales()
    elif args.manual_in_readme and len(args.documents) == 2:
        manual_in_readme(*args.documents)
    elif args.reader and args.program and args.work and args.documents:
        run_examples(args)
    else:
        parser.error("give --tools, --locales, --reader with --program, --work and the documents, "
                     "or --manual-in-readme with README and MANUAL_PAGE")


if __name__ == "__main__":
    main()
