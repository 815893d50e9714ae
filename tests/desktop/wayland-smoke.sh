#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trapelka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Smoke test of a real program in a Wayland session (weston's headless back end): the
# program opens a toplevel with its title and its menu entry's name as app id,
# acknowledges the compositor's configure and commits a painted frame, still running and
# without printing anything.
# Usage: wayland-smoke.sh PROGRAM RUNDIR
set -uo pipefail
program=$1 rundir=$2
fail() { echo "FAIL: $*" >&2; [ -f "${log:-}" ] && grep -v "$protocol" "$log" >&2; exit 1; }
work=$(mktemp -d)
chmod 700 "$work"
cleanup() {
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  [ -n "${weston:-}" ] && kill "$weston" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$work
weston --backend=headless-backend.so --socket=wl-smoke --idle-time=0 >"$work/weston.log" 2>&1 &
weston=$!
for _ in $(seq 1 200); do
  [ -S "$work/wl-smoke" ] && break
  kill -0 "$weston" 2>/dev/null || { cat "$work/weston.log" >&2; exit 99; }
  sleep 0.05
done
[ -S "$work/wl-smoke" ] || { cat "$work/weston.log" >&2; exit 99; }

# Every protocol message is logged on standard error with a time stamp; any other line
# there is something the program printed. An object is named interface@id up to libwayland
# 1.22 (Debian 12) and interface#id from 1.23 (Debian 13): the patterns take both.
protocol='^\[ *[0-9]*\.[0-9]*\] '
log=$work/program.log
cd "$rundir"
# A UTF-8 locale, as every desktop session has: where none is set (a fresh minimal system's
# root) Qt 6.8 (Debian 13) says on standard error that it takes C.UTF-8 in its place.
LC_ALL=C.UTF-8 WAYLAND_DISPLAY=wl-smoke QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client SDL_AUDIODRIVER=dummy \
  "$program" 2>"$log" >/dev/null &
pid=$!

name=$(basename "$program")
framed=0
for _ in $(seq 1 400); do
  kill -0 "$pid" 2>/dev/null || fail "$name ended before its first frame"
  # A buffer attached after the first acknowledged configure is the first painted frame.
  configured=$(sed -n '/xdg_surface[@#][0-9]*\.ack_configure(/,$p' "$log")
  if grep -q 'wl_surface[@#][0-9]*\.attach(wl_buffer[@#]' <<<"$configured"; then
    framed=1
    break
  fi
  sleep 0.05
done
[ "$framed" = 1 ] || fail "no frame was committed"
grep -qE 'xdg_toplevel[@#]' "$log" || fail "no toplevel window"
grep -qE 'xdg_toplevel[@#][0-9]+\.set_title\("Trapelka - Slova"\)' "$log" || fail "no title \"Trapelka - Slova\""
# The app id is the menu entry's name, so that the compositor finds its icon.
case "$name" in gallows) app_id=net.trapelka.gallows ;; gallows-large) app_id=net.trapelka.gallows_large ;; esac
grep -qE "xdg_toplevel[@#][0-9]+\.set_app_id\(\"${app_id//./\\.}\"\)" "$log" || fail "the app id is not \"$app_id\", the menu entry's name"
kill -0 "$pid" 2>/dev/null || fail "$name ended after its first frame"
printed=$(grep -v "$protocol" "$log")
[ -z "$printed" ] || fail "$name printed: $printed"
echo "$name: toplevel \"Trapelka - Slova\" painted under Wayland, nothing printed"
