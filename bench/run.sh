#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quillory developers
# Measures the command line's PDF output as a teacher would run it: whole-process wall
# time, CPU time, peak memory and file size, the cribs also as a multiple of the floor (a
# minimal Qt program writing a one-page PDF through the same writer set-up), and each card
# case, which draws nothing with Qt, as a multiple of the direct-writer reference
# (bench/cards_reference.cpp: the same card pages written with no Qt at all).
#   bench/run.sh [BUILD_DIR] [RUNS]     (defaults: build, 5 runs; the median is shown)
# The cases, the floor and the references run in turn within each round, so a machine that
# others share sways them alike and the ratios hold where absolute times drift. 10,000
# Game Cards and their reference run in the same rounds (BENCH_LARGE=0 leaves them out).
# Wall times come from the shell's own clock (no process started to read it).
# Then each goal as a ratio to its yardstick in instructions (valgrind's cachegrind, which
# a loaded machine does not sway), the cases and yardsticks in turn within each of
# BENCH_IROUNDS rounds (default 2; 0 leaves them out): the commands that draw nothing and
# one Game Card against a program on Qt Core alone that prints a line
# (bench/core_line.cpp), the card cases against the direct-writer reference, the cribs and
# the guide against the floor.
# Builds what is missing in BUILD_DIR first. Needs GNU time (/usr/bin/time, Debian
# package "time", installed by scripts/deps.sh) and, for the instructions, valgrind.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-5}
large=${BENCH_LARGE:-1}
irounds=${BENCH_IROUNDS:-2}
if [ ! -x "$build/quillory" ] || [ ! -x "$build/bench/quillory_floor" ] ||
  [ ! -x "$build/bench/quillory_cards_reference" ] || [ ! -x "$build/bench/quillory_core_line" ]; then
  [ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j2 --target quillory quillory_floor quillory_cards_reference \
    quillory_core_line >/dev/null
fi
exe=$(cd "$build" && pwd)/quillory
floor=$(cd "$build" && pwd)/bench/quillory_floor
ref=$(cd "$build" && pwd)/bench/quillory_cards_reference
coreline=$(cd "$build" && pwd)/bench/quillory_core_line
[ -x /usr/bin/time ] || { echo "bench: /usr/bin/time is missing (apt-get install time)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" # never the real preferences
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
cd "$work"

labels=("floor" "1 Game Card" "10 Game Cards" "99 Game Cards" "999 Game Cards"
  "1 Student's Crib" "99 Student's Cribs" "999 Student's Cribs")
files=(floor.pdf cards1.pdf cards10.pdf cards99.pdf cards999.pdf
  one-students.pdf c99-students.pdf c999-students.pdf)
cards=(0 1 10 99 999 0 0 0) # the card cases' counts; each has its reference run
if [ "$large" != 0 ]; then
  labels+=("10,000 Game Cards")
  files+=(cards10000.pdf)
  cards+=(10000)
fi
command_of() {
  case $1 in
  0) echo "$floor floor.pdf" ;;
  5) echo "$exe print cribs --test Inventions --students 1 --output one" ;;
  6) echo "$exe print cribs --test Inventions --students 99 --output c99" ;;
  7) echo "$exe print cribs --test Inventions --students 999 --output c999" ;;
  r*) echo "$ref ${1#r} ref${1#r}.pdf" ;;
  *) echo "$exe print cards --count ${cards[$1]} --output cards${cards[$1]}.pdf" ;;
  esac
}
# Every case, and after each card case its reference.
order=()
for k in "${!labels[@]}"; do
  order+=("$k")
  [ "${cards[$k]}" = 0 ] || order+=("r${cards[$k]}")
done

