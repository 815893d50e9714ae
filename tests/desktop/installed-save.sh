#!/usr/bin/env bash
# The installed game run by a normal user (nobody) from a scratch folder of their own that
# holds no sound files: it starts, its editor saves a word list, and the file lands in
# that folder, owned by the user; closing ends it with status 0. Run under X.
# Usage: installed-save.sh PROGRAM
set -uo pipefail
program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
user=nobody
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chown "$user" "$scratch"
cd "$scratch"
runuser -u "$user" -- env HOME="$scratch" XDG_RUNTIME_DIR= SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb \
  DISPLAY="$DISPLAY" "$program" 2>"$scratch.log" &
pid=$!
trap 'kill "$pid" 2>/dev/null; rm -rf "$scratch" "$scratch.log"' EXIT

# The first visible window of that name, looked for until it shows or 20 s have passed.
# Each search is a new one: a search that meets a window going away (a tooltip, a menu)
# dies of X's BadWindow, and must not end the wait.
find_window() {
  local found
  for _ in $(seq 200); do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.1
  done
  return 1
}

wid=$(find_window '^Trapelka - Slova$') || fail "the window did not map: $(cat "$scratch.log")"
eval "$(xdotool getwindowgeometry --shell "$wid")"
menu=$((HEIGHT - 400))
click() { xdotool mousemove --window "$wid" "$1" $((menu + $2)) click 1; }

# "Soubor" > "Vytvořit vlastní" opens the editor; a word goes into its memo.
timeout 5 xdotool windowactivate --sync "$wid" >/dev/null 2>&1
xdotool key --clearmodifiers alt+s Down Return
click 100 100
xdotool type --delay 20 KOLO
# The save icon opens the save dialog, which opens in the current folder.
click 179 356
dialog=$(find_window '^(Save As|Uložit jako)$') || fail "the save dialog did not open"
timeout 5 xdotool windowactivate --sync "$dialog" >/dev/null 2>&1
xdotool type --delay 20 slova.KIL
xdotool key Return
saved=$scratch/slova.KIL
timeout 10 bash -c "until [ -s '$saved' ]; do sleep 0.1; done" || fail "no word list in $scratch: $(ls -A "$scratch"; cat "$scratch.log")"
[ "$(stat -c %U "$saved")" = "$user" ] || fail "$saved belongs to $(stat -c %U "$saved")"
[ "$(tr -d '\r\n' <"$saved")" = KOLO ] || fail "the saved list holds: $(od -c "$saved")"

# Closing asks nothing; the request is repeated while the window manager or the end of
# the save dialog's loop may still swallow it, never waiting for good.
closed=
for _ in 1 2 3 4 5 6 7 8 9 10; do
  wmctrl -i -c "$wid" 2>/dev/null
  timeout 2 tail -s 0.1 --pid="$pid" -f /dev/null && { closed=1; break; }
done
[ -n "$closed" ] || fail "still running after the close: $(cat "$scratch.log")"
wait "$pid"; status=$?
[ "$status" -eq 0 ] || fail "exit status $status after closing: $(cat "$scratch.log")"
echo "started by $user in $scratch without sounds there; the word list was saved there"
