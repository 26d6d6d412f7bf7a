# SPDX-License-Identifier: MIT
# What the CI jobs and the steps they run share, defined once; sourced by
# each of them (bash) from the top of the source tree. .ci/run hands on
# its shared folder in LJ_TABLE_CI_SHARED and a scratch folder of the
# job's own in LJ_TABLE_CI_WORK.
# shellcheck shell=bash disable=SC2034 # its variables are for the scripts that source it

# What CI asks of every build but the README's: warnings are errors, and
# a missing test tool stops configure rather than skipping its tests.
strict=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DLJ_TABLE_REQUIRE_TEST_TOOLS=ON)

# The upstream version, as project() names it and the release files carry it.
upstream=$(sed -n 's/^project(lj_table VERSION \([^ ]*\).*/\1/p' CMakeLists.txt)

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

# A ctest run in BUILD_DIR, its output in LOG, in which every test passed
# but those that configure listed as skipped (labelled
# skipped-at-configure: a cross build's sanitizer run, a compiler's option
# that another compiler lacks, or, without LJ_TABLE_REQUIRE_TEST_TOOLS, a
# missing tool), and but those that match the extended regular expressions
# given, which must skip themselves when they run; no other test may skip
# itself for want of something the machine lacks. With --only-these, for
# the build where every test applies (g++ on this machine, every tool
# there), no test may skip but those given. A multi-configuration build
# names its configuration in ctest_config.
suite_passed() { # [--only-these] BUILD_DIR LOG [PATTERN...]
  local build log total passed listed="" test pattern allowed any_listed=true
  if [ "$1" = --only-these ]; then
    any_listed=false
    shift
  fi
  build=$1 log=$2
  shift 2
  total=$(sed -n 's/^100% tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' "$log")
  [ -n "$total" ] || fail "no test summary of a run with every test passed in $log"
  passed=$(grep -cE 'Test +#[0-9]+: .* Passed +[0-9.]+ sec$' "$log" || true)
  # The tests' own output, which listing them would overwrite.
  cp "$build/Testing/Temporary/LastTest.log" "$log.output"
  if $any_listed; then
    listed=$(cd "$build" && ctest -N -L skipped-at-configure ${ctest_config:+-C "$ctest_config"} |
             sed -n 's/^ *Test *#[0-9]*: //p')
  fi
  { grep -E 'Test +#[0-9]+: .*Skipped +[0-9.]+ sec$' "$log" || true; } |
    sed -E 's/.*Test +#[0-9]+: ([^ ]+).*/\1/' | sort > "$log.skipped"
  [ "$((passed + $(wc -l < "$log.skipped")))" = "$total" ] ||
    fail "$passed passed and $(wc -l < "$log.skipped") skipped of $total tests in $log"
  for pattern in "$@"; do
    grep -Eqx -- "$pattern" "$log.skipped" || fail "$pattern is not reported skipped in $log"
  done
  while read -r test; do
    allowed=false
    if [ -n "$listed" ] && grep -Fqx -- "$test" <<< "$listed"; then
      allowed=true
    fi
    for pattern in "$@"; do
      if grep -Eqx -- "$pattern" <<< "$test"; then
        allowed=true
      fi
    done
    if ! $allowed && $any_listed; then
      fail "$test skipped itself when it ran (its reason is in $log.output)"
    elif ! $allowed; then
      fail "$test was skipped, in a build where every test applies (its reason is in $log.output)"
    fi
  done < "$log.skipped"
  echo "$passed of $total tests passed, $(wc -l < "$log.skipped") skipped as configure listed them" \
    "or as they must be here"
}
