#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (only those missing),
# then configures and builds into build/. Sourced by run.sh and test.sh.
set -euo pipefail

TRAPELKA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TRAPELKA_BUILD="${TRAPELKA_BUILD:-$TRAPELKA_ROOT/build}"

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libsdl2-mixer-dev timgm6mb-soundfont
  libgtest-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation2
  xvfb xauth xdotool wmctrl x11-utils imagemagick openbox sox hyperfine
)
# Desktop integration: install tree checks, package, accessibility, Wayland.
packages+=(desktop-file-utils appstream dpkg-dev file python3-pyatspi at-spi2-core dbus-daemon qt6-wayland weston)
# The toolkit's own Czech texts; checking the manual page.
packages+=(qt6-translations-l10n man-db groff-base)
# Reliability: sanitizers, fuzzing, benchmarks.
packages+=(clang libclang-rt-14-dev libx11-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

if [ ! -f "$TRAPELKA_BUILD/build.ninja" ]; then
  cmake -S "$TRAPELKA_ROOT" -B "$TRAPELKA_BUILD" -G Ninja
fi
cmake --build "$TRAPELKA_BUILD"
