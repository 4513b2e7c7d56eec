#!/usr/bin/env bash
# Measures the command line's PDF output as a teacher would run it: whole-process wall
# time, peak memory and file size for 1, 10 and 99 Game Cards and 99 Student's Cribs.
#   bench/run.sh [BUILD_DIR] [RUNS]     (defaults: build, 9 runs; the median is shown)
# Builds the program in BUILD_DIR first when it is missing. Needs GNU time (/usr/bin/time,
# Debian package "time", installed by scripts/deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-9}
if [ ! -x "$build/quillory" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j2 --target quillory >/dev/null
fi
exe=$(cd "$build" && pwd)/quillory
[ -x /usr/bin/time ] || { echo "bench: /usr/bin/time is missing (apt-get install time)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" # never the real preferences
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
cd "$work"

# One case: runs it $runs times after a warm-up; prints the median wall time, the median
# CPU time (user + system, less swayed by other work on the machine), the largest peak
# resident memory and the size of the file it wrote.
measure() {
  local label=$1 file=$2
  shift 2
  "$exe" "$@" >/dev/null
  local walls=() cpus=() peak=0
  for ((i = 0; i < runs; i++)); do
    local t0 t1 rss
    t0=$(date +%s%N)
    /usr/bin/time -f '%M %U %S' -o rss.txt "$exe" "$@" >/dev/null
    t1=$(date +%s%N)
    walls+=($(((t1 - t0) / 1000000)))
    read -r rss user sys < <(tail -n 1 rss.txt)
    cpus+=("$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%d", (u + s) * 1000 }')")
    ((rss > peak)) && peak=$rss
  done
  local wall cpu
  wall=$(printf '%s\n' "${walls[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
  cpu=$(printf '%s\n' "${cpus[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
  awk -v l="$label" -v w="$wall" -v c="$cpu" -v p="$peak" -v s="$(stat -c %s "$file")" \
    'BEGIN { printf "| %-20s | %6d ms | %6d ms | %6.1f MB | %7.1f KB |\n", l, w, c, p / 1024, s / 1024 }'
}

echo "quillory $("$exe" --version | cut -d' ' -f2), $(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg), median of $runs runs"
echo
echo '| case                 | wall      | CPU       | peak RSS  | PDF size   |'
echo '|----------------------|-----------|-----------|-----------|------------|'
measure "1 Game Card" cards1.pdf print cards --count 1 --output cards1.pdf
measure "10 Game Cards" cards10.pdf print cards --count 10 --output cards10.pdf
measure "99 Game Cards" cards99.pdf print cards --count 99 --output cards99.pdf
measure "99 Student's Cribs" run-students.pdf print cribs --test Inventions --students 99 --output run
echo
echo "(the crib run also writes its Teacher's Crib, $(stat -c %s run-teacher.pdf) bytes)"
