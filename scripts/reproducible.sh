#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trapelka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the Debian package is reproducible with Debian's own tool for it, reprotest:
# a clean export of the committed tree (git archive HEAD) is configured, built and packaged
# as a packager would (cmake -DBUILD_TESTING=OFF, cpack -G DEB, SOURCE_DATE_EPOCH at the
# commit's time) twice, the second time in another build path, time zone, locale and home
# folder and under umask 077 against 022. reprotest compares the two packages byte for byte,
# and the checksums of the sound files and pictures the two builds made; on a difference it
# shows diffoscope's report and keeps both in SCRATCH/reprotest. Exits 0 when all is the
# same, 1 otherwise. reprotest and diffoscope are installed when missing (dpkg -s first).
# The Maintainer comes from DEBFULLNAME and DEBEMAIL; when neither is set, both builds take
# the package test's example packager. A compiler cache is used only when the environment
# names one (CMAKE_CXX_COMPILER_LAUNCHER).
# Usage: scripts/reproducible.sh [SCRATCH]   (SCRATCH: where the export and the report go; kept)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }

source "$root/scripts/packages.sh"
install_missing reprotest diffoscope-minimal || fail "cannot install reprotest and diffoscope"

if [ $# -ge 1 ]; then
  scratch=$1
  mkdir -p "$scratch" || fail "cannot make $scratch"
  scratch=$(cd "$scratch" && pwd)
else
  scratch=$(mktemp -d)
  # A temporary folder goes when the packages are the same; on a difference it is kept.
  trap '[ "${same:-}" = yes ] && rm -rf "$scratch"' EXIT
fi

commit=$(git -C "$root" rev-parse --verify HEAD) || fail "$root is no git work tree"
epoch=$(git -C "$root" log -1 --format=%ct "$commit")
if [ -n "$(git -C "$root" status --porcelain --untracked-files=no)" ]; then
  echo "note: uncommitted changes in $root are not in the packages: they are made from HEAD"
fi
if [ -z "${DEBFULLNAME:-}" ] && [ -z "${DEBEMAIL:-}" ]; then
  export DEBFULLNAME="Package Test" DEBEMAIL=package-test@example.org
fi
unset CMAKE_GENERATOR

source=$scratch/source
rm -rf "$source" "$scratch/reprotest"
mkdir -p "$source"
git -C "$root" archive --format=tar "$commit" | tar -x -C "$source" || fail "cannot export $commit"

# The packager's build; the second run's umask comes through reprotest's variation of the
# environment. The files' modes in the build folder follow the umask and are no part of
# the package (its members have the modes of their install rules), so the two files
# compared are given one mode.
build=$(cat <<BUILD
umask "\${TRAPELKA_UMASK:-022}"
export SOURCE_DATE_EPOCH=$epoch DEBFULLNAME='${DEBFULLNAME:-}' DEBEMAIL='${DEBEMAIL:-}'
echo "umask \$(umask), TZ=\${TZ:-}, LC_ALL=\${LC_ALL:-}, HOME=\$HOME, in \$PWD" >&2
cmake -S . -B build -G Ninja -DBUILD_TESTING=OFF
cmake --build build
cd build
cpack -G DEB
find . -path ./_CPack_Packages -prune -o -type f \( -name '*.WAV' -o -name '*.MID' -o -name '*.png' \) -print0 \
  | sort -z | xargs -0 md5sum >outputs.md5
chmod 644 gallows_*.deb outputs.md5
BUILD
)

echo "commit $commit, SOURCE_DATE_EPOCH=$epoch ($(date -u -d "@$epoch" '+%F %T UTC'))"
echo "packager: ${DEBFULLNAME:-} ${DEBEMAIL:-}"
echo "$(date +%T) reprotest: two builds of $source (each some minutes on two cores)"
cd "$scratch" || exit 1
reprotest --verbosity 1 --min-cpus "$(nproc)" --store-dir "$scratch/reprotest" \
  --vary=-all,+build_path,+timezone,+locales,+home,+environment,environment.variables+=TRAPELKA_UMASK=077 \
  -c "$build" "$source" 'build/gallows_*.deb build/outputs.md5' >"$scratch/reprotest.log" 2>&1
status=$?
grep -E 'variation|umask [0-9]|Reproducible|No differences|differ|ERROR' "$scratch/reprotest.log"
if [ "$status" -eq 0 ]; then
  kept=$scratch/reprotest/control/source-root/build
  deb=$(echo "$kept"/gallows_*.deb)
  echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes, sha256 $(sha256sum <"$deb" | cut -d' ' -f1), the same in both builds"
  echo "sound files and pictures: $(grep -c . "$kept/outputs.md5") files, the same in both builds"
  same=yes
  exit 0
fi
echo "NOT reproducible (reprotest exit status $status); its log: $scratch/reprotest.log, the builds' outputs and diffoscope's report: $scratch/reprotest"
exit 1
