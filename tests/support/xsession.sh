# SPDX-FileCopyrightText: 2026 The Trapelka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The shell tests' one way to the real programs under X: a private X server (Xvfb) with
# the window manager openbox, and the waits and answers every such test needs. Source it
# from bash; each function that fails says why in one line.
#
#   x_session_start          starts the display and the window manager and exports DISPLAY;
#                            exits 99 with one line when either does not come up
#   x_session_check          one line and status 1 when the window manager has ended
#   x_wait_window PATTERN PID
#                            prints the first visible window whose name matches PATTERN
#   x_wait_shown CLASS COUNT PID
#                            waits until COUNT windows of the program CLASS are shown
#   x_activate WINDOW        makes WINDOW the one the keyboard goes to
#   x_click WINDOW X Y       clicks WINDOW at X, Y and waits until the click has reached it
#   x_answer_box WINDOW PID  answers the box WINDOW with Enter, waits until PID has ended
#   x_close WINDOW PID       asks WINDOW to close, waits until PID has ended
#   x_describe PID           what PID and the display are doing, for a failure's output
#
# Every wait is bounded (a minute by default, X_WAIT seconds when set), so that a test
# fails with its own line rather than at ctest's timeout.

x_wait_seconds=${X_WAIT:-60}

# Waits until the file FILE is there (-s: not empty, -e: there at all), while the process
# PID, the server or window manager NAME logging to LOG, is running; else exits 99 with one
# line saying which of the two went wrong.
x_await_start() {
  local test=$1 file=$2 pid=$3 name=$4 log=$5 deadline=$((SECONDS + x_wait_seconds))
  until [ "$test" "$file" ]; do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "FAIL: $name ended at its start: $(tr '\n' ' ' <"$log")" >&2
      exit 99
    fi
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "FAIL: $name was not ready within ${x_wait_seconds} s" >&2
      exit 99
    fi
    sleep 0.05
  done
}

# Starts Xvfb and openbox; returns once openbox has managed the windows already there and
# is about to take new ones (its --startup command runs then). A program started earlier,
# while openbox claims the screen, may map a window that openbox never takes, so that it
# stays unmapped for good.
x_session_start() {
  x_work=$(mktemp -d)
  trap x_session_end EXIT
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$x_work/display" 2>"$x_work/xvfb.log" &
  x_server=$!
  # Xvfb writes its display number once it accepts clients.
  x_await_start -s "$x_work/display" "$x_server" "the X server (Xvfb)" "$x_work/xvfb.log"
  export DISPLAY=":$(head -n1 "$x_work/display")"

  openbox --sm-disable --startup "touch '$x_work/wm-ready'" >"$x_work/openbox.log" 2>&1 &
  x_wm=$!
  x_await_start -e "$x_work/wm-ready" "$x_wm" "the window manager (openbox)" "$x_work/openbox.log"
}

x_session_end() {
  [ -n "${x_wm:-}" ] && kill "$x_wm" 2>/dev/null
  [ -n "${x_server:-}" ] && kill "$x_server" 2>/dev/null
  wait 2>/dev/null
  [ -n "${x_work:-}" ] && rm -rf "$x_work"
}

# The window manager's end is seen by its process where the session was started, else by
# its supporting window, which goes with its connection.
x_session_check() {
  if [ -n "${x_wm:-}" ]; then
    kill -0 "$x_wm" 2>/dev/null && return 0
    echo "FAIL: the window manager (openbox) ended during the test: $(tr '\n' ' ' <"$x_work/openbox.log")" >&2
    return 1
  fi
  local check
  check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
  [ -n "$check" ] && xwininfo -id "$check" >/dev/null 2>&1 && return 0
  echo "FAIL: the window manager (openbox) ended during the test" >&2
  return 1
}

