#!/bin/sh
# SPDX-License-Identifier: MIT
# One release, one name: NEWS begins with this version and its date, and
# the Debian package is this upstream version with a Debian revision.
set -eu
# shellcheck source=lib.sh source-path=SCRIPTDIR
. "$(dirname "$0")/lib.sh"
usage 'news|debian ARGUMENTS...' "$@"

case $1 in
news)
  usage 'news NEWS VERSION DATE' "$@"
  news=$(head -n 1 "$2")
  [ "$news" = "lj_table $3 ($4)" ] || fail "NEWS begins with '$news', not 'lj_table $3 ($4)'"
  echo "NEWS begins with lj_table $3 ($4)" ;;
debian)
  usage 'debian DPKG_PARSECHANGELOG CHANGELOG VERSION' "$@"
  debian=$("$2" -l "$3" -S Version)
  if [ "${debian%-*}" != "$4" ] || [ "$debian" = "$4" ]; then
    fail "debian/changelog is at $debian, not $4-REVISION"
  fi
  echo "the Debian package is $debian" ;;
*)
  fail "usage: ${0##*/} news|debian ARGUMENTS..." ;;
esac
