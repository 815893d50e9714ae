#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trapelka developers
# SPDX-License-Identifier: GPL-3.0-or-later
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
source "$here/../support/otheruser.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
# A normal user starts the game from the prefix, which the install makes in a folder open to them.
top=$(other_user_folder) || exit 1
trap 'rm -rf "$top"' EXIT
prefix=$top/prefix

cmake --install "$build" --prefix "$prefix" >"$top/install.log" 2>&1 || { cat "$top/install.log" >&2; fail "cmake --install"; }
# Whatever the installer's umask, every folder the install made is open to everyone, and
# every file has the mode of its install rule.
modes=$(cd "$prefix" && find . -printf '%M %p\n' | sort -k2)
bad=$(grep -vE '^(drwxr-xr-x|-rw-r--r--|lrwxrwxrwx) |^-rwxr-xr-x \./bin/' <<<"$modes")
[ -z "$bad" ] || fail "the installed tree's modes: $bad"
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
# Valid for the release's validator, but for the one finding allowed (metainfo-findings.sh).
source "$here/metainfo-findings.sh"
validation=$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1)
validated=$?
failures=$(metainfo_failures "$validation" "$validated")
[ -z "$failures" ] || fail "the metainfo is not valid: $failures"
grep -qxF '  <project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "the metainfo has no project licence"
grep -qxF '  <metadata_license>CC0-1.0</metadata_license>' "$metainfo" || fail "the metainfo has no metadata licence"
for id in net.trapelka.gallows net.trapelka.gallows_large; do
  grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metainfo does not launch $id"
done

# What a software centre shows: the metainfo composed into a catalog, as a distribution
# does, from a root whose usr/ is the prefix.
catalog_root=$(mktemp -d)
trap 'rm -rf "$top" "$catalog_root"' EXIT
mkdir "$catalog_root/tree" && ln -s "$prefix" "$catalog_root/tree/usr"
(cd "$catalog_root" && appstreamcli compose --no-color --origin=trapelka --result-root="$catalog_root/out" \
  "$catalog_root/tree" >"$catalog_root/compose.log" 2>&1) || fail "appstreamcli compose: $(cat "$catalog_root/compose.log")"
catalog=$catalog_root/out/usr/share/swcatalog/xml/trapelka.xml.gz
[ -f "$catalog" ] || fail "compose wrote no catalog: $(cat "$catalog_root/compose.log")"
! ls "$catalog_root"/out/usr/share/swcatalog/*/*.yml* >/dev/null 2>&1 \
  || fail "compose raised issues: $(zcat "$catalog_root"/out/usr/share/swcatalog/*/*.yml*)"

# The metainfo and the catalog tell the truth: both kinds of input are supported, the
# rating names the cartoon violence and the smoking sun, the release is the changelog's
# newest with a word on what it holds, and Czech is translated in full, every English
# paragraph and list item beside its Czech one.
python3 - "$metainfo" "$catalog" "$here/../../CHANGELOG" <<'EOF' || fail "the store metadata"
import gzip, re, sys
import xml.etree.ElementTree as ET

metainfo_path, catalog_path, changelog_path = sys.argv[1:]
LANG = '{http://www.w3.org/XML/1998/namespace}lang'
problems = []

def expect(condition, message):
    if not condition:
        problems.append(message)

def by_language(parent, tag):
    found = {}
    for element in parent.findall(tag):
        found.setdefault(element.get(LANG, 'en'), []).append(element)
    return found

metainfo = ET.parse(metainfo_path).getroot()
controls = lambda tag: sorted(c.text for c in metainfo.findall(f'{tag}/control'))
expect(controls('supports') == ['keyboard', 'pointing'], f"supported controls: {controls('supports')}")
expect(controls('recommends') == [], f"recommended controls: {controls('recommends')}")
rating = metainfo.find('content_rating')
expect(rating is not None and rating.get('type') == 'oars-1.1', 'no OARS 1.1 rating')
attributes = {a.get('id'): a.text for a in metainfo.findall('content_rating/content_attribute')}
expect(attributes == {'violence-cartoon': 'mild', 'drugs-tobacco': 'moderate'}, f'rating: {attributes}')
expect(metainfo.find('url') is None and metainfo.find('screenshots') is None,
       'the metainfo names an address, but the project has no public home')

newest = re.search(r'^([0-9][0-9.]*) \(([0-9-]+)\)$', open(changelog_path, encoding='utf-8').read(), re.M)
releases = metainfo.findall('releases/release')
expect(releases and (releases[0].get('version'), releases[0].get('date')) == newest.groups(),
       f'newest release {[(r.get("version"), r.get("date")) for r in releases[:1]]}, changelog {newest.groups()}')
if releases:
    paragraphs = by_language(releases[0], 'description/p')
    expect(sorted(paragraphs) == ['cs', 'en'] and all(''.join(p.itertext()).strip() for ps in paragraphs.values() for p in ps),
           f'the release description per language: {sorted(paragraphs)}')

catalog = ET.fromstring(gzip.open(catalog_path).read())
component = catalog.find("component[id='net.trapelka.gallows']")
expect(component is not None, 'the catalog lacks the game')
if component is not None:
    descriptions = by_language(component, 'description')
    expect(sorted(descriptions) == ['cs', 'en'], f'catalog descriptions: {sorted(descriptions)}')
    shape = {}
    for language, (description, *_) in descriptions.items():
        for block in description:
            texts = [''.join(li.itertext()).strip() for li in block.findall('li')]
            expect(block.tag == 'p' or (texts and all(texts)), f'an empty {block.tag} in the {language} description')
        shape[language] = [(block.tag, len(block.findall('li'))) for block in description]
    expect(len(set(map(tuple, shape.values()))) == 1, f'the descriptions differ in shape: {shape}')
    languages = {l.text: l.get('percentage') for l in component.findall('languages/lang')}
    expect(languages == {'cs': '100'}, f'catalog languages: {languages}')

for problem in problems:
    print('FAIL:', problem, file=sys.stderr)
sys.exit(1 if problems else 0)
EOF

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
