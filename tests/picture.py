#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The README's command that draws the picture, run as a user copies it:
in the source tree right after the quick start's build, before anything
is installed. It must draw a PNG without a word on standard error, and
leave the tree clean: what it writes lies where .gitignore keeps git from
seeing it. The command that docs/potential.gp gives for redrawing the
committed picture, into docs/, must run from that build too.

The tree here holds what the commands read, docs/potential.gp, and the
program where the quick start's build puts it (through EMULATOR, when
given). First on PATH come GNUPLOT and an lj_table that fails, since
nothing on PATH is lj_table until it is installed. gnuplot runs with a
home of its own, as the examples' tools do, so that no user's ~/.gnuplot
changes the picture.

Usage: picture.py SOURCE_DIR GNUPLOT PROGRAM [EMULATOR...]
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
from fnmatch import fnmatch

sys.dont_write_bytecode = True  # the import below leaves the source tree as it is
from examples import put_program, tools_environment  # noqa: E402

PNG = b"\x89PNG\r\n\x1a\n"

failures = []


def check(ok, message):
    if not ok:
        failures.append(message)


def ignored(path, rules):
    """Whether a rule of .gitignore keeps git from seeing PATH, a file's path
    in the tree. A rule that ends in "/" names a folder on the way to the
    file, any other the file itself. A rule with a "/" before its end is
    taken from the top of the tree, one without at any depth."""
    parts = path.split("/")
    for rule in rules:
        pattern = rule.rstrip("/")
        anchored = "/" in pattern
        pattern = pattern.lstrip("/")
        if rule.endswith("/"):
            names = ["/".join(parts[:i]) for i in range(1, len(parts))] if anchored else parts[:-1]
        else:
            names = [path] if anchored else parts[-1:]
        if any(fnmatch(name, pattern) for name in names):
            return True
    return False


def files(tree):
    return {os.path.relpath(os.path.join(d, f), tree) for d, _, names in os.walk(tree) for f in names}


def run(command, tree, env, what):
    """The files COMMAND writes in TREE."""
    before = files(tree)
    try:
        result = subprocess.run(["/bin/sh", "-c", command], cwd=tree, env=env,
                                capture_output=True, timeout=120)
    except subprocess.TimeoutExpired:
        check(False, "%s does not end in 120 s: %s" % (what, command))
        return []
    check(result.returncode == 0, "%s exits with status %d: %s" % (what, result.returncode, command))
    check(not result.stderr, "%s writes to standard error: %s\n  %s"
          % (what, command, result.stderr.decode(errors="replace").replace("\n", "\n  ")))
    written = sorted(files(tree) - before)
    for path in written:
        with open(os.path.join(tree, path), "rb") as f:
            check(f.read(len(PNG)) == PNG, "%s writes %s, which is no PNG: %s" % (what, path, command))
    return written


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__.strip().split("\n\n")[-1])
    source, gnuplot = sys.argv[1:3]
    command_line = sys.argv[4:] + [os.path.abspath(sys.argv[3])]
    read = lambda *path: open(os.path.join(source, *path), encoding="utf-8").read()
    readme = read("README.md")
    build = re.search(r"^    cmake -S \. -B (\S+)", readme, re.M)
    picture = re.search(r"The picture at the top is drawn .*?\n\n    (\S[^\n]*)\n", readme, re.S)
    redraw = re.search(r"^# Redraw with: +(\S.*)$", read("docs", "potential.gp"), re.M)
    if not (build and picture and redraw):
        sys.exit("the README has no quick start's build directory (cmake -S . -B DIR) or no command "
                 "after 'The picture at the top is drawn', or docs/potential.gp no 'Redraw with:'")
    build = build.group(1)
    rules = [line for line in read(".gitignore").splitlines() if line and not line.startswith("#")]

    work = tempfile.mkdtemp(prefix="picture.", dir=os.getcwd())
    tree = os.path.join(work, "tree")
    os.makedirs(os.path.join(tree, "docs"))
    os.makedirs(os.path.join(tree, build))
    shutil.copy(os.path.join(source, "docs", "potential.gp"), os.path.join(tree, "docs"))
    put_program(os.path.join(tree, build, "lj_table"), command_line)
    # PATH's entry for them is relative to the tree, which a ":" in the
    # build directory's path cannot split.
    os.mkdir(os.path.join(work, "bin"))
    os.symlink(os.path.abspath(gnuplot), os.path.join(work, "bin", "gnuplot"))
    with open(os.path.join(work, "bin", "lj_table"), "w") as script:
        script.write("#!/bin/sh\necho 'lj_table by name: not on PATH before it is installed' >&2\nexit 127\n")
    os.chmod(os.path.join(work, "bin", "lj_table"), 0o755)
    home = os.path.join(work, "home")
    os.mkdir(home)
    env = tools_environment(os.environ, home)
    env["PATH"] = os.path.join("..", "bin") + os.pathsep + os.environ["PATH"]

    written = run(picture.group(1), tree, env, "the README's command for the picture")
    check(written, "the README's command for the picture writes no file: %s" % picture.group(1))
    for path in written:
        check(ignored(path, rules), "the README's command for the picture writes %s, which git sees "
              "(.gitignore does not ignore it): %s" % (path, picture.group(1)))
    written = run(redraw.group(1), tree, env, "docs/potential.gp's command for redrawing the picture")
    check(written == ["docs/potential.png"], "docs/potential.gp's command for redrawing the picture "
          "writes %s, not docs/potential.png: %s" % (" ".join(written) or "nothing", redraw.group(1)))
    shutil.rmtree(work)

    for failure in failures:
        print("FAIL: " + failure)
    if not failures:
        print("the README's command draws the picture where git does not see it; "
              "docs/potential.gp's redraws it from the quick start's %s" % build)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
