#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trapelka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A real program without any display: whatever its arguments, it ends at once with one
# line about the display on standard error, nothing on standard output and status 1.
# Usage: nodisplay.sh PROGRAM
set -uo pipefail
program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

for args in "" "--help" "--version" "somefile.KIL"; do
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" $args >"$out" 2>"$err"; status=$?
  [ "$status" -eq 1 ] || fail "without a display ($args): status $status, expected 1"
  [ "$(wc -l <"$err")" -eq 1 ] && grep -q 'cannot open a display' "$err" \
    || fail "without a display ($args) stderr: $(cat "$err")"
  [ ! -s "$out" ] || fail "without a display ($args) stdout: $(cat "$out")"
done
echo "without a display the program says so in one line and exits 1, whatever its arguments"
