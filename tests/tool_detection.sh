#!/bin/sh
# SPDX-License-Identifier: MIT
# Which readers' examples can run is told only by tools that are really
# there: a python3 that lacks numpy and pandas, with empty folders of
# their names ahead on its path (an uninstall's leftovers, or folders of
# those names where configure runs), has neither, so their examples are
# reported skipped rather than run to fail. The python3 here is PYTHON3
# without its site packages, where Debian keeps numpy and pandas.
set -eu
# shellcheck source=lib.sh source-path=SCRIPTDIR
. "$(dirname "$0")/lib.sh"
usage 'PYTHON3 EXAMPLES_PY' "$@"
python3=$1
examples=$2
scratch_dir

mkdir "$scratch/path" "$scratch/path/numpy" "$scratch/path/pandas"
cat > "$scratch/python3" <<SCRIPT
#!/bin/sh
PYTHONPATH='$scratch/path' exec '$python3' -S "\$@"
SCRIPT
chmod +x "$scratch/python3"
"$scratch/python3" -c 'import numpy, pandas' ||
  fail "the stand-in python3 cannot import the empty folders; the test shows nothing"
tools=$(cd "$scratch/path" && "$python3" "$examples" --tools --python "$scratch/python3")
for reader in numpy pandas; do
  line=$(printf '%s\n' "$tools" | grep "^$reader	") || fail "examples.py --tools tells nothing of $reader"
  case $line in
    "$reader	missing	"*) ;;
    *) fail "an empty folder named $reader is taken for $reader: $line" ;;
  esac
done
echo "empty folders named numpy and pandas are neither"
