#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trapelka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up measurement of both programs against the smallest Qt Widgets window, side by
# side under one private X server (tests/support/run-under-x.sh): the time from exec to the
# first painted window (median of ROUNDS runs, the three programs taking turns), the
# resident memory a second after that, and the CPU used while nobody touches the window
# for IDLE seconds. Prints the figures, the ratios and the design's budgets.
# Usage: bench/startup.sh [BUILD_DIR] [ROUNDS] [IDLE]   (defaults: build 15 10)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath "${1:-$root/build}")"
rounds=${2:-15}
idle=${3:-10}

for f in app/gallows app/gallows-large bench/bench_minimal_window bench/bench_firstpaint; do
  [ -x "$build/$f" ] || { echo "missing $build/$f: build first (cmake --build $build)" >&2; exit 2; }
done

if [ -z "${TRAPELKA_UNDER_X:-}" ]; then
  TRAPELKA_UNDER_X=1 exec "$root/tests/support/run-under-x.sh" "$0" "$build" "$rounds" "$idle"
fi

export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
cd "$build/app" # the game finds its sound files here
# The sky blue that the game's scene and the yardstick's background are painted in.
sky=0000FF
names=(minimal gallows gallows-large)
titles=("Minimal" "Trapelka - Slova" "Trapelka - Slova")
commands=("$build/bench/bench_minimal_window" "$build/app/gallows" "$build/app/gallows-large")
declare -A times rss hwm cpu

measure() { # index idle_seconds
  "$build/bench/bench_firstpaint" --idle "$2" "${titles[$1]}" "$sky" "${commands[$1]}"
}

# One unmeasured start of each warms the caches of the file system and of fontconfig.
for i in 0 1 2; do measure "$i" 0 >/dev/null; done

for ((r = 0; r < rounds; r++)); do
  for i in 0 1 2; do
    if [ "$r" -eq 0 ]; then out=$(measure "$i" "$idle"); else out=$(measure "$i" 0); fi
    eval "$(echo "$out" | tr ' ' '\n' | sed 's/^/m_/')"
    times[$i]+="$m_first_paint_ms "
    if [ "$r" -eq 0 ]; then rss[$i]=$m_rss_kb hwm[$i]=$m_hwm_kb cpu[$i]=$m_idle_cpu_ms; fi
  done
done

median() { tr ' ' '\n' | grep . | sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
range() { tr ' ' '\n' | grep . | sort -g | awk 'NR==1{lo=$1} {hi=$1} END {printf "%s..%s", lo, hi}'; }

calc() { awk "BEGIN { print $1 }"; }

echo "Start-up under Xvfb, $rounds rounds, median time from exec to the first painted window"
printf '%-15s %10s %18s %10s %10s %16s\n' program "start ms" "range ms" "RSS MB" "peak MB" "idle CPU ms"
declare -A med
for i in 0 1 2; do
  med[$i]=$(echo "${times[$i]}" | median)
  printf '%-15s %10.1f %18s %10.1f %10.1f %16s\n' "${names[$i]}" "${med[$i]}" "$(echo "${times[$i]}" | range)" \
    "$(calc "${rss[$i]} / 1024")" "$(calc "${hwm[$i]} / 1024")" "${cpu[$i]} in ${idle} s"
done
echo
verdict() { [ "$(calc "$1")" = 1 ] && echo met || echo MISSED; }
for i in 1 2; do
  ratio=$(calc "${med[$i]} / ${med[0]}")
  rssmb=$(calc "${rss[$i]} / 1024")
  printf '%-15s start %.2fx the minimal window (budget 1.20x: %s), RSS %.1f MB (budget 45: %s), idle CPU %s ms (budget 0: %s)\n' \
    "${names[$i]}" "$ratio" "$(verdict "$ratio <= 1.2")" "$rssmb" "$(verdict "$rssmb <= 45")" \
    "${cpu[$i]}" "$(verdict "${cpu[$i]} == 0")"
done
