#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trapelka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the given command on a private X display with a window manager (tests/support/
# xsession.sh) and tears both down afterwards. Exit status: the command's; 99, after one
# line, when the display or the window manager did not come up or the window manager ended.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"
x_session_start
"$@"
status=$?
x_session_check || exit 99
exit "$status"