# One timed run: appends "wall_ms cpu_ms rss_kb" to the case's file of samples.
run_once() {
  local k=$1 t0 t1 rss user sys
  t0=${EPOCHREALTIME//[.,]/}
  # shellcheck disable=SC2046
  /usr/bin/time -f '%M %U %S' -o rss.txt $(command_of "$k") >/dev/null
  t1=${EPOCHREALTIME//[.,]/}
  read -r rss user sys < <(tail -n 1 rss.txt)
  echo "$(awk -v us=$((t1 - t0)) 'BEGIN { printf "%.1f", us / 1000 }') $(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%d", (u + s) * 1000 }') $rss" >>"samples.$k"
}

column_median() { awk -v c="$2" '{ print $c }' "samples.$1" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

for k in "${order[@]}"; do $(command_of "$k") >/dev/null; done # warm the caches
for ((i = 0; i < runs; i++)); do
  for k in "${order[@]}"; do run_once "$k"; done
done

echo "quillory $("$exe" --version | cut -d' ' -f2), $(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg), median of $runs rounds"
echo
echo '| case                 | wall      | CPU       | wall/floor | CPU/floor | wall/ref | CPU/ref | peak RSS  | PDF size    |'
echo '|----------------------|-----------|-----------|------------|-----------|----------|---------|-----------|-------------|'
fw=$(column_median 0 1)
fc=$(column_median 0 2)
for k in "${!labels[@]}"; do
  w=$(column_median "$k" 1)
  c=$(column_median "$k" 2)
  p=$(awk '{ print $3 }' "samples.$k" | sort -n | tail -n 1)
  rw=0 rc=0
  if [ "${cards[$k]}" != 0 ]; then
    rw=$(column_median "r${cards[$k]}" 1)
    rc=$(column_median "r${cards[$k]}" 2)
  fi
  awk -v l="${labels[$k]}" -v w="$w" -v c="$c" -v fw="$fw" -v fc="$fc" -v p="$p" -v rw="$rw" -v rc="$rc" \
    -v s="$(stat -c %s "${files[$k]}")" \
    'BEGIN { rwt = rw > 0 ? sprintf("%7.2f ", w / rw) : "      - ";
             rct = rc > 0 ? sprintf("%6.2f ", c / rc) : (rw > 0 ? "   n/a " : "     - ");
             # Cards draw nothing with Qt: the floor is no yardstick for them.
             fwt = rw > 0 ? "        - " : sprintf("%9.2f ", w / fw);
             fct = rw > 0 ? "       - " : sprintf("%8.2f ", fc > 0 ? c / fc : 0);
             printf "| %-20s | %6.1f ms | %6d ms | %s | %s | %s | %s | %6.1f MB | %8.1f KB |\n",
             l, w, c, fwt, fct, rwt, rct, p / 1024, s / 1024 }'
done
echo
for k in "${!labels[@]}"; do
  [ "${cards[$k]}" = 0 ] && continue
  r="r${cards[$k]}"
  awk -v l="${cards[$k]}" -v w="$(column_median "$r" 1)" -v c="$(column_median "$r" 2)" \
    -v p="$(awk '{ print $3 }' "samples.$r" | sort -n | tail -n 1)" -v s="$(stat -c %s "ref${cards[$k]}.pdf")" \
    'BEGIN { printf "reference, %s cards: wall %.1f ms, CPU %d ms, peak RSS %.1f MB, PDF %.1f KB\n", l, w, c, p / 1024, s / 1024 }'
done
echo
awk -v a="$(column_median 6 1)" -v b="$(column_median 7 1)" -v o="$(column_median 5 1)" \
  -v ac="$(column_median 6 2)" -v bc="$(column_median 7 2)" -v oc="$(column_median 5 2)" \
  'BEGIN { printf "Student'"'"'s Cribs against one copy: 99 copies x%.2f wall, x%.2f CPU; 999 copies x%.2f wall, x%.2f CPU.\n", a / o, ac / oc, b / o, bc / oc }'
echo "(each crib run also writes its Teacher's Crib, $(stat -c %s c99-teacher.pdf) bytes)"

if [ "$large" != 0 ]; then
  awk -v w="$(column_median 8 1)" -v c="$(column_median 8 2)" -v w9="$(column_median 4 1)" \
    -v c9="$(column_median 4 2)" \
    'BEGIN { printf "10,000 Game Cards against 999 in the same rounds: wall x%.1f, CPU x%.1f for 10.01 times the cards\n", w / w9, (c9 > 0 ? c / c9 : 0) }'
fi

[ "$irounds" != 0 ] || exit 0
command -v valgrind >/dev/null || { echo "bench: valgrind is missing: no instruction counts" >&2; exit 0; }
# Instructions of one run of a command, start to exit, modules loaded on the way included.
instructions() {
  valgrind --tool=cachegrind --cache-sim=no --cachegrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    awk '/I[[:space:]]+refs:/ { gsub(",", "", $NF); print $NF }'
}
game=$("$exe" games | head -n 1 | cut -f1)
ilabels=("Qt Core, one line" "floor" "--version" "--help" "list" "games" "game $game"
  "1 Game Card" "999 Game Cards" "999, reference" "10,000 Game Cards" "10,000, reference"
  "print help" "1 crib (teacher's and a student's)")
icommand() {
  case $1 in
  0) echo "$coreline" ;;
  1) echo "$floor ifloor.pdf" ;;
  2) echo "$exe --version" ;;
  3) echo "$exe --help" ;;
  4) echo "$exe list" ;;
  5) echo "$exe games" ;;
  6) echo "$exe game $game" ;;
  7) echo "$exe print cards --count 1 --output icards1.pdf" ;;
  8) echo "$exe print cards --count 999 --output icards999.pdf" ;;
  9) echo "$ref 999 iref999.pdf" ;;
  10) echo "$exe print cards --count 10000 --output icards10000.pdf" ;;
  11) echo "$ref 10000 iref10000.pdf" ;;
  12) echo "$exe print help --output ihelp.pdf" ;;
  13) echo "$exe print cribs --test Inventions --students 1 --output icrib" ;;
  esac
}
for ((i = 0; i < irounds; i++)); do
  for k in "${!ilabels[@]}"; do
    [ "$large" = 0 ] && { [ "$k" = 10 ] || [ "$k" = 11 ]; } && continue
    # shellcheck disable=SC2046
    instructions $(icommand "$k") >>"icount.$k"
  done
done
imedian() { sort -n "icount.$1" | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
echo
echo "Instructions, median of $irounds rounds (valgrind --tool=cachegrind), load $(cut -d' ' -f1 /proc/loadavg):"
echo
echo '| case | instructions | against | ratio | goal |'
echo '|---|---|---|---|---|'
goal() { # case, yardstick, goal
  [ -f "icount.$1" ] && [ -f "icount.$2" ] || return 0
  awk -v l="${ilabels[$1]}" -v r="${ilabels[$2]}" -v a="$(imedian "$1")" -v b="$(imedian "$2")" -v g="$3" \
    'BEGIN { printf "| %s | %.2f M | %s, %.2f M | x%.2f | %s |\n", l, a / 1e6, r, b / 1e6, a / b, g }'
}
for k in 2 3 4 5 6; do goal "$k" 0 "at most x1.5"; done
goal 7 0 "at most x2"
goal 8 9 "at most x1.3"
goal 10 11 "-"
goal 12 1 "-"
goal 13 1 "at most x1.8"
