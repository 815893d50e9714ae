#!/usr/bin/env bash
# Smoke test of guessing by typing in a real program under X: keysyms typed with a US and
# then with a Czech keyboard layout press the letter keys that reveal them (the key's
# square changes as it hides), and the program still closes with status 0.
# Usage: typing.sh PROGRAM RUNDIR
set -uo pipefail
program=$1 rundir=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
export SDL_AUDIODRIVER=dummy
shots=$(mktemp -d)
trap 'setxkbmap us 2>/dev/null; rm -rf "$shots"' EXIT

setxkbmap us || fail "setxkbmap us"
cd "$rundir"
"$program" 2>"$shots/log" &
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Trapelka - Slova$' | head -n1) \
  || fail "the window did not map"
eval "$(xdotool getwindowgeometry --shell "$wid")"
# Key centres in client pixels: A (row 1), E (row 1), U (row 3), Č (row 1).
case "$(basename "$program")" in
  gallows) ch=400 A="12 321" E="162 321" U="112 369" CW="87 321" ;;
  gallows-large) ch=419 A="15 323" E="200 323" U="138 382" CW="107 323" ;;
esac
menu=$((HEIGHT - ch))

# Types one keysym into the focused window and waits until the square of `key` changes.
type_and_see() {
  local keysym=$1 key=$2
  read -r x y <<<"${!key}"
  local region="16x16+$((x - 8))+$((menu + y - 8))"
  import -silent -window "$wid" "$shots/before.png"
  timeout 5 xdotool windowactivate --sync "$wid" >/dev/null 2>&1
  xdotool key --clearmodifiers "$keysym"
  for _ in $(seq 1 100); do
    import -silent -window "$wid" "$shots/after.png"
    diff=$(compare -metric AE -region "$region" "$shots/before.png" "$shots/after.png" null: 2>&1 || true)
    [ "${diff%% *}" != 0 ] && return 0
  done
  fail "typing $keysym ($(setxkbmap -query | sed -n 's/^layout: *//p') layout) did not press the key $key"
}

type_and_see a A
type_and_see ecaron E
setxkbmap cz || fail "setxkbmap cz"
type_and_see uring U
type_and_see ccaron CW

wmctrl -i -c "$wid"
timeout 20 tail --pid="$pid" -f /dev/null || { kill "$pid"; fail "still running after the close"; }
wait "$pid"; status=$?
[ "$status" -eq 0 ] || fail "exit status $status after closing: $(cat "$shots/log")"
echo "typed a and ecaron (us), uring and ccaron (cz): each pressed its key"
