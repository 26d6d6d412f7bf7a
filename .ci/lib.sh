# SPDX-License-Identifier: MIT
# What CI's jobs and steps share, defined once, besides what they share
# with tools/make-release and bench/run (tools/lib.sh); sourced (by bash)
# from the top of the source tree. A job run by CTest (.ci/CMakeLists.txt,
# through .ci/job) has a scratch folder of its own in LJ_TABLE_CI_WORK,
# and what several jobs share in LJ_TABLE_CI_SHARED.
# shellcheck shell=bash disable=SC2034 # its variables are for the scripts that source it
# shellcheck source=tools/lib.sh
. tools/lib.sh

# What CI asks of every build but the README's: warnings are errors, and
# a missing test tool stops configure rather than skipping its tests.
strict=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DLJ_TABLE_REQUIRE_TEST_TOOLS=ON)

# The upstream version of the tree's own files.
upstream=$(upstream_version < CMakeLists.txt)

shared=${LJ_TABLE_CI_SHARED:-}
work=${LJ_TABLE_CI_WORK:-}

# A job started by hand, rather than by CTest, works in a scratch folder
# of its own, which it keeps for whoever started it to read.
# (A job is known by its name: it has left the folder that a relative $0
# is relative to, for the top of the tree, before it sources this file.)
if [ -z "$work" ] && [ -f ".ci/jobs/${0##*/}" ]; then
  work=$(mktemp -d "${TMPDIR:-/tmp}/lj_table-ci-${0##*/}.XXXXXX")
  echo "== working in $work, which is kept" >&2
fi
# A copy of the tree as it is, with what is not yet committed, in DEST:
# every file that git tracks or would add, for a job that changes its
# source or builds what another job changes.
copy_tree() { # DEST
  mkdir "$1"
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [ ! -e "$file" ] || printf '%s\0' "$file"; done |
    tar --null -T - -cf - | tar -xf - -C "$1"
}
# The jobs that need what the job setup:shared makes for them (the
# README's commands, the source tarballs) refuse without it.
needs_shared() {
  [ -n "$shared" ] || fail "$0 needs what CTest's setup:shared makes for the jobs: run it as .ci/run JOB"
}

# wine's server and its system processes, started here with nowhere to
# write and kept until the job ends. Started by a test's first program
# instead, they would start with that test's standard streams, and each
# program would wait a second for them; the job's prefix is its own
# (.ci/job), and so is the server.
start_wine() {
  wineserver -p
  trap 'wineserver -k 2> /dev/null || true' EXIT
  WINEDEBUG=-all WINEDLLOVERRIDES=winewayland.drv,winex11.drv=d timeout 5m wine cmd /c exit \
    < /dev/null > /dev/null 2>&1 || fail "wine does not start"
}

# COMMAND... with its output in LOG, whose last lines are shown if it
# fails; else how long it took.
logged() { # LOG COMMAND...
  local log=$1 start=$SECONDS command
  shift
  if ! "$@" > "$log" 2>&1; then
    tail -n 60 "$log"
    fail "$* (log: $log)"
  fi
  command="$*"
  echo "($((SECONDS - start)) s: ${command:0:100})"
}

# ctest_records sets the options with which ctest records each test's
# result for .ci/ctest-results, in $records: JUnit in the build directory
# from CMake 3.21 on, CTest's own Test.xml (-T Test) before; and in
# $records_args the same as one word, for make's ARGS, through which
# dh_auto_test's ctest takes them (its build directory's path holds no
# blank).
ctest_records() {
  local version
  version=$(cmake -E capabilities | python3 -c 'import json, sys; v = json.load(sys.stdin)["version"]; print(v["major"] * 100 + v["minor"])')
  if ((version >= 321)); then
    records=(--output-junit ctest-results.xml)
  else
    records=(-T Test)
  fi
  records_args="${records[*]}"
}

