#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""What the documents say of the project matches the project itself, for the
facts that have a home elsewhere and are repeated in words:

- every path of the repository that README.md, CONTRIBUTING.md or the
  manual page names is there (those under debian/ only where debian/ is:
  the source tarball leaves it out);
- the architectures, whose home is CMakePresets.json (as
  tools/architectures reads it): the manual page's list of those that
  print nan, with i386 and this machine's amd64 beside it, and
  CONTRIBUTING.md's count and list of those the program is proven on;
- the architectures without a release archive, those whose preset links
  dynamically: CONTRIBUTING.md names each, and no other;
- the CI jobs, whose home is .ci/run: CONTRIBUTING.md's table of jobs
  names each job or its family, and nothing else.

Usage: documents.py SOURCE_DIR MANUAL_PAGE
"""

import os
import re
import subprocess
import sys

NUMBERS = ("zero one two three four five six seven eight nine ten eleven twelve thirteen "
           "fourteen fifteen sixteen seventeen eighteen nineteen twenty").split()
# A path of the repository: below one of its folders, or one of its top files.
FOLDERS = ("src", "tests", "docs", "bench", "debian", "cmake", "tools", ".ci")
PATH = re.compile(r"(?<![\w./~$-])((?:%s)/[\w.+/-]*[\w+]|CMakeLists\.txt|CMakePresets\.json|NEWS|LICENSE"
                  r"|README\.md|CONTRIBUTING\.md)(?![\w/-])" % "|".join(re.escape(f) for f in FOLDERS))

failures = []


def check(ok, message):
    if not ok:
        failures.append(message)


def words_list(text):
    """The names of a list written as prose: "a, b and the ports c and d"."""
    text = re.sub(r"\band the ports\b|\bthe ports\b|\band\b", ",", text)
    return [w for w in re.split(r"[,\s.]+", text) if w]


def paths(source, documents):
    has_debian = os.path.isdir(os.path.join(source, "debian"))
    for name, text in documents.items():
        for path in sorted(set(PATH.findall(text))):
            if re.search(r"/[A-Z]+(\.|$|/)|\*", path):  # a pattern such as .ci/jobs/NAME
                continue
            if path.startswith("debian/") and not has_debian:
                continue
            check(os.path.exists(os.path.join(source, path)), "%s names %s, which is not there" % (name, path))


def architectures(source, manual, contributing):
    tool = os.path.join(source, "tools", "architectures")
    cross = subprocess.run([sys.executable, tool], check=True, capture_output=True, text=True).stdout.split()
    static = subprocess.run([sys.executable, tool, "--static"], check=True, capture_output=True,
                            text=True).stdout.split()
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
        check(found.group(1) == NUMBERS[len(proven)],
              "CONTRIBUTING.md counts %s architectures, not %s" % (found.group(1), NUMBERS[len(proven)]))

    without = sorted(set(re.findall(r"\bno\s+(\w+)\s+archive\b", contributing)))
    dynamic = sorted(set(cross) - set(static))
    check(without == dynamic, "CONTRIBUTING.md says %s have no archive; the presets linked dynamically are %s"
          % (without, dynamic))


def jobs(source, contributing):
    listed = subprocess.run(["bash", os.path.join(source, ".ci", "run"), "--list"], check=True,
                            capture_output=True, text=True, timeout=60).stdout
    names = [line.split()[0] for line in listed.splitlines() if line and not line.startswith("(")]
    table = [line for line in contributing.splitlines() if re.match(r"\| `", line)]
    check(table, "CONTRIBUTING.md has no table of jobs")
    entries = [name for line in table for name in re.findall(r"`([^`]+)`", line.split("|")[1])]

    def covers(entry, job):
        # cross:ARCH stands for every cross: job, debian:SUITE for every debian: one.
        if re.search(r":[A-Z]+$", entry):
            return job.startswith(entry.split(":")[0] + ":")
        return job == entry

    for job in names:
        check(any(covers(e, job) for e in entries), "CONTRIBUTING.md's table of jobs leaves out %s" % job)
    for entry in entries:
        check(any(covers(entry, job) for job in names), "CONTRIBUTING.md's table names %s, no job of .ci/run" % entry)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().split("\n\n")[-1])
    source, manual_page = sys.argv[1:]
    read = lambda path: open(path, encoding="utf-8").read()
    contributing = read(os.path.join(source, "CONTRIBUTING.md"))
    manual = read(manual_page)
    documents = {"README.md": read(os.path.join(source, "README.md")), "CONTRIBUTING.md": contributing,
                 "the manual page": manual}
    paths(source, documents)
    architectures(source, manual, contributing)
    jobs(source, contributing)
    for failure in failures:
        print("FAIL: " + failure)
    if not failures:
        print("the documents' paths, architectures and jobs are the project's")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
