#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quillory developers
# Times the windows' start as a desktop starts them (fork and exec, no shell), from the
# start to the first mapped window, under xvfb-run: `quillory` with no arguments, the
# windows' program that the desktop entry names, and a bare Qt window with one label,
# in turn within each round, so the ratios hold on a shared machine.
#   bench/startup.sh [BUILD_DIR] [RUNS]     (defaults: build, 9 runs; the median is shown)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-9}
cmake --build "$build" -j2 --target quillory quillory-desktop quillory_bare_window >/dev/null
bin=$(cd "$build" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -o "$work/mapped" bench/mapped.c -lX11
export XDG_CONFIG_HOME="$work/config" # never the real preferences
unset QT_QPA_PLATFORM
names=("bare Qt window" "quillory-desktop" "quillory")
commands=("$bin/bench/quillory_bare_window" "$bin/quillory-desktop" "$bin/quillory")
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  mapped=$1 runs=$2 work=$3; shift 3
  for c in "$@"; do "$mapped" "$c" >/dev/null; done # warm the caches
  for ((i = 0; i < runs; i++)); do
    k=0
    for c in "$@"; do "$mapped" "$c" >>"$work/samples.$k"; k=$((k + 1)); done
  done' _ "$work/mapped" "$runs" "$work" "${commands[@]}"
median() { sort -n "$work/samples.$1" | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
echo "start to the first mapped window, median of $runs rounds, load $(cut -d' ' -f1 /proc/loadavg)"
base=$(median 0)
for k in 0 1 2; do
  awk -v n="${names[$k]}" -v m="$(median $k)" -v b="$base" \
    'BEGIN { printf "  %-18s %7.1f ms  x%.2f\n", n, m, m / b }'
done
