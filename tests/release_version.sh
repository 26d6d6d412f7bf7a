#!/bin/sh
# SPDX-License-Identifier: MIT
# One release, one name: NEWS begins with this version and its date, and
# the Debian package is this upstream version with a Debian revision.
#   usage: release_version.sh DPKG_PARSECHANGELOG SOURCE_DIR VERSION DATE
set -eu
parsechangelog=$1
source=$2
version=$3
date=$4
fail() { echo "FAIL: $*" >&2; exit 1; }

news=$(head -n 1 "$source/NEWS")
[ "$news" = "lj_table $version ($date)" ] ||
  fail "NEWS begins with '$news', not 'lj_table $version ($date)'"
debian=$("$parsechangelog" -l "$source/debian/changelog" -S Version)
[ "${debian%-*}" = "$version" ] && [ "$debian" != "$version" ] ||
  fail "debian/changelog is at $debian, not $version-REVISION"
echo "lj_table $version ($date), Debian package $debian"
