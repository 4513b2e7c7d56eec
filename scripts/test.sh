#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quillory developers
# Installs what is missing, builds, and runs every test headless.
#   scripts/test.sh             the normal build, in build/
#   scripts/test.sh --sanitize  an AddressSanitizer + UBSan build, in build-asan/
set -euo pipefail
# The program refuses parts that others can change: build them for the user alone.
umask 022
cd "$(dirname "$0")/.."
scripts/deps.sh --test
build=build
flags=()
if [ "${1:-}" = "--sanitize" ]; then
  build=build-asan
  flags=(-DQUILLORY_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
  export LSAN_OPTIONS="suppressions=$PWD/.ci/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi
# CI sets QUILLORY_WERROR=ON to make every warning an error; a user's build only warns.
if [ -n "${QUILLORY_WERROR:-}" ]; then
  flags+=(-DQUILLORY_WERROR="$QUILLORY_WERROR")
fi
cmake -S . -B "$build" "${flags[@]}" >/dev/null
cmake --build "$build" -j2
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j2
