#!/bin/sh
# SPDX-License-Identifier: MIT
# One release, one name: NEWS begins with this version and its date, and
# the Debian package is this upstream version with a Debian revision.
#   usage: release_version.sh news NEWS VERSION DATE
#          release_version.sh debian DPKG_PARSECHANGELOG CHANGELOG VERSION
set -eu
fail() { echo "FAIL: $*" >&2; exit 1; }

case $1 in
news)
  news=$(head -n 1 "$2")
  [ "$news" = "lj_table $3 ($4)" ] || fail "NEWS begins with '$news', not 'lj_table $3 ($4)'"
  echo "NEWS begins with lj_table $3 ($4)" ;;
debian)
  debian=$("$2" -l "$3" -S Version)
  [ "${debian%-*}" = "$4" ] && [ "$debian" != "$4" ] ||
    fail "debian/changelog is at $debian, not $4-REVISION"
  echo "the Debian package is $debian" ;;
*)
  fail "usage: release_version.sh news|debian ..." ;;
esac
