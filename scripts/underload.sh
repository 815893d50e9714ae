#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trapelka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs chosen ctest entries again and again on a busy machine and prints, per test, how
# many runs failed: a test that fails now and then shows up here, not in CI.
# Usage: scripts/underload.sh [-n RUNS] [-j JOBS] [-b BUSY] [-l LOG_DIR] BUILD_DIR [REGEX]
#   -n RUNS    how many times the entries run (20)
#   -j JOBS    ctest's parallel jobs in each run (2)
#   -b BUSY    busy loops kept running beside each run (the number of processors); each
#              ends with its run, and in any case after an hour
#   -l LOG_DIR where each run's ctest output is kept (a new temporary folder)
#   REGEX      the entries, as ctest -R takes them (all of them when left out)
# Example, the scripted tests: scripts/underload.sh build '^(smoke|desktop|badinput)\.'
set -uo pipefail
runs=20 jobs=2 busy=$(nproc) logs=
while getopts n:j:b:l: option; do
  case $option in
    n) runs=$OPTARG ;;
    j) jobs=$OPTARG ;;
    b) busy=$OPTARG ;;
    l) logs=$OPTARG ;;
    *) sed -n '2,11s/^# \{0,1\}//p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -ge 1 ] || { sed -n '2,11s/^# \{0,1\}//p' "$0" >&2; exit 2; }
build=$1 regex=${2:-.}
logs=${logs:-$(mktemp -d)}
mkdir -p "$logs"
export QT_QPA_PLATFORM=offscreen

loops=()
stop_loops() {
  [ ${#loops[@]} -gt 0 ] && kill "${loops[@]}" 2>/dev/null
  wait "${loops[@]}" 2>/dev/null
  loops=()
}
trap stop_loops EXIT

declare -A failed=()
tests=$(ctest --test-dir "$build" -N -R "$regex" | sed -n 's/^ *Test *#[0-9]*: //p' | sed 's/  #.*//')
count=$(grep -c . <<<"$tests")
echo "$count entries, $runs runs, ctest -j$jobs beside $busy busy loops; logs in $logs"
started=$SECONDS
for ((run = 1; run <= runs; run++)); do
  for ((i = 0; i < busy; i++)); do
    timeout 3600 sh -c 'while :; do :; done' &
    loops+=($!)
  done
  log=$logs/run-$run.log
  ctest --test-dir "$build" -R "$regex" -j"$jobs" --output-on-failure >"$log" 2>&1
  stop_loops
  # ctest's summary: "  486 - badinput.startup.large (Failed)"
  failures=$(sed -n '/^The following tests FAILED:/,$s/^[[:space:]]*[0-9]* - \(.*\) (.*)$/\1/p' "$log")
  while IFS= read -r name; do
    [ -n "$name" ] && failed[$name]=$((${failed[$name]:-0} + 1))
  done <<<"$failures"
  echo "run $run of $runs: $(grep -c . <<<"$failures") failed, $((SECONDS - started)) s so far"
done

echo "failures per test in $runs runs:"
total=0
while IFS= read -r name; do
  [ -n "$name" ] || continue
  n=${failed[$name]:-0}
  total=$((total + n))
  [ "$n" -gt 0 ] && printf '  %3d  %s\n' "$n" "$name"
done <<<"$tests"
[ "$total" -eq 0 ] && echo "  none: $count entries passed all $runs runs"
[ "$total" -eq 0 ]
