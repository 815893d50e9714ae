#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trapelka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing, then configures and builds into build/.
# Sourced by run.sh (TRAPELKA_PURPOSE=play: the two programs and their sound files only)
# and by test.sh (TRAPELKA_PURPOSE=test: everything, tests, fuzzers and benchmarks too).
set -euo pipefail

TRAPELKA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TRAPELKA_BUILD="${TRAPELKA_BUILD:-$TRAPELKA_ROOT/build}"
TRAPELKA_PURPOSE="${TRAPELKA_PURPOSE:-test}"

# What the programs need to build and to run.
packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libfontconfig-dev   # the start-up has the toolkit's font configuration read in a thread of its own
  qt6-tools-dev qt6-l10n-tools   # Qt's translation tools (lupdate, lrelease) and their CMake package
  # The audio library, the MIDI synthesiser that it plays the music with (Debian 13's mixer
  # only recommends it) and a General MIDI sound font for the synthesiser.
  libsdl2-mixer-dev libfluidsynth3 timgm6mb-soundfont
  fonts-dejavu-core fonts-liberation2
  qt6-translations-l10n   # the toolkit's own dialogs in the player's language
)
if [ "$TRAPELKA_PURPOSE" = test ]; then
  # Unit, window and smoke tests, benchmarks.
  packages+=(libgtest-dev libbenchmark-dev
    xvfb xauth xdotool wmctrl x11-utils imagemagick openbox sox hyperfine)
  # Desktop integration: install tree checks, package, accessibility, Wayland.
  packages+=(desktop-file-utils appstream appstream-compose dpkg-dev file lintian python3-pyatspi at-spi2-core dbus-daemon qt6-wayland weston)
  # A screen reader's round: Orca speaking through speech-dispatcher and espeak-ng.
  packages+=(orca speech-dispatcher speech-dispatcher-espeak-ng)
  # Reliability: sanitizers, fuzzing, benchmarks; llvm's symbolizer names the functions
  # and lines in a sanitizer's report.
  packages+=(clang libclang-rt-dev llvm libx11-dev)
  # Checking the manual page.
  packages+=(man-db groff-base)
  # The house style of the C++ sources (.clang-format), checked before anything is built
  # by the one formatter version that both supported releases carry.
  packages+=(clang-format-19)
  # Every file's copyright and licence, checked by the REUSE tool.
  packages+=(reuse)
fi

source "$TRAPELKA_ROOT/scripts/packages.sh"
install_missing "${packages[@]}"

if [ "$TRAPELKA_PURPOSE" = test ]; then
  "$TRAPELKA_ROOT/scripts/checkstyle.sh"
fi

# One build tree serves both: run.sh configures it without tests when it makes it and then
# builds only the programs; test.sh turns the tests on and builds everything.
if [ "$TRAPELKA_PURPOSE" = test ]; then
  if [ ! -f "$TRAPELKA_BUILD/build.ninja" ] \
     || ! grep -q '^BUILD_TESTING:BOOL=ON$' "$TRAPELKA_BUILD/CMakeCache.txt" 2>/dev/null; then
    cmake -S "$TRAPELKA_ROOT" -B "$TRAPELKA_BUILD" -G Ninja -DBUILD_TESTING=ON
  fi
  cmake --build "$TRAPELKA_BUILD"
else
  if [ ! -f "$TRAPELKA_BUILD/build.ninja" ]; then
    cmake -S "$TRAPELKA_ROOT" -B "$TRAPELKA_BUILD" -G Ninja -DBUILD_TESTING=OFF
  fi
  # The programs depend on their sound files, so these are made as well.
  cmake --build "$TRAPELKA_BUILD" --target gallows gallows-large
fi
