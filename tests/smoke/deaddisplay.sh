#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trapelka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A real program whose display does not answer: it ends at once with one line on standard
# error that names the display, nothing on standard output and status 1, for an X display
# and for a Wayland display alike.
# Usage: deaddisplay.sh PROGRAM
set -uo pipefail
program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# An X display number that no server holds: neither its socket nor its lock file exists.
number=87
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
  number=$((number + 1))
done
# A Wayland socket name that nothing listens on, in a runtime folder of our own.
runtime="$work/runtime"
mkdir -m 700 "$runtime"
wayland="trapelka-gone-$$"

# Each row: a label, what the one line must name, then the environment of the run.
check() {
  local label=$1 named=$2
  shift 2
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    -u XDG_CURRENT_DESKTOP -u XDG_SESSION_DESKTOP XDG_RUNTIME_DIR="$runtime" "$@" \
    "$program" >"$work/out" 2>"$work/err"
  local status=$?
  [ "$status" -eq 1 ] || fail "$label: status $status, expected 1; stderr: $(cat "$work/err")"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$label: not one line on stderr: $(cat "$work/err")"
  grep -qF "cannot open a display" "$work/err" || fail "$label: stderr: $(cat "$work/err")"
  grep -qF "$named" "$work/err" || fail "$label: the line does not name $named: $(cat "$work/err")"
  grep -q "^$(basename "$program"): " "$work/err" || fail "$label: the line does not begin with the program: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "$label: stdout: $(cat "$work/out")"
}

check "an X display that does not answer" "\":$number\"" DISPLAY=":$number"
check "an X display chosen by QT_QPA_PLATFORM" "\":$number\"" DISPLAY=":$number" QT_QPA_PLATFORM=xcb
check "a Wayland display that does not answer" "\"$wayland\"" WAYLAND_DISPLAY="$wayland" QT_QPA_PLATFORM=wayland
check "a Wayland session whose displays are both gone" "\"$wayland\"" \
  WAYLAND_DISPLAY="$wayland" DISPLAY=":$number" XDG_SESSION_TYPE=wayland
echo "a display that does not answer is named in one line, with status 1"
