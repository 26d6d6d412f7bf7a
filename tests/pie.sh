#!/bin/sh
# SPDX-License-Identifier: MIT
# The program is a position-independent executable, an ELF file of type
# ET_DYN, which address-space randomisation can load anywhere, and is
# linked as the build says: dynamically, with a program interpreter (the
# dynamic loader), or as a static PIE, without one. Both are read from the
# ELF headers themselves, so that the test needs no tool for the program's
# processor.
set -eu
# shellcheck source=lib.sh source-path=SCRIPTDIR
. "$(dirname "$0")/lib.sh"
usage 'PROGRAM dynamic|static' "$@"
program=$1
linked=$2

number() { # OFFSET SIZE: the unsigned number there, in the program's byte order
  od -An -v -tu1 -j "$1" -N "$2" "$program" |
    awk -v big="$big" '{ for (i = 1; i <= NF; i++) b[n++] = $i }
      END { for (i = 0; i < n; i++) v = v * 256 + b[big ? i : n - 1 - i]; printf "%.0f\n", v }'
}
[ -f "$program" ] && [ -r "$program" ] || fail "no program $program to read"
big=0
[ "$(number 0 4)" = 1179403647 ] || skip "$program is not an ELF file" # 7f 'E' 'L' 'F'
case $(number 5 1) in # EI_DATA
  1) big=0 ;;
  2) big=1 ;;
  *) fail "$program has no ELF byte order" ;;
esac
case $(number 4 1) in # EI_CLASS: where the program headers are told
  1) phoff=$(number 28 4) phentsize=$(number 42 2) phnum=$(number 44 2) ;;
  2) phoff=$(number 32 8) phentsize=$(number 54 2) phnum=$(number 56 2) ;;
  *) fail "$program is neither 32- nor 64-bit ELF" ;;
esac

case $(number 16 2) in # e_type
  3) ;; # ET_DYN
  2) fail "lj_table is not a position-independent executable: its ELF type is ET_EXEC" ;;
  *) fail "lj_table's ELF type is $(number 16 2), not ET_DYN" ;;
esac
interpreter=none
i=0
while [ "$i" -lt "$phnum" ]; do
  [ "$(number $((phoff + i * phentsize)) 4)" != 3 ] || interpreter=found # PT_INTERP
  i=$((i + 1))
done
case $linked:$interpreter in
  dynamic:found) echo "lj_table is a position-independent executable, linked dynamically" ;;
  static:none) echo "lj_table is a static position-independent executable" ;;
  dynamic:none) fail "lj_table, linked dynamically, has no program interpreter" ;;
  static:found) fail "lj_table, linked as a static PIE, has a program interpreter: it is linked dynamically" ;;
  *) fail "usage: ${0##*/} PROGRAM dynamic|static" ;;
esac
