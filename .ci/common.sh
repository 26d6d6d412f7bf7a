# SPDX-License-Identifier: MIT
# What the CI jobs and the steps they run share, defined once; sourced by
# each of them (bash) from the top of the source tree. .ci/run hands on
# its shared folder in LJ_TABLE_CI_SHARED and a scratch folder of the
# job's own in LJ_TABLE_CI_WORK.
# shellcheck shell=bash disable=SC2034 # its variables are for the scripts that source it

# What CI asks of every build but the README's: warnings are errors, and
# a missing test tool stops configure rather than skipping its tests.
strict=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DLJ_TABLE_REQUIRE_TEST_TOOLS=ON)

shared=${LJ_TABLE_CI_SHARED:-}
work=${LJ_TABLE_CI_WORK:-}

fail() { echo "FAIL: $*" >&2; exit 1; }

# COMMAND... with its output in LOG, whose last lines are shown if it fails.
logged() { # LOG COMMAND...
  local log=$1
  shift
  if ! "$@" > "$log" 2>&1; then
    tail -n 60 "$log"
    fail "$* (log: $log)"
  fi
}

# A ctest log in which every test listed ran and passed: none failed and
# none was skipped, and its summary is there to say so.
all_tests_passed() { # LOG
  local total passed
  total=$(sed -n 's/^100% tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' "$1")
  [ -n "$total" ] || fail "no test summary of a run with every test passed in $1"
  passed=$(grep -cE 'Test +#[0-9]+: .* Passed +[0-9.]+ sec$' "$1" || true)
  [ "$passed" = "$total" ] || { grep -A 40 'did not run' "$1" >&2; fail "$((total - passed)) of $total tests did not run"; }
  echo "all $total tests ran and passed"
}

# A ctest log in which the tests matching the extended regular
# expressions given, and no others, are reported skipped.
only_skipped() { # LOG PATTERN...
  local log=$1 pattern
  shift
  for pattern in "$@"; do
    grep -Eq "Test +#[0-9]+: $pattern( .*)? \.+\**Skipped +[0-9.]+ sec$" "$log" || fail "no test $pattern is reported skipped in $log"
  done
  [ "$(grep -cE 'Test +#[0-9]+: .*Skipped +[0-9.]+ sec$' "$log" || true)" = $# ] || { grep -E 'Skipped' "$log" >&2; fail "other tests are skipped too"; }
  echo "skipped, as they must be: $*"
}
