#!/bin/sh
# SPDX-License-Identifier: MIT
# A ':' in the source tree's path, from which make cannot build: with a
# Makefiles generator configure stops, and names the ':' and the ways out;
# one of them, a path to the tree without the ':' (a symbolic link), then
# builds. With any other generator (Ninja's) the tree builds from the path
# with the ':'. Either builds into a directory whose path holds a ':'.
# Configured with the outer build's generator, GENERATOR, and its make
# program, and built in its CONFIG: the program alone, without the tests.
set -eu
# shellcheck source=lib.sh source-path=SCRIPTDIR
. "$(dirname "$0")/lib.sh"
usage 'CMAKE SOURCE_DIR CONFIG GENERATOR CMAKE_ARGUMENTS...' "$@"
cmake=$1
source=$2
config=$3
generator=$4
shift 4
scratch_dir
configure() { # SOURCE BUILD_DIR CMAKE_ARGUMENTS...
  tree=$1
  build=$2
  shift 2
  "$cmake" -S "$tree" -B "$build" "$@" -DBUILD_TESTING=OFF > "$build.log" 2>&1
}

# The tree by a path with a ':': a symbolic link to it, whose path cmake
# keeps as it is given.
ln -s "$source" "$scratch/with:colon"
tree=$scratch/with:colon
case $generator in
  *Makefiles*)
    if configure "$scratch/with:colon" "$scratch/refused" "$@"; then
      fail "configure takes a source path with a ':', from which $generator cannot build"
    fi
    for words in "The source tree's path holds a ':'" "$scratch/with:colon" "cmake -G Ninja" "ln -s"; do
      grep -qF -- "$words" "$scratch/refused.log" ||
        { cat "$scratch/refused.log"; fail "configure stops without a word of '$words'"; }
    done
    # The way out by a path without a ':': below a build directory whose
    # path holds one there is none, and the tree's own path stands in.
    case $scratch in
      *:*) tree=$source ;;
      *)
        ln -s "$scratch/with:colon" "$scratch/without-colon"
        tree=$scratch/without-colon ;;
    esac ;;
esac
configure "$tree" "$scratch/build:colon" "$@" ||
  { cat "$scratch/build:colon.log"; fail "$tree does not configure for $generator"; }
"$cmake" --build "$scratch/build:colon" --config "$config" --target lj_table > "$scratch/build.log" 2>&1 ||
  { cat "$scratch/build.log"; fail "$tree does not build with $generator"; }
echo "$generator: $tree builds into a directory whose path holds a ':'"
