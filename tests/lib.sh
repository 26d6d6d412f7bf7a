# shellcheck shell=sh
# SPDX-License-Identifier: MIT
# What the test scripts share, sourced after "set -eu" with
#   . "$(dirname "$0")/lib.sh"
# fail and skip end a test as CTest counts it (skip with exit status 77,
# which each test is registered with as SKIP_RETURN_CODE), usage checks
# the arguments against the script's usage line, and scratch_dir gives it
# a directory of its own.
# To look into a failing test, ask for either or both:
#   LJ_TABLE_TEST_KEEP=1 ctest -R '^NAME$' -V    keeps its scratch directory, and says where
#   LJ_TABLE_TEST_TRACE=1 ctest -R '^NAME$' -V   traces every command (set -x)

if [ -n "${LJ_TABLE_TEST_TRACE:-}" ]; then
  set -x
fi

fail() { # MESSAGE...
  echo "FAIL: $*" >&2
  exit 1
}

skip() { # REASON...
  echo "skipped: $*"
  exit 77
}

# usage 'CMAKE SOURCE_DIR ARGUMENTS...' "$@": as many arguments as the
# usage line has words, where a word in brackets may be left out and a word
# ending in "..." may be repeated. Word by word, so that no bracket is taken
# for a file name pattern.
usage() { # LINE ARGUMENT...
  line=$1
  shift
  least=0
  most=0
  rest=$line
  while [ -n "$rest" ]; do
    word=${rest%% *}
    rest=${rest#"$word"}
    rest=${rest# }
    case $word in
      \[*) ;;
      *) least=$((least + 1)) ;;
    esac
    case $word in
      *... | *...\]) most=any ;;
      *) [ "$most" = any ] || most=$((most + 1)) ;;
    esac
  done
  if [ "$#" -lt "$least" ] || { [ "$most" != any ] && [ "$#" -gt "$most" ]; }; then
    fail "usage: ${0##*/} $line"
  fi
}

# $scratch: a new directory below the current one, which CTest makes the
# test's build directory, rather than in TMPDIR, which may not exist or
# may not let programs run; removed when the script ends, or is stopped,
# unless LJ_TABLE_TEST_KEEP is set.
scratch_dir() {
  name=${0##*/}
  scratch=$(mktemp -d "$PWD/${name%.sh}.XXXXXX")
  if [ -n "${LJ_TABLE_TEST_KEEP:-}" ]; then
    echo "the scratch directory, kept: $scratch"
  else
    trap 'rm -rf "$scratch"' EXIT
  fi
  trap 'exit 1' HUP INT TERM
}