# Configures BUILD_DIR from CMAKE_ARGUMENTS with CI's strict options,
# builds it, runs its suite with every test's result recorded, and checks
# the records with suite_passed, given --every-test (its --only-these) and
# the patterns of --skips. The arguments name the source (-S SOURCE) or a
# preset (--preset NAME); with --presets, that preset's build and test
# presets build and test it, in the folder it names, BUILD_DIR. --config
# picks a configuration of a multi-configuration build; --exclude-label,
# the tests without that label alone (once: for a job's second build with
# a compiler, the tests that depend on the build); --under, a command that the
# suite runs under (faketime, say). The output goes to BUILD_DIR.log; how
# it went, to standard output.
suite() { # [--presets] [--config NAME] [--exclude-label LABEL] [--every-test] [--skips PATTERN]... BUILD_DIR CMAKE_ARGUMENT... [--under COMMAND...]
  local config="" label=() only=() skips=() build arguments=() under=() presets=false preset=""
  while [[ $1 == --* ]]; do
    case $1 in
      --presets) presets=true; shift ;;
      --exclude-label) label=(-LE "$2"); shift 2 ;;
      --config) config=$2; shift 2 ;;
      --every-test) only=(--only-these); shift ;;
      --skips) skips+=("$2"); shift 2 ;;
      *) fail "suite: no option $1" ;;
    esac
  done
  build=$1
  shift
  while (($#)) && [ "$1" != --under ]; do
    [ "$1" != --preset ] || preset=$2
    arguments+=("$1")
    shift
  done
  [ "${1:-}" != --under ] || under=("${@:2}")
  ctest_records
  local configure=(cmake -B "$build") make=(cmake --build "$build" ${config:+--config "$config"})
  local test=(ctest --output-on-failure --no-tests=error ${config:+-C "$config"}) test_dir=$build
  if $presets; then
    configure=(cmake) make=(cmake --build --preset "$preset") test=(ctest --preset "$preset") test_dir=.
  fi
  mkdir -p "$(dirname "$build")"
  { "${configure[@]}" "${arguments[@]}" "${strict[@]}" && "${make[@]}"; } > "$build.log" 2>&1 ||
    { tail -n 60 "$build.log"; fail "$build does not configure and build (log: $build.log)"; }
  if ! (cd "$test_dir" && "${under[@]}" "${test[@]}" "${label[@]}" "${records[@]}") >> "$build.log" 2>&1; then
    tail -n 30 "$build.log"
    .ci/ctest-results --why "$build" || true
    fail "the suite fails in $build (log: $build.log)"
  fi
  ctest_config=$config ctest_labels="${label[*]}" suite_passed "${only[@]}" "$build" "${skips[@]}"
}

# The ctest run recorded in BUILD_DIR passed every test but those that
# configure listed as skipped (labelled skipped-at-configure: a cross
# build's sanitizer run, a compiler's option that another compiler lacks,
# or, without LJ_TABLE_REQUIRE_TEST_TOOLS, a missing tool), and but those
# that match the extended regular expressions given, which must skip
# themselves when they run; no other test may skip itself for want of
# something the machine lacks. With --only-these, for the build where
# every test applies (g++ on this machine, every tool there), no test may
# skip but those given. Every test that ctest lists has its record: none
# left unstarted. A multi-configuration build names its configuration in
# ctest_config, and a run of some labels the options in ctest_labels. The
# results are ctest's own records ($records), read by .ci/ctest-results.
suite_passed() { # [--only-these] BUILD_DIR [PATTERN...]
  local build results listed="" test pattern allowed any_listed=true total passed skipped unrun
  if [ "$1" = --only-these ]; then
    any_listed=false
    shift
  fi
  build=$1
  shift
  results=$(.ci/ctest-results "$build") || fail "no results of a ctest run in $build"
  total=$(grep -c . <<< "$results" || true)
  passed=$(grep -c '^passed' <<< "$results" || true)
  skipped=$(sed -n 's/^skipped\t//p' <<< "$results")
  ((total > 0)) || fail "the ctest run in $build ran no test"
  unrun=$(.ci/ctest-results --unrun "$build") || fail "ctest cannot list the tests of $build"
  [ -z "$unrun" ] || fail "ctest listed these tests in $build and never ran them: $(tr '\n' ' ' <<< "$unrun")"
  if grep -q '^failed' <<< "$results"; then
    .ci/ctest-results --why "$build" >&2
    fail "tests failed in $build: $(sed -n 's/^failed\t//p' <<< "$results" | tr '\n' ' ')"
  fi
  if $any_listed; then
    listed=$(.ci/ctest-results --configure-skips "$build") || fail "ctest cannot list the tests of $build"
  fi
  for pattern in "$@"; do
    grep -Eqx -- "$pattern" <<< "$skipped" || fail "$pattern is not reported skipped in $build"
  done
  while read -r test; do
    [ -n "$test" ] || continue
    allowed=false
    if [ -n "$listed" ] && grep -Fqx -- "$test" <<< "$listed"; then
      allowed=true
    fi
    for pattern in "$@"; do
      if grep -Eqx -- "$pattern" <<< "$test"; then
        allowed=true
      fi
    done
    if ! $allowed; then
      .ci/ctest-results --output "$test" "$build" | tail -n 5 >&2
      if $any_listed; then
        fail "$test skipped itself when it ran"
      else
        fail "$test was skipped, in a build where every test applies"
      fi
    fi
  done <<< "$skipped"
  echo "$build: $passed of $total tests passed, $(grep -c . <<< "$skipped" || true) skipped as configure" \
    "listed them or as they must be here"
}
