#!/bin/sh
# SPDX-License-Identifier: MIT
# A run of the examples reports every one that prints something else than
# its document shows, and then how many ran and failed: here a document
# of three shell examples, the first and the last of them wrong.
set -eu
# shellcheck source=lib.sh source-path=SCRIPTDIR
. "$(dirname "$0")/lib.sh"
usage 'PYTHON3 EXAMPLES_PY' "$@"
python3=$1
examples=$2
scratch_dir

cat > "$scratch/examples.md" <<'EOF'
```console
$ echo first
not what it prints
$ echo second
second
$ echo third
not this either
```
EOF
# The examples call no lj_table; the run asks one for its r = 0 row.
printf '#!/bin/sh\n' > "$scratch/lj_table"
chmod +x "$scratch/lj_table"
status=0
"$python3" "$examples" --reader shell --program "$scratch/lj_table" --locale given \
  --work "$scratch" "$scratch/examples.md" > "$scratch/report" 2>&1 || status=$?
cat "$scratch/report"
[ "$status" = 1 ] || fail "a run with two wrong examples exits with $status, not 1"
for command in first third; do
  grep -qxF "examples.md: \$ echo $command" "$scratch/report" || fail "the wrong example 'echo $command' is not reported"
done
if grep -qF 'echo second' "$scratch/report"; then
  fail "the right example is reported as wrong"
fi
tail -n 1 "$scratch/report" | grep -qx '3 shell examples in 3 runs, in the environment given, 2 failed' ||
  fail "the report does not end with how many examples ran and failed"
echo "both wrong examples reported, then the count"
