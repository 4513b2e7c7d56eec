#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quillory developers
# The Play window's costs against Qt's least (bench/play_window.cpp): opening it against a
# bare window with one label, and each key, windowed and full screen on a 1920x1080
# screen, against a bare label of the same size and font changing its text. Instructions
# from callgrind (valgrind), CPU times from runs without it (medians).
#   bench/play.sh [BUILD_DIR] [ROUNDS]     (defaults: build, 21 rounds; 5 under callgrind)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rounds=${2:-21}
cmake --build "$build" -j2 --target quillory quillory_play_bench >/dev/null
bin=$(cd "$build" && pwd)
command -v valgrind >/dev/null || { echo "bench: valgrind is missing (apt-get install valgrind)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" # never the real preferences
unset DISPLAY WAYLAND_DISPLAY
# A recorded game, as Print Cribs leaves one.
"$bin/quillory" print cribs --test Inventions --output "$work/week" >/dev/null
library="$XDG_CONFIG_HOME/Quillory"
# Qt's headless platform on a 1920x1080 screen.
printf '{"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920, "height": 1080}]}\n' \
  >"$work/screen.json"
export QT_QPA_PLATFORM="offscreen:configfile=$work/screen.json"
bench=$bin/bench/quillory_play_bench
declare -A cpu instructions
for mode in open keys fullscreen; do
  while read -r name micro; do cpu[$name]=$micro; done < <("$bench" "$library" $mode "$rounds")
  valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$work/cg.$mode.%p" \
    "$bench" "$library" $mode 5 >/dev/null 2>&1
done
# Each dump: its case's name and its instructions, for 5 rounds.
for file in "$work"/cg.*; do
  name=$(sed -n 's/^desc: Trigger: Client Request: //p' "$file")
  total=$(sed -n 's/^summary: //p;s/^totals: //p' "$file" | head -1)
  [ -n "$name" ] && instructions[$name]=$((total / 5))
done
row() { # CASE BASE: one line of the table
  awk -v n="$1" -v c="${cpu[$1]}" -v i="${instructions[$1]}" -v bc="${cpu[$2]}" \
    -v bi="${instructions[$2]}" 'BEGIN {
      printf "| %-19s | %8.2f ms | %7.2f M | x%.2f | x%.2f |\n", n, c / 1000, i / 1e6, c / bc, i / bi }'
}
echo "load $(cut -d' ' -f1 /proc/loadavg); CPU the median of $rounds, instructions the mean of 5"
echo "| case                | CPU         | instructions | CPU / base | instr. / base |"
echo "|---|---|---|---|---|"
row open-bare open-bare
row open-play open-bare
for mode in keys fullscreen; do
  row "key-label-$mode" "key-label-$mode"
  row "key-play-$mode" "key-label-$mode"
done
