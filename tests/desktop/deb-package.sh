#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trapelka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with CPack into a fresh folder and checks what it holds and
# what it depends on: the libraries the programs link, the MIDI sound font, the Wayland
# platform plug-in and the fonts; it recommends the toolkit's translations. The package
# keeps Debian's policy (lintian finds nothing to warn of), names the packager given by
# DEBFULLNAME and DEBEMAIL, and its game, unpacked, starts and finds its sounds.
# Usage: deb-package.sh BUILD_DIR RUN_UNDER_X
set -uo pipefail
build=$1 runner=$2
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# A test's own packager, of the domain reserved for examples; no package made here is kept.
packager_name="Package Test" packager_address=package-test@example.org
package() { # FOLDER [VARIABLE=VALUE...]: makes the package into FOLDER with that environment
  local folder=$1; shift
  mkdir -p "$folder"
  env -u DEBFULLNAME -u DEBEMAIL "$@" cpack -G DEB --config "$build/CPackConfig.cmake" -B "$folder" \
    >"$folder/cpack.log" 2>&1 || { cat "$folder/cpack.log" >&2; fail "cpack $*"; }
  local made=("$folder"/gallows_*.deb)
  [ ${#made[@]} -eq 1 ] && [ -f "${made[0]}" ] || fail "expected one gallows_*.deb, found: ${made[*]}"
  echo "${made[0]}"
}
# One time for every package made here, as dpkg-buildpackage gives one to a build.
epoch=$(date +%s)
deb=$(package "$out/deb" SOURCE_DATE_EPOCH="$epoch" DEBFULLNAME="$packager_name" DEBEMAIL="$packager_address") || exit 1

# The same package to the byte whatever the packager's umask: made again under another one
# (077 against the umask of this run, or 022 when that is 077), with every folder 0755.
other_umask=077
[ "$(umask)" = 0077 ] && other_umask=022
again=$(umask "$other_umask" && package "$out/umask$other_umask" SOURCE_DATE_EPOCH="$epoch" \
  DEBFULLNAME="$packager_name" DEBEMAIL="$packager_address") || exit 1
cmp -s "$deb" "$again" || fail "the package made under umask $other_umask differs from the one made under $(umask)"
folders=$(dpkg-deb -c "$deb" | grep '^d' | grep -v '^drwxr-xr-x ')
[ -z "$folders" ] || fail "folders of the package that are not 0755: $folders"

[ "$(dpkg-deb -f "$deb" Package)" = gallows ] || fail "package name $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section $(dpkg-deb -f "$deb" Section)"
maintainer="$packager_name <$packager_address>"
[ "$(dpkg-deb -f "$deb" Maintainer)" = "$maintainer" ] || fail "Maintainer is $(dpkg-deb -f "$deb" Maintainer)"
description=$(dpkg-deb -f "$deb" Description)
long=$(awk 'length > 79' <<<"$description")
[ -z "$long" ] || fail "description lines longer than 79 characters: $long"

# Debian's checker, pedantic and with its notes: no error, no warning, and the programs
# hardened and free of the compiler's notes.
findings=$(lintian --pedantic --display-info "$deb" 2>&1)
bad=$(grep -E '^[EW]: |hardening-no-|binary-has-unneeded-section' <<<"$findings")
[ -z "$bad" ] || fail "lintian: $bad"

listing=$(dpkg-deb -c "$deb")
files=$(awk '{print $6}' <<<"$listing")
has() { grep -qxF "./$1" <<<"$files" || fail "the package lacks /$1"; }
# The programs are games, in /usr/games and nowhere else.
for program in gallows gallows-large; do
  has "usr/games/$program"
  grep -E "^-rwxr-xr-x .* \./usr/games/$program\$" <<<"$listing" >/dev/null || fail "/usr/games/$program is not executable"
done
! grep -q '^\./usr/bin/' <<<"$files" || fail "the package installs into /usr/bin"
has usr/share/man/man6/gallows.6.gz
grep -E '^l[rwx-]{9} .* \./usr/share/man/man6/gallows-large\.6\.gz -> gallows\.6\.gz$' <<<"$listing" >/dev/null \
  || fail "gallows-large.6.gz is no link to gallows.6.gz: $(grep 'man6/gallows-large' <<<"$listing")"
! grep -Eq '^\./usr/share/man/.*[^z]$' <<<"$(grep -v '/$' <<<"$files")" || fail "uncompressed manual pages: $(grep man <<<"$files")"
has usr/share/doc/gallows/changelog.gz
has usr/share/lintian/overrides/gallows
has usr/share/applications/net.trapelka.gallows.desktop
has usr/share/applications/net.trapelka.gallows_large.desktop
has usr/share/metainfo/net.trapelka.gallows.metainfo.xml
has usr/share/doc/gallows/copyright
! grep -q '^\./usr/libexec/' <<<"$files" || fail "the package installs into /usr/libexec"
for size in 32 128 256; do has "usr/share/icons/hicolor/${size}x${size}/apps/trapelka.png"; done
sounds=$(grep -cE '^\./usr/share/trapelka/(TRP[A-Z]*[0-9]*\.WAV|TRAPELKA\.MID)$' <<<"$files")
[ "$sounds" -eq 31 ] || fail "the package holds $sounds sound files, not 31"
has usr/share/trapelka/TRPTRP.WAV
has usr/share/trapelka/TRAPELKA.MID

# Installed under /usr, the menu entries start the programs in /usr/games and change no folder.
extract() { dpkg-deb --fsys-tarfile "$deb" | tar -xO "./$1"; }
extract usr/games/gallows >"$out/gallows" && file -b "$out/gallows" | grep -q '^ELF' || fail "/usr/games/gallows is not the program"
for entry in net.trapelka.gallows:gallows net.trapelka.gallows_large:gallows-large; do
  text=$(extract "usr/share/applications/${entry%%:*}.desktop")
  grep -qxF "Exec=/usr/games/${entry#*:}" <<<"$text" || fail "${entry%%:*}: the menu entry's Exec: $(grep Exec <<<"$text")"
  ! grep -q '^Path=' <<<"$text" || fail "${entry%%:*}: the menu entry changes the folder"
done

# The programs hardened: bound at start, read-only relocations, stack protector and
# fortified functions; without the compiler's .comment.
elf=$(readelf --wide --dynamic --program-headers --sections --dyn-syms "$out/gallows")
grep -q 'BIND_NOW' <<<"$elf" || fail "the program is not bound at start"
grep -q 'GNU_RELRO' <<<"$elf" || fail "the program has no read-only relocations"
grep -q '__stack_chk_fail' <<<"$elf" || fail "the program has no stack protector"
grep -Eq ' __[a-z_]+_chk(@|$)' <<<"$elf" || fail "the program calls no fortified function"
! grep -Eq '\] \.comment ' <<<"$elf" || fail "the program keeps its .comment section"

# The manual page is the build's, compressed as dh_compress does (best, no name inside).
page_file=$(extract usr/share/man/man6/gallows.6.gz | file -b -)
grep -q 'max compression' <<<"$page_file" && ! grep -q 'was "' <<<"$page_file" \
  || fail "gallows.6.gz is not compressed with gzip -9n: $page_file"
cmp -s <(extract usr/share/man/man6/gallows.6.gz | gzip -dc) "$build/packaging/gallows.6" \
  || fail "gallows.6.gz is not the manual page of the build"

# The changelog: the tree's releases in Debian's format, the newest for this version and
# signed by the packager.
extract usr/share/doc/gallows/changelog.gz | gzip -dc >"$out/changelog"
parsed=$(dpkg-parsechangelog -l "$out/changelog" 2>&1) || fail "the changelog does not parse: $parsed"
field() { sed -n "s/^$1: //p" <<<"$parsed"; }
[ "$(field Version)" = "$(dpkg-deb -f "$deb" Version)" ] || fail "the changelog's newest version is $(field Version)"
[ "$(field Maintainer)" = "$maintainer" ] || fail "the changelog is signed by $(field Maintainer)"
released=$(sed -En 's/^([0-9][0-9.]*) \(([0-9-]+)\)$/\1 \2/p' "$source_dir/CHANGELOG" | head -n1)
[ "$(field Version) $(date -u -d "$(field Date)" +%F)" = "$released" ] \
  || fail "the changelog's newest entry $(field Version) of $(field Date) is not the tree's $released"
# The lines under the tree's newest release, as the Debian entry carries them.
tree_lines=$(awk '/^[0-9][0-9.]* \(/ { n++; next } n == 1 && NF' "$source_dir/CHANGELOG")
debian_lines=$(awk '/^gallows \(/ { n++; next } /^ -- / { next } n == 1 && NF' "$out/changelog")
[ -n "$tree_lines" ] && [ "$tree_lines" = "$debian_lines" ] \
  || fail "the changelog's newest entry differs from the tree's: $(diff <(echo "$tree_lines") <(echo "$debian_lines"))"

# The lintian overrides silence only the Czech word that its spell checker takes for a
# misspelling and the validator's verdict on the missing homepage (checked below), and
# say why.
# The second only where the release's lintian knows that tag (Debian 13), which rejects the
# override of a tag it does not know (Debian 12).
overrides=$(extract usr/share/lintian/overrides/gallows)
expected='spelling-error-in-binary PROCESOR PROCESSOR [usr/games/*]'
if lintian-explain-tags appstream-metadata-validation-failed >/dev/null 2>&1; then
  expected+=$'\nappstream-metadata-validation-failed'
  grep -q '^# .*url-homepage-missing' <<<"$overrides" || fail "the lintian override of the validator does not say why"
fi
[ "$(grep -v '^#' <<<"$overrides")" = "$expected" ] || fail "the lintian overrides: $overrides"
grep -q '^# .*TABULKOV' <<<"$overrides" || fail "the lintian override of the Czech word does not say why"
# Read whole before matching: grep -q stops at the first match, and under pipefail the
# extractor's broken pipe would turn a found line into a failure.
copyright=$(extract usr/share/doc/gallows/copyright)
grep -qx 'License: GPL-3.0-or-later' <<<"$copyright" || fail "the copyright file names no licence"

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 'libsdl2-mixer-2\.0-0' libfluidsynth3 libc6 timgm6mb-soundfont qt6-wayland fonts-liberation2; do
  grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -Eq "(^|, )qt6-translations-l10n( |,|$)" <<<"$recommends" || fail "Recommends lacks qt6-translations-l10n: $recommends"

# Unpacked, the game starts from its folder of games and finds its sounds beside it in
# share/trapelka, from a folder that holds none: its window shows, not the report of a
# missing sound file.
root=$out/root
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x"

# The package's tree as lintian validates it, but every finding of the validator fails
# other than the missing homepage, which the override above lets lintian pass.
source "$here/metainfo-findings.sh"
validation=$(appstreamcli validate-tree --pedantic --no-net --no-color "$root" 2>&1)
validated=$?
failures=$(metainfo_failures "$validation" "$validated")
[ -z "$failures" ] || fail "the package's metainfo is not valid: $failures"
"$runner" "$here/packaged-start.sh" "$root/usr/games/gallows" || fail "the packaged game did not start from /"

# The packager named as Debian's tools take it; without DEBEMAIL the package is made all
# the same and names the developers.
maintainer_of() { # DEBFULLNAME DEBEMAIL
  printf 'include("%s/packaging/maintainer.cmake")\ntrapelka_packager(m fallback)\nmessage(NOTICE "${m}")\n' \
    "$source_dir" >"$out/maintainer.cmake"
  local given=()
  [ -n "$1" ] && given+=("DEBFULLNAME=$1")
  [ -n "$2" ] && given+=("DEBEMAIL=$2")
  env -u DEBFULLNAME -u DEBEMAIL "${given[@]}" cmake -P "$out/maintainer.cmake" 2>&1
}
while IFS='|' read -r name address expected; do
  got=$(maintainer_of "$name" "$address")
  [ "$got" = "$expected" ] || fail "DEBFULLNAME='$name' DEBEMAIL='$address' gives '$got', not '$expected'"
done <<'CASES'
Package Test|package-test@example.org|Package Test <package-test@example.org>
|Package Test <package-test@example.org>|Package Test <package-test@example.org>
Other Test|Package Test <package-test@example.org>|Other Test <package-test@example.org>
|package-test@example.org|package-test@example.org
Package Test||fallback
||fallback
CASES
plain=$(package "$out/plain") || exit 1
[ "$(dpkg-deb -f "$plain" Maintainer)" = "The Trapelka developers" ] \
  || fail "without DEBEMAIL the Maintainer is $(dpkg-deb -f "$plain" Maintainer)"

echo "$(basename "$deb"): $(wc -l <<<"$files") entries; Depends: $depends; Recommends: $recommends; lintian clean"
