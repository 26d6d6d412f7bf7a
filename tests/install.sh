#!/bin/sh
# SPDX-License-Identifier: MIT
# What a user installs: the layout of "cmake --install" and the Debian
# package, whose executables must print what the built one prints.
#   usage: install.sh BUILD_DIR CONFIG PROGRAM   (CMAKE, CPACK: the tools to use)
set -eu
cmake=${CMAKE:-cmake}
cpack=${CPACK:-cpack}
build=$1
config=$2
program=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$program" > "$work/table"

"$cmake" --install "$build" --config "$config" --prefix "$work/prefix" >/dev/null
for f in bin/lj_table share/man/man1/lj_table.1.gz share/doc/lj-table/copyright share/doc/lj-table/changelog.gz; do
  [ -f "$work/prefix/$f" ] || fail "install lays out no $f"
done
"$work/prefix/bin/lj_table" | cmp - "$work/table" || fail "the installed program prints another table"

(cd "$build" && "$cpack" -G DEB -C "$config" -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/*.deb)
dpkg-deb -c "$deb" | awk '{ print $6 }' | sort > "$work/contents"
for f in ./usr/bin/lj_table ./usr/share/man/man1/lj_table.1.gz; do
  grep -qx "$f" "$work/contents" || fail "the package holds no $f"
done
for field in Package Version Maintainer Section Description; do
  [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "the package has no $field"
done
dpkg-deb -x "$deb" "$work/root"
"$work/root/usr/bin/lj_table" | cmp - "$work/table" || fail "the packaged program prints another table"

# The package depends on exactly what the executable loads: nothing when
# it is linked statically, its shared libraries' packages otherwise.
needed=$(readelf -d "$work/root/usr/bin/lj_table" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
depends=$(dpkg-deb -f "$deb" Depends)
if [ -z "$needed" ]; then
  [ -z "$depends" ] || fail "a static executable with dependencies: $depends"
else
  case $depends in
    *libc6*) ;;
    *) fail "loads $needed but depends on '$depends'" ;;
  esac
fi
echo "installed and packaged: $(basename "$deb"), depends: ${depends:-nothing}"
