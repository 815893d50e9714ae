#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trapelka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing, builds, and runs the whole test suite headless: first in the
# normal build, then again in a clang build with AddressSanitizer, UndefinedBehaviorSanitizer
# and LeakSanitizer (build-asan), where the fuzzers of the word-file code run as well and
# the benchmarks, which measure the normal build, are left out.
set -euo pipefail
TRAPELKA_PURPOSE=test
source "$(dirname "$0")/scripts/setup.sh"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$TRAPELKA_BUILD" --output-on-failure -j"$(nproc)"

asan_build="${TRAPELKA_ASAN_BUILD:-$TRAPELKA_ROOT/build-asan}"
if [ ! -f "$asan_build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$TRAPELKA_ROOT" -B "$asan_build" -G Ninja -DTRAPELKA_SANITIZE=ON -DTRAPELKA_BENCHMARKS=OFF
fi
cmake --build "$asan_build"
# Every finding fails its test: a sanitizer report ends the process with a non-zero status.
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$TRAPELKA_ROOT/.ci/lsan.supp:print_suppressions=0"
ctest --test-dir "$asan_build" --output-on-failure -j"$(nproc)"
