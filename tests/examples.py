#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs every example in the README and the manual page, as they stand.

An example is a command after "$ " followed by the lines it prints: in the
README inside ```console blocks, in the manual page inside .EX/.EE. Each
one is run by /bin/sh with the built lj_table first on PATH, in an empty
directory, and must print exactly the lines shown (trailing blanks and
blank lines at either end aside, which neither document can show) and
nothing on standard error. Commands
that call awk run under every awk there is, mawk and gawk, since Debian
may make either the awk. Every example of the manual page must also stand
in the README, word for word.

Usage: examples.py LJ_TABLE README MANUAL_PAGE
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

ROFF_ESCAPES = {r"\-": "-", r"\(aq": "'", r"\(dq": '"', r"\e": "\\", r"\&": ""}


def examples(blocks):
    """(command, expected lines) for each "$ " line of each block."""
    found = []
    for block in blocks:
        current = None
        for line in block:
            if line.startswith("$ "):
                current = (line[2:], [])
                found.append(current)
            elif current is None:
                sys.exit("a block shows output before any command: %r" % line)
            else:
                current[1].append(line)
    return found


def readme_blocks(path):
    blocks, block = [], None
    for line in open(path, encoding="utf-8").read().split("\n"):
        if block is None and line == "```console":
            block = []
        elif block is not None and line == "```":
            blocks.append(block)
            block = None
        elif block is not None:
            block.append(line)
    return blocks


def unescape_roff(line, path):
    if re.search(r"\\(?!-|\(aq|\(dq|e|&)", line):
        sys.exit("%s: an escape the examples test does not know in %r" % (path, line))
    return re.sub(r"\\-|\\\(aq|\\\(dq|\\e|\\&", lambda m: ROFF_ESCAPES[m.group(0)], line)


def manual_blocks(path):
    blocks, block = [], None
    for line in open(path, encoding="utf-8").read().split("\n"):
        if line == ".EX":
            block = []
        elif line == ".EE":
            blocks.append(block)
            block = None
        elif block is not None:
            block.append(unescape_roff(line, path))
    return blocks


def trim(lines):
    while lines and lines[0] == "":
        lines = lines[1:]
    while lines and lines[-1] == "":
        lines = lines[:-1]
    return lines


def awks():
    """Directories that make "awk" each of the awks installed."""
    dirs = []
    for name in ("mawk", "gawk"):
        program = shutil.which(name)
        if program is None:
            sys.exit("%s is missing (Debian package %s): the awk examples must hold under both"
                     % (name, name))
        d = tempfile.mkdtemp()
        os.symlink(program, os.path.join(d, "awk"))
        dirs.append((name, d))
    return dirs


def main():
    lj_table, readme, manual = sys.argv[1:4]
    program_dir = os.path.dirname(os.path.abspath(lj_table))
    # The documents show the r = 0 row as x86-64 prints it; elsewhere the
    # processor's own NaN stands in for it.
    row0 = subprocess.run([lj_table], capture_output=True, text=True).stdout.split("\n")[0]

    readme_examples = examples(readme_blocks(readme))
    manual_examples = examples(manual_blocks(manual))
    if not readme_examples or not manual_examples:
        sys.exit("no examples found: README %d, manual page %d"
                 % (len(readme_examples), len(manual_examples)))

    failures = 0
    for command, lines in manual_examples:
        if (command, lines) not in readme_examples:
            print("manual page example not in the README, or shown otherwise there:\n  $ %s"
                  % command)
            failures += 1

    awk_dirs = awks()
    runs = 0
    for source, found in (("README", readme_examples), ("manual page", manual_examples)):
        for command, lines in found:
            want = trim([l.rstrip() for l in lines])
            want = [row0 if l == "\t0\t-nan" else l for l in want]
            variants = awk_dirs if re.search(r"\bawk\b", command) else [("", None)]
            for awk_name, awk_dir in variants:
                path = os.pathsep.join(filter(None, [awk_dir, program_dir, os.environ["PATH"]]))
                with tempfile.TemporaryDirectory() as cwd:
                    result = subprocess.run(["/bin/sh", "-c", command], cwd=cwd,
                                            env=dict(os.environ, PATH=path),
                                            capture_output=True, text=True)
                runs += 1
                out = result.stdout
                if out.startswith("\f"):  # the dumb terminal's form feed, which no terminal shows
                    out = out[1:]
                got = trim([l.rstrip() for l in out.split("\n")])
                where = "%s%s" % (source, ", with " + awk_name if awk_name else "")
                if got != want or result.stderr or result.returncode != 0:
                    failures += 1
                    print("%s: $ %s\n  exit status %d" % (where, command, result.returncode))
                    if result.stderr:
                        print("  standard error:\n    " + result.stderr.replace("\n", "\n    "))
                    if got != want:
                        print("  shown:\n    " + "\n    ".join(want))
                        print("  printed:\n    " + "\n    ".join(got))
    for _, d in awk_dirs:
        shutil.rmtree(d)
    print("%d examples (README %d, manual page %d) in %d runs, %d failed"
          % (len(readme_examples) + len(manual_examples), len(readme_examples),
             len(manual_examples), runs, failures))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
