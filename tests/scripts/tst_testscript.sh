#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quillory developers
# scripts/test.sh in a copy of the repository whose cmake, ctest and dpkg-query are
# stand-ins that record how they were called.
#   tst_testscript.sh REPOSITORY
set -uo pipefail
repo=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $case: $*"; failed=1; }

mkdir -p "$work/repo/scripts" "$work/repo/.ci" "$work/bin"
cp "$repo/scripts/test.sh" "$repo/scripts/deps.sh" "$work/repo/scripts/"
cp "$repo/.ci/lsan.supp" "$work/repo/.ci/"
# A build fails when $BUILD_FAILS is set.
cat >"$work/bin/cmake" <<'STUB'
#!/bin/bash
echo "cmake $*" >>"$CALLS"
[ "$1" != --build ] || [ -z "${BUILD_FAILS:-}" ]
STUB
cat >"$work/bin/ctest" <<'STUB'
#!/bin/bash
echo "ctest $* [QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-}] [ASAN_OPTIONS=${ASAN_OPTIONS:-}]" >>"$CALLS"
STUB
# Everything is installed; the names asked about are kept.
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/bash
for p in "$@"; do
  case $p in -*) ;; *) echo "$p" >>"$ASKED"; echo "$p install ok installed" ;; esac
done
STUB
chmod 755 "$work/bin"/*

# run CASE [VAR=value...] -- [ARGS...]
run() {
  case=$1
  shift
  local vars=()
  while [ "$1" != -- ]; do vars+=("$1"); shift; done
  shift
  : >"$work/calls"
  : >"$work/asked"
  /usr/bin/env -i PATH="$work/bin:/usr/bin:/bin" CALLS="$work/calls" ASKED="$work/asked" "${vars[@]}" \
    "$work/repo/scripts/test.sh" "$@" >"$work/out" 2>"$work/err"
  status=$?
}
# expect_call PATTERN: some call matches the extended regular expression.
expect_call() { grep -qE "$1" "$work/calls" || fail "no call like '$1' in: $(cat "$work/calls")"; }

run "normal build" --
[ "$status" -eq 0 ] || fail "status $status: $(cat "$work/err")"
expect_call '^cmake -S \. -B build( |$)'
expect_call '^cmake --build build( |$)'
expect_call '^ctest --test-dir build .*\[QT_QPA_PLATFORM=offscreen\]'
if grep -q -- '-DQUILLORY_SANITIZE=ON\|-DQUILLORY_WERROR' "$work/calls"; then
  fail "options nobody asked for: $(cat "$work/calls")"
fi
# Testing needs the checks' tools as well as what building needs.
for p in build-essential qt6-base-dev clang-tidy clang-format xvfb poppler-utils; do
  grep -qx "$p" "$work/asked" || fail "did not ask for $p"
done

run "sanitizers, warnings as errors" QUILLORY_WERROR=ON -- --sanitize
[ "$status" -eq 0 ] || fail "status $status: $(cat "$work/err")"
expect_call '^cmake -S \. -B build-asan .*-DQUILLORY_SANITIZE=ON'
expect_call '^cmake -S \. -B build-asan .*-DQUILLORY_WERROR=ON'
expect_call '^cmake --build build-asan( |$)'
expect_call '^ctest --test-dir build-asan .*\[ASAN_OPTIONS=[^]]*detect_leaks=1'
if grep -q -- '-B build ' "$work/calls"; then fail "touched build/: $(cat "$work/calls")"; fi

run "the build fails" BUILD_FAILS=1 --
[ "$status" -ne 0 ] || fail "exit status 0"
if grep -q '^ctest' "$work/calls"; then fail "ran the tests of a failed build"; fi

[ "$failed" -eq 0 ] && echo "test.sh: all cases passed"
exit "$failed"
