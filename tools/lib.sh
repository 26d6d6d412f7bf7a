# SPDX-License-Identifier: MIT
# What tools/build, tools/make-release, bench/run and CI's scripts share,
# defined once; sourced by bash. Sourcing it only defines functions and
# lists, and names the folder it is in.
# shellcheck shell=bash disable=SC2034 # its variables are for the scripts that source it
lib_tools=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

fail() { echo "FAIL: $*" >&2; exit 1; }

# The upstream version, as the project() of the CMakeLists.txt on
# standard input names it and the release files carry it.
upstream_version() {
  sed -n 's/^project(lj_table VERSION \([^ ]*\).*/\1/p'
}

# The value of NAME in BUILD_DIR's CMake cache, which the build writes
# for the scripts that check it.
cache_entry() { # BUILD_DIR NAME
  local line
  line=$(grep -m 1 "^$2:[A-Z]*=" "$1/CMakeCache.txt") || fail "$1/CMakeCache.txt has no $2"
  echo "${line#*=}"
}

# The Debian package that brings PROGRAM (a program's name, or a file's
# path), as tools/packages lists it; each architecture's cross compiler,
# TRIPLET-g++, is the package g++-TRIPLET.
package_of() { # PROGRAM
  local package programs program
  while read -r package programs; do
    [[ -n $package && $package != \#* ]] || continue
    for program in $programs; do
      # shellcheck disable=SC2053 # a name may be a pattern, such as qemu-*
      if [[ $1 == $program ]]; then
        echo "$package"
        return
      fi
    done
  done < "$lib_tools/packages"
  if [[ $1 == *-linux-*-g++ ]]; then
    echo "g++-${1%-g++}" | tr _ -
    return
  fi
  fail "no package of tools/packages brings $1"
}
# need PROGRAM...: each that is missing is named with its package, by
# report_missing, which then stops the script, saying what needs them.
missing=()
need() {
  local program
  for program; do
    [[ $program == /* && -e $program ]] || command -v "$program" > /dev/null ||
      missing+=("$program (Debian package $(package_of "$program"))")
  done
}
report_missing() { # WHO
  ((${#missing[@]} == 0)) && return
  echo "$1: missing, and needed:" >&2
  printf '  %s\n' "${missing[@]}" >&2
  exit 1
}
# The cross compiler of a Debian architecture.
cross_compiler() { # ARCH
  echo "$(dpkg-architecture -a"$1" -qDEB_HOST_GNU_TYPE 2> /dev/null)-g++"
}
# The NaN, nan or -nan, that the table's r = 0 row must print in a
# program that COMPILER builds with FLAGS: tests/default_nan.h's row for
# the compiler's architecture, for tests/check_table.sh. Fails for an
# architecture that has no row there.
default_nan() { # COMPILER [FLAG...]
  local nan
  nan=$(timeout 1m "$@" -dM -E -x c++ "$lib_tools/../tests/default_nan.h" |
        sed -n 's/^#define LJ_TABLE_DEFAULT_NAN "\(-\{0,1\}nan\)"$/\1/p') || return 1
  [ -n "$nan" ] || return 1
  echo "$nan"
}

# hardening-check's skips for every program of the project, each for its
# reason; a static program has more of its own (tools/make-release):
# - the stack protector: the program's code keeps no array on its stack,
#   so the compiler puts no guard in it;
# - control-flow protection: Debian 13 and later build with
#   -fcf-protection, but glibc's start files carry no IBT/SHSTK marker,
#   so no linked program has it (and Debian 12's flags do not ask for it);
# - branch protection: an arm64 marker, which Debian 13's hardening-check
#   looks for on every architecture (Debian 12's knows no such check, and
#   its script no such option).
hardening_skips() {
  local skips=(--nostackprotector --nocfprotection)
  if grep -q nobranchprotection "$(command -v hardening-check)"; then
    skips+=(--nobranchprotection)
  fi
  echo "${skips[*]}"
}

# The flags the release builds ARCH's program with (a Debian architecture,
# or windows-x86_64 or windows-i686), in cxxflags and ldflags; deb_arch
# and options say how dpkg-buildflags gave them: Debian's, with every
# hardening feature, but without -g and the build path, which would reach
# the stripped program through its build ID. The Release build's -O3
# comes after -O2. The linker writes its map of each program into maps/.
# Windows has no RELRO or immediate binding, being no ELF; PE's own
# hardening is asked for, so that a linker without it fails: a movable
# image, data that cannot run, and for x86-64 a base anywhere in 64 bits.
# -s strips as it links, since MinGW's strip would stamp the time.
release_flags() { # ARCH
  local cppflags
  deb_arch=$1
  options="hardening=+all reproducible=-fixfilepath,-fixdebugpath"
  case $1 in
    windows-x86_64) deb_arch=amd64 ;;
    windows-i686) deb_arch=i386 ;;
  esac
  [[ $1 != windows-* ]] || options="hardening=+all,-relro,-bindnow reproducible=-fixfilepath,-fixdebugpath"
  buildflags() {
    DEB_HOST_ARCH=$deb_arch DEB_BUILD_MAINT_OPTIONS=$options DEB_CXXFLAGS_MAINT_STRIP="-g -O2" \
      dpkg-buildflags --get "$1"
  }
  cppflags=$(buildflags CPPFLAGS)
  cxxflags="$cppflags $(buildflags CXXFLAGS)"
  ldflags=$(buildflags LDFLAGS)
  if [[ $1 == windows-* ]]; then
    ldflags="${ldflags:+$ldflags }-Wl,--dynamicbase -Wl,--nxcompat"
    [ "$1" != windows-x86_64 ] || ldflags+=" -Wl,--high-entropy-va"
    ldflags+=" -s"
  fi
  ldflags+=" -Wl,-Map=maps"
}

# The cases of the suite that skip themselves on Windows, as tools/build's
# options that allow it: a Windows console is no terminal, and Windows has
# neither a limit on the size of a file nor SIGPIPE.
windows_skips=(--skip 'Output/TableTo\.IsTheGoldenTable/Terminal' --skip 'Inputs/StandardInput\.IsNeverRead/Terminal'
               --skip 'Output/WriteErrorTo\.IsReportedOnceWithExitStatusOne/(FileTooLarge|HungUpTerminal)'
               --skip 'Output/WriteErrorTo\.IsReportedOnceWithExitStatusOne/WidowedPipeSigpipeIgnored')
