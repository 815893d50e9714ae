#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trapelka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the start-up goes, counted in instructions rather than milliseconds (the counts stay
# the same on a busy machine): runs the minimal window, gallows and gallows-large under
# callgrind on a private X server (tests/support/run-under-x.sh) up to the first flush of a
# painted window to the X server, the moment bench/startup.sh times, and prints the main
# thread's instructions to that point with the parts of the start-up that cost most
# (inclusive), and what the other threads counted by the end of the run.
# The profiles stay in OUT_DIR for callgrind_annotate or kcachegrind.
# Usage: bench/startup-profile.sh [BUILD_DIR] [OUT_DIR]   (defaults: build, a new temporary folder)
set -eu # no pipefail: the reports are cut short on purpose
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath "${1:-$root/build}")"
out="${2:-}"

for f in app/gallows app/gallows-large bench/bench_minimal_window; do
  [ -x "$build/$f" ] || { echo "missing $build/$f: build first (cmake --build $build)" >&2; exit 2; }
done
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 2; }

if [ -z "${TRAPELKA_UNDER_X:-}" ]; then
  [ -n "$out" ] || out=$(mktemp -d)
  mkdir -p "$out"
  TRAPELKA_UNDER_X=1 exec "$root/tests/support/run-under-x.sh" "$0" "$build" "$(realpath "$out")"
fi

export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
cd "$build/app" # the game finds its sound files here

# The steps of the start-up whose inclusive cost is shown, as callgrind names them.
steps='QApplication::QApplication|ui::installToolkitTranslation|TForm1::TForm1\(|ui::setUpForm|'\
'TForm1::applyFormProperties|ui::applyLook|ui::installFontSubstitutes|TForm1::loadHelpText|'\
'TForm1::connectHandlers|ui::describeForAccessibility|ui::updateAccessibleState|'\
'ui::WindowSound::openStartingFiles|TForm1::FormActivate|ui::windowIcon|QWidget::setVisible|'\
'QWidgetRepaintManager::sync|QFontDatabase|QTranslator::load|QStyleFactory::create|'\
'QFontconfigDatabase::populateFontDatabase|QXcbIntegration::QXcbIntegration|QWidget::create\(|'\
'QCoreApplication::exec|QLibrary|QFactoryLoader::instance'

totalOf() { callgrind_annotate "$1" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); if (!t) t = $1} END {print t + 0}'; }

profile() { # name program
  local name=$1 program=$2 file="$out/$1.callgrind"
  rm -f "$file" "$file".* "$file"-*
  # Each thread is counted apart, as the start-up's path to the first paint is the main
  # thread's: its profile is written out after the first flush of painted pixels,
  # "$file.1-01"; the other threads' profiles at the end of the run, "$file-02" and on.
  valgrind --tool=callgrind --separate-threads=yes --callgrind-out-file="$file" \
    --dump-after='QWidgetRepaintManager::flush()' "$program" >"$out/$name.log" 2>&1 &
  local pid=$!
  local deadline=$((SECONDS + 180))
  until [ -s "$file.1-01" ] || [ "$SECONDS" -ge "$deadline" ] || ! kill -0 "$pid" 2>/dev/null; do sleep 0.2; done
  sleep 1 # the dump is written in one go; let it finish
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ -s "$file.1-01" ] || { echo "$name: no flush within 180 s; see $out/$name.log" >&2; return 1; }
  local total others=0 thread
  total=$(totalOf "$file.1-01")
  for thread in "$file"-0[2-9] "$file"-[1-9][0-9]; do
    [ -s "$thread" ] && others=$((others + $(totalOf "$thread")))
  done
  printf '%-15s %15s instructions of the main thread to the first flush (other threads, to the end: %s)\n' \
    "$name" "$(printf "%'d" "$total")" "$(printf "%'d" "$others")"
  callgrind_annotate --inclusive=yes --threshold=100 "$file.1-01" 2>/dev/null |
    grep -E "$steps" | grep -v '^ *0 ' | head -n 40 |
    awk -v total="$total" '{n=$1; gsub(",", "", n); $1=""; printf "  %6.1f%%  %14s %s\n", 100 * n / total, n, substr($0, 1, 110)}'
  echo
}

profile minimal "$build/bench/bench_minimal_window"
profile gallows "$build/app/gallows"
profile gallows-large "$build/app/gallows-large"
echo "profiles in $out"
