#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trapelka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the suite from a checkout that only its owner may read, as a root with a hardened
# account has one (root's home is drwx------ on Debian; umask 077): the committed tree (HEAD)
# cloned under umask 077 into a folder of mode 0700, and everything there run under that
# umask. Without -r that is ./test.sh, set-up, both builds and both runs of the suite, as CI
# runs it; with -r only the normal build (build/) and the ctest entries REGEX chooses.
# Exits with the status of the run; the checkout is kept, and used again by the next run
# into the same FOLDER.
# Usage: scripts/privatecheckout.sh [-r REGEX] [FOLDER]
#   -r REGEX  build build/ only and run the entries as ctest -R takes them
#   FOLDER    where the checkout lies, made with mode 0700 (a new folder in $HOME when left
#             out, root's home for root); the clone is FOLDER/trapelka
# Example, the rows that need an ordinary user and the install and package tests:
#   scripts/privatecheckout.sh -r 'NoNewFile|ReadOnly|AccessDenied|MayNotRead|^ui\.(editor|failedsave)|^badinput\.|^desktop\.'
set -uo pipefail
regex=
while getopts r: option; do
  case $option in
    r) regex=$OPTARG ;;
    *) sed -n '9,15s/^# \{0,1\}//p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
root=$(cd "$(dirname "$0")/.." && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }

umask 077
if [ $# -ge 1 ]; then
  folder=$1
  mkdir -p "$folder" || fail "cannot make $folder"
else
  folder=$(mktemp -d -p "${HOME:?HOME is not set}" trapelka-private-XXXXXX) || fail "cannot make a folder in $HOME"
fi
folder=$(cd "$folder" && pwd)
chmod 700 "$folder" || fail "cannot make $folder private"
checkout=$folder/trapelka

commit=$(git -C "$root" rev-parse --verify HEAD) || fail "$root is no git work tree"
if [ -n "$(git -C "$root" status --porcelain --untracked-files=no)" ]; then
  echo "note: uncommitted changes in $root are not in the checkout: it is made from HEAD"
fi
if [ -d "$checkout/.git" ]; then
  git -C "$checkout" fetch --quiet "$root" HEAD && git -C "$checkout" checkout --quiet --detach FETCH_HEAD \
    || fail "cannot bring $checkout to $commit"
else
  # Without hard links: every file of the clone is made here, under this umask.
  git clone --quiet --no-hardlinks --no-checkout "$root" "$checkout" \
    && git -C "$checkout" checkout --quiet --detach "$commit" || fail "cannot clone $root into $checkout"
fi
echo "commit $commit in $checkout ($(stat -c %A "$folder") $folder, umask $(umask))"
# What others may reach of it: nothing, as in the home folder of a hardened root.
open=$(find "$checkout" -path "$checkout/build*" -prune -o -perm /077 -print | head -n 5)
[ -z "$open" ] || fail "the checkout is not private: $open"

cd "$checkout" || exit 1
if [ -z "$regex" ]; then
  ./test.sh
  exit
fi
export QT_QPA_PLATFORM=offscreen
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DBUILD_TESTING=ON || exit
fi
cmake --build build || exit
ctest --test-dir build -R "$regex" --output-on-failure -j"$(nproc)"