# Prints the id of the first visible window whose name matches PATTERN, once there is one;
# fails when the process PID has ended first or the wait is over. Each search is a new one:
# a search that meets a window going away (a tooltip, a menu) dies of X's BadWindow.
x_wait_window() {
  local pattern=$1 pid=$2 wid deadline=$((SECONDS + x_wait_seconds))
  while [ "$SECONDS" -lt "$deadline" ]; do
    wid=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n1)
    [ -n "$wid" ] && { echo "$wid"; return 0; }
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Waits until exactly COUNT windows of the class CLASS (the program's file name) are shown,
# a menu's popup among them, so that input sent next meets the windows it is meant for;
# fails when the process PID has ended first or the wait is over.
x_wait_shown() {
  local class=$1 count=$2 pid=$3 deadline=$((SECONDS + x_wait_seconds))
  while [ "$SECONDS" -lt "$deadline" ]; do
    [ "$(xdotool search --onlyvisible --classname "^$class\$" 2>/dev/null | grep -c .)" -eq "$count" ] && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Waits up to SECONDS for the process PID to end; true when it has.
x_ended_within() {
  timeout "$2" tail -s 0.1 --pid="$1" -f /dev/null
}

# Makes WINDOW the active window, which the keyboard goes to, asking the window manager
# again every few seconds; fails when it is not so at the end of the wait.
x_activate() {
  local wid=$1 deadline=$((SECONDS + x_wait_seconds)) asked=0
  while [ "$SECONDS" -lt "$deadline" ]; do
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$wid" ] && return 0
    if [ "$SECONDS" -ge "$asked" ]; then
      xdotool windowactivate "$wid" 2>/dev/null
      asked=$((SECONDS + 3))
    fi
    sleep 0.1
  done
  return 1
}

# Returns once the window manager has handled everything sent to it before: it changes a
# state of WINDOW on request (above the others, then back), and handles requests in order.
x_wm_settled() {
  local wid=$1 want deadline
  for want in add remove; do
    wmctrl -i -r "$wid" -b "$want,above" || return 1
    deadline=$((SECONDS + x_wait_seconds))
    while :; do
      if xprop -id "$wid" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_ABOVE; then
        [ "$want" = add ] && break
      else
        [ "$want" = remove ] && break
      fi
      [ "$SECONDS" -lt "$deadline" ] || return 1
      sleep 0.05
    done
  done
}

# Clicks WINDOW at X, Y (inside it) and returns once the click has reached the program.
# The window manager takes every click on a window first (to activate it) and passes it
# on when it gets to it, while keys go straight to the window: keys typed before then
# would reach the program ahead of the click.
x_click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1 && x_wm_settled "$1"
}

# Answers the box WINDOW of the process PID with Enter once it is the active window, and
# waits until the process has ended; fails when it still runs at the end of the wait.
x_answer_box() {
  local box=$1 pid=$2
  x_activate "$box" || { echo "the box did not become the active window" >&2; return 1; }
  xdotool key --clearmodifiers Return
  x_ended_within "$pid" "$x_wait_seconds"
}

# Asks WINDOW of the process PID to close (as its title bar's close button does) and waits
# until the process has ended; fails when it still runs at the end of the wait. The request
# is sent once: a program that does not end on it fails.
x_close() {
  local wid=$1 pid=$2
  wmctrl -i -c "$wid" || { echo "wmctrl could not ask the window to close" >&2; return 1; }
  x_ended_within "$pid" "$x_wait_seconds"
}

# What the process PID and the display are doing: the state of each thread, the windows
# shown, and whether the window manager still runs.
x_describe() {
  local pid=$1 task
  if [ -d "/proc/$pid" ]; then
    for task in /proc/"$pid"/task/*; do
      echo "thread $(cat "$task/comm" 2>/dev/null): $(awk '{print $3}' "$task/stat" 2>/dev/null) in $(cat "$task/wchan" 2>/dev/null)"
    done
  fi
  local w
  for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    echo "window shown: $(xdotool getwindowname "$w" 2>/dev/null)"
  done
  x_session_check 2>&1 || true
}
