#!/usr/bin/env bash
# Makes the Debian package twice, as a distribution checks that a package is reproducible:
# the committed tree (HEAD) cloned into two folders of different names, each configured,
# built and packaged as a packager would (cmake -DBUILD_TESTING=OFF, cpack -G DEB) with
# SOURCE_DATE_EPOCH at the commit's time, once with TZ=UTC, umask 022 and LC_ALL=C.UTF-8,
# once with TZ=Asia/Tokyo, umask 002 and LC_ALL=C. Compares the two packages byte for byte,
# and the sound files and pictures that the two builds made. On a difference it shows what
# differs: diffoscope's report where diffoscope is installed, else the members, listings
# and files that differ. Exits 0 when all is the same, 1 otherwise.
# The Maintainer comes from DEBFULLNAME and DEBEMAIL; when neither is set, both builds take
# the package test's example packager. A compiler cache is used only when the environment
# names one (CMAKE_CXX_COMPILER_LAUNCHER).
# Usage: scripts/reproducible.sh [SCRATCH]   (SCRATCH: where the clones are made; kept)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }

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

# Clones the commit into FOLDER and makes its package there, with the given time zone,
# umask and locale; the whole output goes to FOLDER.log.
make_package() { # FOLDER TZ UMASK LC_ALL
  local folder=$1
  echo "$(date +%T) building in $folder (TZ=$2, umask $3, LC_ALL=$4); log: $folder.log"
  rm -rf "$folder"
  mkdir -p "$(dirname "$folder")"
  (
    set -e
    umask "$3"
    export TZ=$2 LC_ALL=$4 SOURCE_DATE_EPOCH=$epoch
    git clone --quiet --no-checkout "$root" "$folder"
    cd "$folder"
    git checkout --quiet --detach "$commit"
    cmake -S . -B build -G Ninja -DBUILD_TESTING=OFF
    cmake --build build
    cd build
    cpack -G DEB
  ) >"$folder.log" 2>&1 || { tail -n 30 "$folder.log" >&2; fail "the package was not made in $folder"; }
  local made=("$folder"/build/gallows_*.deb)
  [ ${#made[@]} -eq 1 ] && [ -f "${made[0]}" ] || fail "expected one gallows_*.deb in $folder/build, found: ${made[*]}"
}

# Different names and lengths, so that any path of the build machine shows.
first=$scratch/one/trapelka
second=$scratch/second-place/gallows-from-source
echo "commit $commit, SOURCE_DATE_EPOCH=$epoch ($(date -u -d "@$epoch" '+%F %T UTC'))"
echo "packager: ${DEBFULLNAME:-} ${DEBEMAIL:-}"
make_package "$first" UTC 022 C.UTF-8
make_package "$second" Asia/Tokyo 002 C
deb1=$(echo "$first"/build/gallows_*.deb)
deb2=$(echo "$second"/build/gallows_*.deb)

# The sound files and pictures each build made (the pictures are embedded in the programs,
# so the package shows only their effect).
outputs_of() { # BUILD_DIR: the generated sound files and pictures, with their checksums
  (cd "$1" && find . -path ./_CPack_Packages -prune -o -type f \( -name '*.WAV' -o -name '*.MID' -o -name '*.png' \) \
    -print0 | sort -z | xargs -0 md5sum)
}
outputs1=$(outputs_of "$first/build")
outputs2=$(outputs_of "$second/build")
count=$(grep -c . <<<"$outputs1")
if [ "$outputs1" = "$outputs2" ]; then
  outputs_same=yes
  echo "sound files and pictures: the same in both builds ($count files)"
else
  outputs_same=no
  echo "sound files and pictures: DIFFERENT (< $first/build, > $second/build):"
  diff <(echo "$outputs1") <(echo "$outputs2")
fi

# What differs between the two packages: diffoscope's report, or else the outer archive's
# members, the control files, the listing of the data and the files that differ in it.
show_difference() { # DEB1 DEB2
  if command -v diffoscope >/dev/null; then
    diffoscope --text - "$1" "$2"
    return
  fi
  echo "(diffoscope is not installed: the members, listings and files that differ follow)"
  echo "--- outer archive (ar tv):"
  diff <(ar tv "$1") <(ar tv "$2")
  local member
  for member in $(ar t "$1"); do
    cmp -s <(ar p "$1" "$member") <(ar p "$2" "$member") || echo "member $member differs"
  done
  local work
  work=$(mktemp -d)
  dpkg-deb -e "$1" "$work/control1" && dpkg-deb -e "$2" "$work/control2"
  echo "--- control files:"
  diff -r "$work/control1" "$work/control2"
  echo "--- data listing (dpkg-deb -c):"
  diff <(dpkg-deb -c "$1") <(dpkg-deb -c "$2")
  dpkg-deb -x "$1" "$work/tree1" && dpkg-deb -x "$2" "$work/tree2"
  echo "--- files whose content differs:"
  local file
  for file in $(cd "$work/tree1" && find . -type f | sort); do
    cmp -s "$work/tree1/$file" "$work/tree2/$file" && continue
    echo "$file"
    if file -b "$work/tree1/$file" | grep -q '^ELF'; then
      readelf -n "$work/tree1/$file" "$work/tree2/$file" 2>/dev/null | grep 'Build ID' | sed 's/^/    /'
    fi
  done
  rm -rf "$work"
}

if cmp -s "$deb1" "$deb2"; then
  echo "packages: identical, $(basename "$deb1"), $(stat -c %s "$deb1") bytes, sha256 $(sha256sum <"$deb1" | cut -d' ' -f1)"
  if [ "$outputs_same" = yes ]; then
    same=yes
    exit 0
  fi
  exit 1
fi
echo "packages: DIFFERENT: $deb1 and $deb2"
show_difference "$deb1" "$deb2"
echo "the two builds are kept in $scratch"
exit 1
