#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quillory developers
# Runs clang-tidy with the checks of .clang-tidy over the sources under src/, on the
# compile commands of a build (by default the normal one, build/, made by scripts/test.sh).
# Fails on any finding.
#   scripts/check-tidy.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
if [ ! -f "$build/compile_commands.json" ]; then
  echo "check-tidy: no $build/compile_commands.json; build first (scripts/test.sh)" >&2
  exit 2
fi
# Two at a time, a few files each: the machines have two cores.
find src -type f -name '*.cpp' -print0 | sort -z |
  xargs -0 -P2 -n4 clang-tidy -p "$build" --quiet
echo "check-tidy: no findings"
