#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trapelka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the suite on a fresh minimal Debian of a named release, as a new contributor meets it:
# mmdebstrap --variant=minbase makes the system in a new folder (with git, to clone with),
# /proc, /sys, /dev and /dev/pts are bound in, the committed tree (HEAD) is cloned under
# umask 077 into root's home (/root/trapelka), and there, under that umask, ./test.sh runs
# (the README's set-up installs everything else); with -n only the normal half, with -r only
# the entries REGEX chooses. The mounts are undone and the system removed on every exit
# (kept with -k). Exits with the status of the run. Needs root.
# Usage: scripts/debianchroot.sh [-n] [-r REGEX] [-x REGEX] [-k] RELEASE [FOLDER]
#   RELEASE   bookworm (Debian 12) or trixie (Debian 13)
#   -n        the normal build (build/) and its whole suite, not the sanitizer half
#   -r REGEX  the normal build and the entries as ctest -R takes them
#   -x REGEX  the normal build and all entries but those ctest -E takes
#   -k        keep the system (and its build) in FOLDER afterwards
#   FOLDER    a new or empty folder for the system; a new one in /var/tmp when left out
# Example, the desktop rows on Debian 13: scripts/debianchroot.sh -r '^desktop\.' trixie
set -uo pipefail
normal=
regex=
exclude=
keep=
while getopts nr:x:k option; do
  case $option in
    n) normal=1 ;;
    r) regex=$OPTARG ;;
    x) exclude=$OPTARG ;;
    k) keep=1 ;;
    *) sed -n '11,18s/^# \{0,1\}//p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
fail() { echo "FAIL: $*" >&2; exit 1; }
if [ $# -lt 1 ] || [ $# -gt 2 ]; then sed -n '11,18s/^# \{0,1\}//p' "$0" >&2; exit 2; fi
release=$1
case $release in
  bookworm | trixie) ;;
  *) fail "no supported release: $release (bookworm or trixie)" ;;
esac
[ "$(id -u)" -eq 0 ] || fail "making a system and mounting into it needs root"
command -v mmdebstrap >/dev/null || fail "mmdebstrap is not installed (apt-get install mmdebstrap)"
root=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$root" rev-parse --verify HEAD) || fail "$root is no git work tree"
if [ -n "$(git -C "$root" status --porcelain --untracked-files=no)" ]; then
  echo "note: uncommitted changes in $root are not in the clone: it is made from HEAD"
fi

if [ $# -ge 2 ]; then
  system=$2
  mkdir -p "$system" || fail "cannot make $system"
  [ -z "$(ls -A "$system")" ] || fail "$system is not empty"
else
  system=$(mktemp -d -p /var/tmp "trapelka-$release-XXXXXX") || fail "cannot make a folder in /var/tmp"
fi
system=$(cd "$system" && pwd)

# Undone in the reverse order on every exit; a mount point is named here once it is mounted.
mounted=()
cleanup() {
  local status=$? process i
  trap - EXIT INT TERM HUP
  # What the run left running inside (a display server, a bus) would hold the mounts.
  for process in /proc/[0-9]*; do
    [ "$(readlink "$process/root" 2>/dev/null)" = "$system" ] && kill -KILL "${process#/proc/}" 2>/dev/null
  done
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[i]}" 2>/dev/null || umount --lazy "${mounted[i]}" \
      || { echo "FAIL: cannot unmount ${mounted[i]}; $system is kept" >&2; keep=1; }
  done
  if [ -n "$keep" ]; then
    echo "the system is kept in $system"
  elif [ -d "$system" ]; then
    rm -rf --one-file-system "$system"
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

echo "== Debian $release: a minimal system in $system"
mmdebstrap --variant=minbase --include=git,ca-certificates "$release" "$system" || fail "mmdebstrap failed"

# The system is a mount of its own, private to this namespace: what a test mounts inside
# a mount namespace of its own then stays there.
mount --bind "$system" "$system" && mounted+=("$system") && mount --make-private "$system" \
  || fail "cannot make $system a mount point"
for place in proc sys dev dev/pts; do
  mount --bind "/$place" "$system/$place" && mounted+=("$system/$place") || fail "cannot bind /$place"
done

echo "== commit $commit cloned into /root/trapelka under umask 077"
(
  umask 077
  git clone --quiet --no-hardlinks --no-checkout "$root" "$system/root/trapelka" \
    && git -C "$system/root/trapelka" checkout --quiet --detach "$commit"
) || fail "cannot clone $root into $system/root/trapelka"

if [ -z "$normal" ] && [ -z "$regex" ] && [ -z "$exclude" ]; then
  run='./test.sh'
  what=./test.sh
else
  what="the set-up, then ${regex:+the entries $regex of }the normal suite${exclude:+ but $exclude}"
  # The set-up and the normal build as test.sh makes them, then the entries chosen.
  run='TRAPELKA_PURPOSE=test && source scripts/setup.sh && export QT_QPA_PLATFORM=offscreen \
       && ctest --test-dir build --output-on-failure -j"$(nproc)" ${regex:+-R "$regex"} ${exclude:+-E "$exclude"}'
fi
echo "== in /root/trapelka under umask 077: $what"
# A login's environment, nothing of the caller's session.
chroot "$system" /usr/bin/env -i HOME=/root USER=root LOGNAME=root SHELL=/bin/bash TERM="${TERM:-dumb}" \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin regex="$regex" exclude="$exclude" \
  /bin/bash -c "umask 077 && cd /root/trapelka && $run"
status=$?
echo "== Debian $release: the run ended with status $status"
exit "$status"
