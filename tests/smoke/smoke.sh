#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trapelka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Smoke test of a real program under X: the window maps with its title and client size,
# a click on a letter key is handled, and closing ends the program with status 0.
# Usage: smoke.sh PROGRAM RUNDIR play|missing-sound
set -uo pipefail
source "$(dirname "$0")/../support/xsession.sh"
program=$1 rundir=$2 mode=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
export SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log=$work/log

cd "$rundir"
"$program" 2>"$log" &
pid=$!

if [ "$mode" = missing-sound ]; then
  box=$(x_wait_window '^Application Error$' "$pid") || fail "no last-resort report: $(cat "$log"; x_describe "$pid")"
  xdotool search --onlyvisible --name '^Trapelka' >/dev/null && fail "the game window was shown"
  x_answer_box "$box" "$pid" || fail "the report did not close on Enter: $(x_describe "$pid")"
  wait "$pid"; status=$?
  [ "$status" -eq 1 ] || fail "exit status $status, expected 1"
  grep -q 'TRPTRP.WAV' "$log" || fail "the report does not name TRPTRP.WAV: $(cat "$log")"
  echo "last-resort report shown, status 1"
  exit 0
fi

wid=$(x_wait_window '^Trapelka - Slova$' "$pid") || fail "the window did not map: $(cat "$log"; x_describe "$pid")"
eval "$(xdotool getwindowgeometry --shell "$wid")"
case "$(basename "$program")" in
  gallows) cw=275 ch=400 key_x=12 key_y=321 ;;
  gallows-large) cw=338 ch=419 key_x=15 key_y=323 ;;
esac
[ "$WIDTH" -eq "$cw" ] || fail "client width $WIDTH, expected $cw"
menu=$((HEIGHT - ch))
[ "$menu" -gt 10 ] && [ "$menu" -lt 60 ] || fail "client height $HEIGHT does not hold $ch below a menu bar"

# The key "A" hides itself when clicked: its square changes.
shot() { import -silent -window "$wid" "$1"; }
shot "$work/before.png"
xdotool mousemove --window "$wid" "$key_x" $((menu + key_y)) click 1
changed=0
for _ in $(seq 1 100); do
  shot "$work/after.png"
  diff=$(compare -metric AE -region "20x20+$((key_x - 10))+$((menu + key_y - 10))" \
    "$work/before.png" "$work/after.png" null: 2>&1 || true)
  [ "${diff%% *}" != 0 ] && { changed=1; break; }
done
[ "$changed" = 1 ] || fail "the click on A changed nothing"

x_close "$wid" "$pid" || { x_describe "$pid"; kill "$pid"; fail "still running after the close: $(cat "$log")"; }
wait "$pid"; status=$?
[ "$status" -eq 0 ] || fail "exit status $status after closing"
echo "window ${WIDTH}x${HEIGHT} (menu $menu), click handled, closed with status 0"
