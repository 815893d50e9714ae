#!/usr/bin/env bash
# Sets up what is missing, builds, and runs the whole test suite headless.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$TRAPELKA_BUILD" --output-on-failure -j"$(nproc)"
