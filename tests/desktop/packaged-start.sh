#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trapelka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The packaged game started from / (a folder without sound files): its window shows,
# so it found its sounds, and closing it ends it with status 0. Run under X.
# Usage: packaged-start.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/../support/xsession.sh"
program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
log=$(mktemp)
cd /
SDL_AUDIODRIVER=dummy "$program" 2>"$log" &
pid=$!
trap 'kill "$pid" 2>/dev/null; rm -f "$log"' EXIT

# Either window: the game's, or the report that it did not find its sounds.
wid=$(x_wait_window '^(Trapelka - Slova|Application Error)$' "$pid") \
  || fail "no window showed: $(cat "$log"; x_describe "$pid")"
title=$(xdotool getwindowname "$wid")
[ "$title" = "Trapelka - Slova" ] || fail "the game showed \"$title\": $(cat "$log")"

x_close "$wid" "$pid" || fail "still running after the close: $(cat "$log"; x_describe "$pid")"
wait "$pid"; status=$?
[ "$status" -eq 0 ] || fail "exit status $status after closing: $(cat "$log")"
echo "the packaged game showed its window from / and closed with status 0"
