#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trapelka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing, builds, and starts the game (--large: the large-font layout).
set -euo pipefail
TRAPELKA_PURPOSE=play
source "$(dirname "$0")/scripts/setup.sh"

program=gallows
if [ "${1:-}" = "--large" ]; then program=gallows-large; fi

# The game looks for its sound files in the current directory.
cd "$TRAPELKA_BUILD/app"
exec "./$program"
