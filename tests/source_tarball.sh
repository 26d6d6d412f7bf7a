#!/bin/sh
# SPDX-License-Identifier: MIT
# "cmake --build BUILD_DIR --target dist" packs exactly the files of HEAD,
# under one directory named after the release.
#   usage: source_tarball.sh CMAKE SOURCE_DIR BUILD_DIR NAME   (exit 77: not a git checkout)
set -eu
cmake=$1
source=$2
build=$3
name=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git -C "$source" rev-parse --show-toplevel 2>/dev/null | grep -qx "$source" || exit 77

"$cmake" --build "$build" --target dist >/dev/null
tar -tzf "$build/$name.tar.gz" | grep -v '/$' | sort > "$work/packed"
git -C "$source" ls-tree -r --name-only HEAD | sed "s|^|$name/|" | sort > "$work/tracked"
diff "$work/tracked" "$work/packed" || { echo "FAIL: the tarball is not the tracked files" >&2; exit 1; }
echo "$name.tar.gz holds the $(wc -l < "$work/tracked") tracked files"
