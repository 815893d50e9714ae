#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trapelka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed game run by a normal user (nobody) from a scratch folder of their own that
# holds no sound files: it starts, its editor saves a word list, and the file lands in
# that folder, owned by the user; closing ends it with status 0. Run under X.
# Usage: installed-save.sh PROGRAM
set -uo pipefail
source "$(dirname "$0")/../support/xsession.sh"
source "$(dirname "$0")/../support/otheruser.sh"
program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
user=$other_user
scratch=$(other_user_folder) && aside=$(other_user_folder) || exit 1
trap 'rm -rf "$scratch" "$aside"' EXIT
chown "$user" "$scratch"
cd "$scratch"
other_user_command "$aside" HOME="$scratch" XDG_RUNTIME_DIR= SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb \
  DISPLAY="$DISPLAY" "$program" || fail "cannot hand the sanitizers' files on to $user"
"${other_user_run[@]}" 2>"$scratch.log" &
pid=$!
trap 'kill "$pid" 2>/dev/null; rm -rf "$scratch" "$scratch.log" "$aside"' EXIT

wid=$(x_wait_window '^Trapelka - Slova$' "$pid") || fail "the window did not map: $(cat "$scratch.log"; x_describe "$pid")"
eval "$(xdotool getwindowgeometry --shell "$wid")"
menu=$((HEIGHT - 400))
click() { x_click "$wid" "$1" $((menu + $2)) || fail "a click did not reach the window: $(x_describe "$pid")"; }

# "Soubor" > "Vytvořit vlastní" opens the editor; a word goes into its memo. The click
# waits until the menu has closed: while it is open, it takes the pointer.
class=$(basename "$program")
x_activate "$wid" || fail "the window did not become active: $(x_describe "$pid")"
xdotool key --clearmodifiers alt+s
x_wait_shown "$class" 2 "$pid" || fail "the menu \"Soubor\" did not open: $(x_describe "$pid")"
xdotool key Down Return
x_wait_shown "$class" 1 "$pid" || fail "the menu \"Soubor\" did not close: $(x_describe "$pid")"
click 100 100
xdotool type --delay 20 KOLO
# The save icon opens the save dialog, which opens in the current folder.
click 179 356
dialog=$(x_wait_window '^(Save As|Uložit jako)$' "$pid") || fail "the save dialog did not open: $(x_describe "$pid")"
x_activate "$dialog" || fail "the save dialog did not become active: $(x_describe "$pid")"
xdotool type --delay 20 slova.KIL
xdotool key Return
saved=$scratch/slova.KIL
timeout "$x_wait_seconds" bash -c "until [ -s '$saved' ]; do sleep 0.1; done" || fail "no word list in $scratch: $(ls -A "$scratch"; cat "$scratch.log")"
[ "$(stat -c %U "$saved")" = "$user" ] || fail "$saved belongs to $(stat -c %U "$saved")"
[ "$(tr -d '\r\n' <"$saved")" = KOLO ] || fail "the saved list holds: $(od -c "$saved")"

# Closing asks nothing. The request goes to the window once it is active again: while the
# save dialog is open, the window takes no close request, as any window under a box, and
# the window manager keeps the dialog active.
x_activate "$wid" || fail "the window did not become active after the save: $(x_describe "$pid")"
x_close "$wid" "$pid" || fail "still running after the close: $(cat "$scratch.log"; x_describe "$pid")"
wait "$pid"; status=$?
[ "$status" -eq 0 ] || fail "exit status $status after closing: $(cat "$scratch.log")"
echo "started by $user in $scratch without sounds there; the word list was saved there"
