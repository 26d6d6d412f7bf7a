#!/bin/sh
# SPDX-License-Identifier: MIT
# The Debian package as a distribution judges it, made the way the README
# makes it (the package preset) from two copies of the source at different
# paths, with files of different ages: the two must be byte for byte the
# same, stamped with the release date, and lintian must find no error and
# no warning in them.
#   usage: package.sh SOURCE_DIR RELEASE_DATE   (CMAKE, CPACK: the tools to use)
set -eu
cmake=${CMAKE:-cmake}
cpack=${CPACK:-cpack}
source=$1
release_date=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
unset SOURCE_DATE_EPOCH

# The source as a tarball of the working tree would hold it: the files git
# tracks or would track, without git or build trees.
copy() {
  mkdir -p "$1"
  if git -C "$source" rev-parse --show-toplevel 2>/dev/null | grep -qx "$source"; then
    (cd "$source" && git ls-files -z --cached --others --exclude-standard |
     xargs -0 tar cf - --ignore-failed-read 2>/dev/null) | tar xf - -C "$1"
  else
    (cd "$source" && tar cf - --exclude=./build --exclude=./out .) | tar xf - -C "$1"
  fi
}
package() {
  (cd "$1" && "$cmake" --preset package -DBUILD_TESTING=OFF && "$cmake" --build --preset package &&
   cd build/package && "$cpack" -G DEB) > "$1.log" 2>&1 || { cat "$1.log" >&2; fail "no package from $1"; }
  ls "$1"/build/package/*.deb
}
copy "$work/a/lj_table"
copy "$work/b/somewhere/else"
find "$work/b" -exec touch -d '2001-02-03 04:05:06' {} +
# The two builds run side by side: they share nothing.
package "$work/a/lj_table" > "$work/deb_a" & build_a=$!
package "$work/b/somewhere/else" > "$work/deb_b" & build_b=$!
wait $build_a
wait $build_b
deb_a=$(cat "$work/deb_a")
deb_b=$(cat "$work/deb_b")
cmp "$deb_a" "$deb_b" || fail "two packages of the same source differ"

stamps=$(dpkg-deb --fsys-tarfile "$deb_a" | tar -tv --full-time | awk '{ print $4 }' | sort -u)
[ "$stamps" = "$release_date" ] || fail "members stamped $stamps, not the release date $release_date"
(cd "$work/a/lj_table/build/package" && SOURCE_DATE_EPOCH=86400 "$cpack" -G DEB >/dev/null)
stamps=$(dpkg-deb --fsys-tarfile "$deb_a" | tar -tv --full-time | awk '{ print $4 }' | sort -u)
[ "$stamps" = 1970-01-02 ] || fail "SOURCE_DATE_EPOCH=86400 gave members stamped $stamps"
(cd "$work/a/lj_table/build/package" && "$cpack" -G DEB >/dev/null)
cmp "$deb_a" "$deb_b" || fail "packing again does not give the same package"

dpkg-deb -c "$deb_a" | awk '{ print $6 }' > "$work/contents"
for f in ./usr/bin/lj_table ./usr/share/man/man1/lj_table.1.gz \
         ./usr/share/doc/lj-table/copyright ./usr/share/doc/lj-table/changelog.gz; do
  grep -qx "$f" "$work/contents" || fail "the package holds no $f"
done
[ "$(dpkg-deb -f "$deb_a" Multi-Arch)" = foreign ] || fail "the package is not Multi-Arch: foreign"
[ "$(dpkg-deb -f "$deb_a" Section)" = science ] || fail "the package is not in section science"
dpkg-deb -x "$deb_a" "$work/root"
readelf -S "$work/root/usr/bin/lj_table" | grep -q '\.comment' && fail "the executable keeps its .comment section"
readelf -d "$work/root/usr/bin/lj_table" | grep -q NEEDED || fail "the packaged program is not linked dynamically"

lintian --fail-on error,warning "$deb_a" > "$work/lintian" 2>&1 ||
  { cat "$work/lintian"; fail "lintian finds errors or warnings"; }
echo "the package is reproducible and lintian-clean: $(basename "$deb_a")"
