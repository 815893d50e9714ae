#!/usr/bin/env bash
# The packaged game started from / (a folder without sound files): its window shows,
# so it found its sounds, and closing it ends it with status 0. Run under X.
# Usage: packaged-start.sh PROGRAM
set -uo pipefail
program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
log=$(mktemp)
cd /
SDL_AUDIODRIVER=dummy "$program" 2>"$log" &
pid=$!
trap 'kill "$pid" 2>/dev/null; rm -f "$log"' EXIT

# Either window, looked for until one shows or 20 s have passed; each search is a new
# one, so that a window going away while xdotool scans does not end the wait.
for _ in $(seq 200); do
  wid=$(xdotool search --onlyvisible --name '^(Trapelka - Slova|Application Error)$' 2>/dev/null | head -n1)
  [ -n "$wid" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the game ended before showing a window: $(cat "$log")"
  sleep 0.1
done
[ -n "$wid" ] || fail "no window showed: $(cat "$log")"
title=$(xdotool getwindowname "$wid")
[ "$title" = "Trapelka - Slova" ] || fail "the game showed \"$title\": $(cat "$log")"

# The close is repeated while the window manager may still swallow it.
for _ in 1 2 3 4 5 6 7 8 9 10; do
  wmctrl -i -c "$wid" 2>/dev/null
  timeout 2 tail -s 0.1 --pid="$pid" -f /dev/null && break
done
kill -0 "$pid" 2>/dev/null && fail "still running after the close: $(cat "$log")"
wait "$pid"; status=$?
[ "$status" -eq 0 ] || fail "exit status $status after closing: $(cat "$log")"
echo "the packaged game showed its window from / and closed with status 0"
