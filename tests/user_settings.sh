#!/bin/sh
# SPDX-License-Identifier: MIT
# The documents' commands, as the suite runs them, read none of a user's
# own settings, and still reach a user's own python3 packages. Here HOME
# is a home whose ~/.gnuplot draws a grid and sends gnuplot's output into
# a file of its own: the README's gnuplot examples still print what it
# shows, and its picture is still drawn where it says. That home's python3
# user site, where pip install --user puts packages, holds a numpy of its
# own, which the numpy examples' python3 must import.
set -eu
# shellcheck source=lib.sh source-path=SCRIPTDIR
. "$(dirname "$0")/lib.sh"
usage 'PYTHON3 SOURCE_DIR GNUPLOT PROGRAM' "$@"
python3=$1
source=$2
gnuplot=$3
program=$4
tests=$(dirname "$0")
scratch_dir

# The user site is HOME's alone.
unset PYTHONUSERBASE PYTHONNOUSERSITE XDG_CONFIG_HOME
HOME=$scratch/home
export HOME
mkdir "$HOME"
printf 'set grid\nset output "gnuplot.out"\n' > "$HOME/.gnuplot"
status=0
site=$("$python3" -c 'import site, sys; site.ENABLE_USER_SITE or sys.exit(77); print(site.getusersitepackages())') ||
  status=$?
[ "$status" != 77 ] || skip "the python3 $python3 has no user site (a virtual environment's, say)"
[ "$status" = 0 ] || fail "the python3 $python3 does not tell its user site"
mkdir -p "$site"
printf 'found_in = "the user site"\n' > "$site/numpy.py"
"$python3" -c 'import numpy, sys; sys.exit(getattr(numpy, "found_in", None) != "the user site")' ||
  fail "the python3 does not import the numpy of its user site; the test shows nothing"

"$python3" "$tests/examples.py" --reader gnuplot --program "$program" --tool "$gnuplot" --locale given \
  --work "$scratch" "$source/README.md" || fail "the gnuplot examples read the user's ~/.gnuplot"
"$python3" "$tests/picture.py" "$source" "$gnuplot" "$program" || fail "the picture reads the user's ~/.gnuplot"
cat > "$scratch/numpy.md" <<'EOF'
```console
$ lj_table | python3 -c 'import sys, numpy; print(numpy.found_in, len(sys.stdin.readlines()))'
the user site 401
```
EOF
"$python3" "$tests/examples.py" --reader numpy --program "$program" --tool "$python3" --locale given \
  --work "$scratch" "$scratch/numpy.md" || fail "the numpy examples do not reach the user's own numpy"
echo "the user's ~/.gnuplot changes nothing; the user's own numpy is imported"
