#!/usr/bin/env bash
# The command line of a real program without any display: --help and --version answer
# and exit 0, anything else ends at once with one line about the display and status 1.
# Usage: commandline.sh PROGRAM
set -uo pipefail
program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
bare() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" >"$out" 2>"$err"; }

bare --version; status=$?
[ "$status" -eq 0 ] || fail "--version: status $status: $(cat "$err")"
[ "$(cat "$out")" = "Trapelka 0.3" ] || fail "--version printed: $(cat "$out")"

bare --help; status=$?
[ "$status" -eq 0 ] || fail "--help: status $status: $(cat "$err")"
grep -q "^Usage: $(basename "$program") " "$out" || fail "--help printed: $(cat "$out")"
grep -q -- '--version' "$out" || fail "--help does not name --version"

for args in "" "--unknown" "somefile.KIL"; do
  bare $args; status=$?
  [ "$status" -eq 1 ] || fail "without a display ($args): status $status, expected 1"
  [ "$(wc -l <"$err")" -eq 1 ] && grep -q 'cannot open a display' "$err" \
    || fail "without a display ($args) stderr: $(cat "$err")"
  [ ! -s "$out" ] || fail "without a display ($args) stdout: $(cat "$out")"
done
echo "--help and --version answer without a display; without one the program says so and exits 1"
