#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trapelka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The CPU time (user + system) that building costs, from an empty build folder and without
# a compiler cache: first the two programs as run.sh builds them, then everything that
# test.sh builds in build/ (tests, fuzzers, benchmarks). Prints both and their ratio.
# Usage: scripts/buildcost.sh [SCRATCH]   (SCRATCH: where the two build folders are made)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
scratch=${1:-$(mktemp -d)}
mkdir -p "$scratch"
export CCACHE_DISABLE=1
unset CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER CMAKE_GENERATOR

# Configure and build into a fresh folder; prints the CPU seconds of both steps together.
cost() {
  local dir=$1 testing=$2; shift 2
  rm -rf "$dir"
  /usr/bin/time -f '%U %S %e' -o "$dir.time" \
    bash -c 'cmake -S "$1" -B "$2" -G Ninja -DBUILD_TESTING="$3" >/dev/null && shift 3 && cmake --build "$@" >/dev/null' \
    _ "$root" "$dir" "$testing" "$dir" "$@"
  awk '{ printf "%.1f %.1f\n", $1 + $2, $3 }' "$dir.time"
}

read -r programs programs_wall < <(cost "$scratch/programs" OFF --target gallows gallows-large)
echo "programs only (run.sh):        ${programs} s CPU, ${programs_wall} s wall"
read -r whole whole_wall < <(cost "$scratch/whole" ON)
echo "whole build (test.sh, build/): ${whole} s CPU, ${whole_wall} s wall"
awk -v p="$programs" -v w="$whole" 'BEGIN { printf "ratio: %.2fx (goal: at most 2.00x)\n", w / p }'
