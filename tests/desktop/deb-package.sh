#!/usr/bin/env bash
# Builds the Debian package with CPack into a fresh folder and checks what it holds and
# what it depends on: the libraries the programs link, the MIDI sound font, the Wayland
# platform plug-in and the fonts; it recommends the toolkit's translations.
# Usage: deb-package.sh BUILD_DIR
set -uo pipefail
build=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 \
  || { cat "$out/cpack.log" >&2; fail "cpack"; }
debs=("$out"/gallows_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one gallows_*.deb, found: ${debs[*]}"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = gallows ] || fail "package name $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section $(dpkg-deb -f "$deb" Section)"

listing=$(dpkg-deb -c "$deb")
files=$(awk '{print $6}' <<<"$listing")
has() { grep -qxF "./$1" <<<"$files" || fail "the package lacks /$1"; }
for program in gallows gallows-large; do
  has "usr/bin/$program"
  has "usr/share/man/man6/$program.6"
  grep -E "^-rwxr-xr-x .* \./usr/bin/$program\$" <<<"$listing" >/dev/null || fail "/usr/bin/$program is not executable"
done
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

# Installed under /usr, the menu entries start the programs in /usr/bin and change no folder.
extract() { dpkg-deb --fsys-tarfile "$deb" | tar -xO "./$1"; }
extract usr/bin/gallows >"$out/gallows" && file -b "$out/gallows" | grep -q '^ELF' || fail "/usr/bin/gallows is not the program"
entry=$(extract usr/share/applications/net.trapelka.gallows.desktop)
grep -qxF "Exec=/usr/bin/gallows" <<<"$entry" || fail "the menu entry's Exec"
! grep -q '^Path=' <<<"$entry" || fail "the menu entry changes the folder"
# Read whole before matching: grep -q stops at the first match, and under pipefail the
# extractor's broken pipe would turn a found line into a failure.
copyright=$(extract usr/share/doc/gallows/copyright)
grep -qx 'License: GPL-3.0-or-later' <<<"$copyright" || fail "the copyright file names no licence"

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 'libsdl2-mixer-2\.0-0' libc6 timgm6mb-soundfont qt6-wayland fonts-liberation2; do
  grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -Eq "(^|, )qt6-translations-l10n( |,|$)" <<<"$recommends" || fail "Recommends lacks qt6-translations-l10n: $recommends"
echo "$(basename "$deb"): $(wc -l <<<"$files") entries; Depends: $depends; Recommends: $recommends"
