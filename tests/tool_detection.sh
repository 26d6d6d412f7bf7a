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

# The folders are in the directory the python3 runs in, which "python3 -c"
# puts first on its path (not PYTHONPATH, which a ":" in the build
# directory's path would split).
mkdir "$scratch/cwd" "$scratch/cwd/numpy" "$scratch/cwd/pandas"
export TOOL_DETECTION_PYTHON3="$python3"
# shellcheck disable=SC2016 # expanded by the stand-in, when it runs
printf '#!/bin/sh\nexec "$TOOL_DETECTION_PYTHON3" -S "$@"\n' > "$scratch/python3"
chmod +x "$scratch/python3"
(cd "$scratch/cwd" && "$scratch/python3" -c 'import numpy, pandas') ||
  fail "the stand-in python3 cannot import the empty folders; the test shows nothing"
tools=$(cd "$scratch/cwd" && "$python3" "$examples" --tools --python "$scratch/python3")
for reader in numpy pandas; do
  line=$(printf '%s\n' "$tools" | grep "^$reader	") || fail "examples.py --tools tells nothing of $reader"
  case $line in
    "$reader	missing	"*) ;;
    *) fail "an empty folder named $reader is taken for $reader: $line" ;;
  esac
done
echo "empty folders named numpy and pandas are neither"
