#!/bin/sh
# SPDX-License-Identifier: MIT
# The program is a position-independent executable, an ELF file of type
# ET_DYN, which address-space randomisation can load anywhere, and is
# linked as the build says: dynamically, with a program interpreter (the
# dynamic loader), or as a static PIE, without one. Both are read from the
# ELF headers themselves, so that the test needs no tool for the program's
# processor. A Windows program (PE) is its counterpart: an image that
# address-space randomisation may move (DYNAMIC_BASE, its relocations
# kept; HIGH_ENTROPY_VA on 64-bit), with NX_COMPAT, and linked as the
# build says: static, it imports none of the compiler's DLLs, as the
# toolchain's OBJDUMP lists its imports.
set -eu
# shellcheck source=lib.sh source-path=SCRIPTDIR
. "$(dirname "$0")/lib.sh"
usage 'PROGRAM dynamic|static [OBJDUMP]' "$@"
program=$1
linked=$2
objdump=${3:-objdump}

number() { # OFFSET SIZE: the unsigned number there, in the program's byte order
  od -An -v -tu1 -j "$1" -N "$2" "$program" |
    awk -v big="$big" '{ for (i = 1; i <= NF; i++) b[n++] = $i }
      END { for (i = 0; i < n; i++) v = v * 256 + b[big ? i : n - 1 - i]; printf "%.0f\n", v }'
}
[ -f "$program" ] && [ -r "$program" ] || fail "no program $program to read"
big=0
if [ "$(number 0 2)" = 23117 ]; then # 'M' 'Z'
  pe=$(number 60 4) # e_lfanew
  [ "$(number "$pe" 4)" = 17744 ] || fail "$program is an MZ file without a PE header" # 'P' 'E' 0 0
  characteristics=$(number $((pe + 22)) 2)
  [ $((characteristics & 1)) = 0 ] || fail "lj_table's relocations are stripped: it cannot be moved"
  optional=$((pe + 24))
  flags=$(number $((optional + 70)) 2) # DllCharacteristics
  [ $((flags & 64)) != 0 ] || fail "lj_table is not DYNAMIC_BASE: it is always loaded at one address"
  [ $((flags & 256)) != 0 ] || fail "lj_table is not NX_COMPAT"
  if [ "$(number "$optional" 2)" = 523 ] && [ $((flags & 32)) = 0 ]; then # PE32+
    fail "lj_table, a 64-bit program, is not HIGH_ENTROPY_VA"
  fi
  imports=$("$objdump" -p "$program") || fail "$objdump cannot read $program"
  dlls=$(printf '%s\n' "$imports" | sed -n 's/^[[:space:]]*DLL Name: //p' |
         grep -i -E '^lib(stdc\+\+|gcc_s|winpthread)' | paste -s -d ' ' - || true)
  case $linked:$dlls in
    static:) echo "lj_table is a static Windows program that may be loaded anywhere" ;;
    dynamic:?*) echo "lj_table is a Windows program that may be loaded anywhere, with $dlls" ;;
    static:*) fail "lj_table, linked statically, imports $dlls" ;;
    dynamic:) fail "lj_table, linked dynamically, imports none of the compiler's DLLs" ;;
  esac
  exit 0
fi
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
