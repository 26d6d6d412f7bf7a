#!/bin/sh
# SPDX-License-Identifier: MIT
# A build that gives up binary64 arithmetic must stop at the source's own
# refusal. The compiler's messages stay out of this test's output, where a
# build log would show them as errors of the build; they are shown only
# when the compiler does something else. The command ends with the flags
# and the source.
set -eu
# shellcheck source=lib.sh source-path=SCRIPTDIR
. "$(dirname "$0")/lib.sh"
usage 'COMPILER_COMMAND...' "$@"

if out=$("$@" 2>&1); then
  fail "the compiler accepts $*"
fi
if ! printf '%s\n' "$out" | grep -Eq 'lj_table (must not be built with|needs binary64)'; then
  printf '%s\n' "$out" >&2
  fail "the compiler fails without the refusal"
fi
echo "the source refuses the build"
