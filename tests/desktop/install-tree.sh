#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks the tree that a desktop expects: the
# two programs, the 31 sound files, the menu entries, the metainfo, the icons, the manual
# page, the copyright file and the changelog, with the entries, the metainfo and the page
# valid. Then the game must start from the installed tree as a player would: as a normal
# user in a folder of their own without sounds, saving a word list there, and by the
# large layout's menu entry.
# Usage: install-tree.sh BUILD_DIR SOUND_DIR RUN_UNDER_X SMOKE
set -uo pipefail
build=$1 sounds=$2 runner=$3 smoke=$4
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
chmod 755 "$prefix" # a normal user starts the game from here

cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log" >&2; rm -f "$prefix.log"; fail "cmake --install"; }
rm -f "$prefix.log"
sound_dir=$prefix/share/trapelka

[ "$(ls "$prefix/bin")" = "$(printf 'gallows\ngallows-large')" ] || fail "bin/ holds: $(ls "$prefix/bin")"
for program in gallows gallows-large; do
  binary=$prefix/bin/$program
  [ -x "$binary" ] && file -b "$binary" | grep -q '^ELF' || fail "no program $binary"
done
[ ! -e "$prefix/libexec" ] || fail "something was installed into libexec/: $(ls -R "$prefix/libexec")"
# The Debian package's layout (games/, its lintian override) stays out of a prefix.
[ ! -e "$prefix/games" ] || fail "something was installed into games/: $(ls -R "$prefix/games")"
[ ! -e "$prefix/share/lintian" ] || fail "something was installed into share/lintian/: $(ls -R "$prefix/share/lintian")"

# Exactly the sound files that the build made for the game, byte for byte.
expected=$(cd "$sounds" && ls -- *.WAV *.MID | sort)
installed=$(cd "$sound_dir" && ls | sort)
[ "$(wc -l <<<"$expected")" -eq 31 ] || fail "the build holds $(wc -l <<<"$expected") sound files, not 31"
[ "$installed" = "$expected" ] || fail "installed sounds differ: $(diff <(echo "$expected") <(echo "$installed"))"
for f in $expected; do cmp -s "$sounds/$f" "$sound_dir/$f" || fail "$f differs from the build's"; done

value() { sed -n "s/^$2=//p" "$1"; }
for entry in net.trapelka.gallows:gallows net.trapelka.gallows_large:gallows-large; do
  id=${entry%%:*} program=${entry#*:}
  desktop=$prefix/share/applications/$id.desktop
  [ -f "$desktop" ] || fail "no menu entry $id.desktop"
  desktop-file-validate "$desktop" || fail "$id.desktop is not valid"
  [ "$(value "$desktop" Exec)" = "$prefix/bin/$program" ] || fail "$id: Exec is $(value "$desktop" Exec)"
  ! grep -q '^Path=' "$desktop" || fail "$id: the entry changes the folder: $(value "$desktop" Path)"
  [ "$(value "$desktop" Icon)" = trapelka ] || fail "$id: Icon is $(value "$desktop" Icon)"
  [ "$(value "$desktop" Categories)" = "Game;LogicGame;" ] || fail "$id: Categories"
  for key in Name 'Name\[cs\]' Comment 'Comment\[cs\]'; do
    [ -n "$(value "$desktop" "$key")" ] || fail "$id: no $key"
  done
  [ "$(value "$desktop" 'Comment\[cs\]')" != "$(value "$desktop" Comment)" ] || fail "$id: the Czech comment is the English one"
done

metainfo=$prefix/share/metainfo/net.trapelka.gallows.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo"
appstreamcli validate --no-net "$metainfo" || fail "the metainfo is not valid"
grep -qxF '  <project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "the metainfo has no project licence"
grep -qxF '  <metadata_license>CC0-1.0</metadata_license>' "$metainfo" || fail "the metainfo has no metadata licence"
for id in net.trapelka.gallows net.trapelka.gallows_large; do
  grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metainfo does not launch $id"
done

for size in 32 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/trapelka.png
  file -b "$icon" | grep -q "^PNG image data, $size x $size," || fail "icon $icon: $(file -b "$icon" 2>&1)"
done

copyright=$prefix/share/doc/gallows/copyright
grep -qx 'License: GPL-3.0-or-later' "$copyright" || fail "no copyright file with the licence at $copyright"
cmp -s "$prefix/share/doc/gallows/changelog" "$here/../../CHANGELOG" || fail "share/doc/gallows/changelog is not the tree's CHANGELOG"
page=$prefix/share/man/man6/gallows.6
[ -f "$page" ] || fail "no manual page $page"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
grep -q 'take no options; any arguments are ignored' <<<"$rendered" \
  || fail "the manual page does not say that the programs take no options"
grep -qxF '.so man6/gallows.6' "$prefix/share/man/man6/gallows-large.6" || fail "gallows-large.6 does not lead to gallows.6"

# The game starts from the installed tree: as a normal user, in a folder without sounds,
# and the editor saves into that folder.
"$runner" "$here/installed-save.sh" "$prefix/bin/gallows" || fail "the installed game did not run and save as a normal user"
large=$prefix/share/applications/net.trapelka.gallows_large.desktop
"$runner" "$smoke" "$(value "$large" Exec)" / play || fail "the large layout's menu entry did not start the game from /"
echo "installed tree complete and valid; the game starts from it and saves where it was started"
