# SPDX-License-Identifier: MIT
# What CI's jobs and steps share, besides tools/lib.sh; sourced by bash
# from the top of a tree. A job's scratch folder, $work, is .ci/job's, or
# when started by hand its own, which it names.
# shellcheck shell=bash disable=SC2034 # its variables are for the scripts that source it
# shellcheck source=tools/lib.sh
. tools/lib.sh
upstream=$(upstream_version < CMakeLists.txt)
work=${LJ_TABLE_CI_WORK:-}
if [ -z "$work" ] && [[ $0 == */.ci/jobs/* ]]; then
  work=$(mktemp -d)
  echo "== working in $work, which is kept" >&2
fi

# The tree every job takes: the work tree as it is, with what is not yet
# committed and every file git would add, as the branch "tree" of CI's
# own repository, LJ_TABLE_CI_TREE, which .ci/run makes once (snapshot),
# a job started by hand its own. A job clones it (checkout), with git
# clone's options (core.autocrlf, say); the release finds its clone clean.
snapshot() { # REPOSITORY
  local commit=HEAD index=$1.index
  if [ -n "$(git status --porcelain)" ]; then
    rm -f "$index"
    GIT_INDEX_FILE=$index git add -A
    commit=$(GIT_AUTHOR_NAME=CI GIT_AUTHOR_EMAIL=ci@invalid GIT_COMMITTER_NAME=CI \
      GIT_COMMITTER_EMAIL=ci@invalid git commit-tree -p HEAD -m "The work tree, as CI takes it" \
      "$(GIT_INDEX_FILE=$index git write-tree)")
    rm -f "$index"
  fi
  [ -d "$1" ] || git init -q --bare "$1"
  git push -q -f "$1" "$commit:refs/heads/tree"
}
checkout() { # DEST [GIT_CLONE_OPTION...]
  if [ -z "${LJ_TABLE_CI_TREE:-}" ]; then
    export LJ_TABLE_CI_TREE=$work/tree.git
    snapshot "$LJ_TABLE_CI_TREE"
  fi
  git clone -q --branch tree "${@:2}" "$LJ_TABLE_CI_TREE" "$1"
}

# The command lines of README.md's section TITLE and its subsections.
readme_lines() { # TITLE
  awk -v title="## $1" '/^## / { on = $0 == title; next } on && /^    [^ ]/ { print substr($0, 5) }' README.md
}

# The packages installed; a fresh root's, noted by newcomer for removal.
installed() { dpkg-query -W -f '${db:Status-Abbrev} ${binary:Package}\n' | awk '/^ii/ {print $2}' | sort; }
fresh_root=/tmp/lj_table-fresh-root

# COMMAND..., its words in LOG, whose end is shown if it fails.
logged() { # LOG COMMAND...
  "${@:2}" > "$1" 2>&1 || { tail -n 60 "$1"; fail "${*:2} (log: $1)"; }
}

# wine's server and its system processes, in a copy of setup:wine-prefix's
# prefix (hard links, but for the registry's files, which wineserver
# rewrites in place), started here with nowhere to write and kept until
# the job ends. Started by a test's first program, they would take its
# standard streams, and each program would wait a second for them.
start_wine() {
  local prefix=$LJ_TABLE_CI_JOBS/setup-wine-prefix/work/wine
  [ -d "$prefix" ] || fail "$0 needs the wine prefix of setup:wine-prefix: run it as .ci/run JOB"
  export WINEPREFIX=$work/wine
  cp -al "$prefix" "$WINEPREFIX"
  cp --remove-destination "$prefix"/*.reg "$WINEPREFIX/"
  wineserver -p
  trap 'wineserver -k 2> /dev/null || true' EXIT
  WINEDEBUG=-all WINEDLLOVERRIDES=winewayland.drv,winex11.drv=d timeout 5m wine cmd /c exit \
    < /dev/null > /dev/null 2>&1 || fail "wine does not start"
}
