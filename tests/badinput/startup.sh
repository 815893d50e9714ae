#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trapelka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The start-up rows of the bad-input table: the real program started in a folder of its
# own, holding copies of the sound files with one of them damaged. A damaged starting
# sound ends the program with the last-resort report "Application Error" (naming the file
# and the fault), exit status 1, no game window, and every file in the folder as it was.
# Without any audio device the game still starts, silently, and still checks its files.
# Runs under run-under-x.sh. Usage: startup.sh PROGRAM SOUND_FOLDER NOISE_PROGRAM
set -uo pipefail
source "$(dirname "$0")/../support/xsession.sh"
program=$(realpath "$1") sounds=$(realpath "$2") noiseprogram=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0 passed=0

# A fixed sequence of bytes that looks random, the same in every run: the tests' one noise.
noise() { "$noiseprogram" "$1" "$2"; }

# Damages FILE in FOLDER in the way NAME says.
damage() {
  local how=$1 file=$2 folder=$3
  case $how in
    missing) rm "$folder/$file" ;;
    empty) : >"$folder/$file" ;;
    truncated) head -c $(($(stat -c %s "$sounds/$file") / 2)) "$sounds/$file" >"$folder/$file" ;;
    random) noise 4096 7 >"$folder/$file" ;;
    random-behind-header)
      { head -c 12 "$sounds/$file"; noise 4096 11; } >"$folder/$file" ;;
    folder) rm "$folder/$file" && mkdir "$folder/$file" ;;
    zero) rm "$folder/$file" && ln -s /dev/zero "$folder/$file" ;;
    urandom) rm "$folder/$file" && ln -s /dev/urandom "$folder/$file" ;;
    fifo) rm "$folder/$file" && mkfifo "$folder/$file" ;;
    oversized) truncate -s 300M "$folder/$file" ;;
    none) ;;
  esac
}

# What the folder holds, for "nothing was written".
snapshot() { (cd "$1" && find . -printf '%p %y %s\n' | sort && find . -type f -exec md5sum {} + | sort); }

row() {
  local name=$1 how=$2 file=$3 driver=$4 expected=$5
  local folder="$work/$name" log="$work/$name.log"
  mkdir "$folder"
  cp "$sounds"/*.WAV "$sounds"/*.MID "$folder"/
  damage "$how" "$file" "$folder"
  local before
  before=$(snapshot "$folder")

  local result
  result=$(cd "$folder" && SDL_AUDIODRIVER=$driver run_program "$log" "$expected")
  local status=$?
  if [ "$status" -eq 0 ] && [ "$(snapshot "$folder")" != "$before" ]; then
    result="the folder changed"
    status=1
  fi
  if [ "$status" -eq 0 ]; then
    passed=$((passed + 1))
    printf 'ok    %-38s %s\n' "$name" "$result"
  else
    failures=$((failures + 1))
    printf 'FAIL  %-38s %s\n' "$name" "$result"
    sed 's/^/      | /' "$log"
  fi
}

# Starts the program in the current folder. With an expected error text it waits for
# the report, answers it and checks status 1 and the text; with "starts" it waits for
# the game's window, closes it and checks status 0. Prints what it saw.
run_program() {
  local log=$1 expected=$2
  "$program" 2>"$log" &
  local pid=$!
  if [ "$expected" = starts ]; then
    local wid
    if ! wid=$(x_wait_window '^Trapelka - Slova$' "$pid"); then
      x_describe "$pid" >>"$log"
      kill "$pid" 2>/dev/null; wait "$pid"
      echo "the game window did not map"; return 1
    fi
    # A game that does not end fails the row at once, with its output, rather than the
    # whole script at ctest's timeout.
    if ! x_close "$wid" "$pid" 2>>"$log"; then
      x_describe "$pid" >>"$log"
      kill "$pid" 2>/dev/null; wait "$pid"
      echo "still running a minute after the close request"; return 1
    fi
    wait "$pid"; local status=$?
    [ "$status" -eq 0 ] || { echo "exit status $status after closing"; return 1; }
    grep -q 'Application Error' "$log" && { echo "a report was shown"; return 1; }
    echo "window shown, closed with status 0"
    return 0
  fi
  local box
  if ! box=$(x_wait_window '^Application Error$' "$pid"); then
    x_describe "$pid" >>"$log"
    kill "$pid" 2>/dev/null; wait "$pid"
    echo "no last-resort report"; return 1
  fi
  if xdotool search --onlyvisible --name '^Trapelka' >/dev/null; then
    kill "$pid" 2>/dev/null; wait "$pid"
    echo "the game window was shown"; return 1
  fi
  if ! x_answer_box "$box" "$pid"; then
    x_describe "$pid" >>"$log"
    kill "$pid" 2>/dev/null; wait "$pid"
    echo "the report did not close on Enter"; return 1
  fi
  wait "$pid"; local status=$?
  [ "$status" -eq 1 ] || { echo "exit status $status, expected 1"; return 1; }
  local module
  module=$(basename "$program")
  grep -Eq "^Application Error: Exception EMCIDeviceError in module $module at [0-9A-F]+\.$" "$log" \
    || { echo "no report line naming the error and the module"; return 1; }
  grep -Fxq "$expected" "$log" || { echo "the report does not say: $expected"; return 1; }
  echo "status 1: $expected"
}

for file in TRPTRP.WAV TRAPELKA.MID; do
  case $file in
    *.WAV) cut="the wave file is cut short" kind="not a wave file" ;;
    *.MID) cut="the MIDI file is cut short" kind="not a MIDI file" ;;
  esac
  row "$file-missing" missing "$file" dummy "Cannot open $file: no such file."
  row "$file-empty" empty "$file" dummy "Cannot open $file: the file is empty."
  row "$file-truncated" truncated "$file" dummy "Cannot open $file: $cut."
  row "$file-random-bytes" random "$file" dummy "Cannot open $file: $kind."
  row "$file-a-folder" folder "$file" dummy "Cannot open $file: it is a folder, not a file."
  # Only regular files are read, and only up to a bound: nothing here may wait or fill memory.
  row "$file-a-link-to-dev-zero" zero "$file" dummy "Cannot open $file: it is a device, not a file."
  row "$file-a-link-to-dev-urandom" urandom "$file" dummy "Cannot open $file: it is a device, not a file."
  row "$file-a-FIFO" fifo "$file" dummy "Cannot open $file: it is a pipe, not a file."
  row "$file-300-MB" oversized "$file" dummy "Cannot open $file: the file is too large."
done
row "TRPTRP.WAV-random-behind-header" random-behind-header TRPTRP.WAV dummy \
  "Cannot open TRPTRP.WAV: the wave file is cut short."
row "TRAPELKA.MID-random-behind-header" random-behind-header TRAPELKA.MID dummy \
  "Cannot open TRAPELKA.MID: this kind of MIDI file cannot be played."
row "no-audio-device" none TRPTRP.WAV nosuchdriver starts
row "no-audio-device-TRPTRP.WAV-missing" missing TRPTRP.WAV nosuchdriver "Cannot open TRPTRP.WAV: no such file."

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
