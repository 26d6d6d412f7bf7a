#!/bin/sh
# SPDX-License-Identifier: MIT
# A build that gives up binary64 arithmetic must stop at the source's own
# refusal. The compiler's messages stay out of this test's output, where a
# build log would show them as errors of the build; they are shown only
# when the compiler does something else.
#   usage: refuses.sh COMPILER_COMMAND... (ending with the flags and the source)
out=$("$@" 2>&1) && { echo "FAIL: the compiler accepts $*"; exit 1; }
if printf '%s\n' "$out" | grep -Eq 'lj_table (must not be built with|needs binary64)'; then
  echo "the source refuses the build"
else
  printf 'FAIL: the compiler fails without the refusal:\n%s\n' "$out"
  exit 1
fi
