#!/usr/bin/env bash
# Measures the command line's PDF output as a teacher would run it: whole-process wall
# time, CPU time, peak memory and file size, each case also as a multiple of the floor (a
# minimal Qt program writing a one-page PDF through the same writer set-up).
#   bench/run.sh [BUILD_DIR] [RUNS]     (defaults: build, 5 runs; the median is shown)
# The cases and the floor run in turn within each round, so a machine that others share
# sways them alike and the ratios hold where absolute times drift. 10,000 Game Cards run
# once, after the rounds (BENCH_LARGE=0 leaves them out).
# Wall times come from the shell's own clock (no process started to read it).
# Builds what is missing in BUILD_DIR first. Needs GNU time (/usr/bin/time, Debian
# package "time", installed by scripts/deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-5}
large=${BENCH_LARGE:-1}
if [ ! -x "$build/quillory" ] || [ ! -x "$build/bench/quillory_floor" ]; then
  [ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j2 --target quillory quillory_floor >/dev/null
fi
exe=$(cd "$build" && pwd)/quillory
floor=$(cd "$build" && pwd)/bench/quillory_floor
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
command_of() {
  case $1 in
  0) echo "$floor floor.pdf" ;;
  1) echo "$exe print cards --count 1 --output cards1.pdf" ;;
  2) echo "$exe print cards --count 10 --output cards10.pdf" ;;
  3) echo "$exe print cards --count 99 --output cards99.pdf" ;;
  4) echo "$exe print cards --count 999 --output cards999.pdf" ;;
  5) echo "$exe print cribs --test Inventions --students 1 --output one" ;;
  6) echo "$exe print cribs --test Inventions --students 99 --output c99" ;;
  7) echo "$exe print cribs --test Inventions --students 999 --output c999" ;;
  esac
}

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

for k in "${!labels[@]}"; do $(command_of "$k") >/dev/null; done # warm the caches
for ((i = 0; i < runs; i++)); do
  for k in "${!labels[@]}"; do run_once "$k"; done
done

echo "quillory $("$exe" --version | cut -d' ' -f2), $(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg), median of $runs rounds"
echo
echo '| case                 | wall      | CPU       | wall/floor | CPU/floor | peak RSS  | PDF size    |'
echo '|----------------------|-----------|-----------|------------|-----------|-----------|-------------|'
fw=$(column_median 0 1)
fc=$(column_median 0 2)
for k in "${!labels[@]}"; do
  w=$(column_median "$k" 1)
  c=$(column_median "$k" 2)
  p=$(awk '{ print $3 }' "samples.$k" | sort -n | tail -n 1)
  awk -v l="${labels[$k]}" -v w="$w" -v c="$c" -v fw="$fw" -v fc="$fc" -v p="$p" \
    -v s="$(stat -c %s "${files[$k]}")" \
    'BEGIN { printf "| %-20s | %6.1f ms | %6d ms | %9.2f  | %8.2f  | %6.1f MB | %8.1f KB |\n",
             l, w, c, w / fw, (fc > 0 ? c / fc : 0), p / 1024, s / 1024 }'
done
echo
awk -v a="$(column_median 6 1)" -v b="$(column_median 7 1)" -v o="$(column_median 5 1)" \
  -v ac="$(column_median 6 2)" -v bc="$(column_median 7 2)" -v oc="$(column_median 5 2)" \
  'BEGIN { printf "Student'"'"'s Cribs against one copy: 99 copies x%.2f wall, x%.2f CPU; 999 copies x%.2f wall, x%.2f CPU.\n", a / o, ac / oc, b / o, bc / oc }'
echo "(each crib run also writes its Teacher's Crib, $(stat -c %s c99-teacher.pdf) bytes)"

if [ "$large" != 0 ]; then
  run_once 4
  t0=${EPOCHREALTIME//[.,]/}
  /usr/bin/time -f '%M %U %S' -o rss.txt "$exe" print cards --count 10000 --output cards10000.pdf >/dev/null
  t1=${EPOCHREALTIME//[.,]/}
  read -r rss user sys < <(tail -n 1 rss.txt)
  read -r w999 c999 rss999 < <(tail -n 1 samples.4)
  awk -v w="$(((t1 - t0) / 1000))" -v u="$user" -v s="$sys" -v r="$rss" -v w9="$w999" \
    -v c9="$c999" -v r9="$rss999" -v f="$(stat -c %s cards10000.pdf)" \
    'BEGIN { c = (u + s) * 1000;
             printf "10000 Game Cards: wall %d ms, CPU %d ms, peak RSS %.1f MB, PDF %.1f MB\n", w, c, r / 1024, f / 1048576;
             printf "  against 999 in the same minute: wall x%.1f, CPU x%.1f for 10.01 times the cards; peak RSS %.1f MB against %.1f MB\n", w / w9, c / c9, r / 1024, r9 / 1024 }'
fi
