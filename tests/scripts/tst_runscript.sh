#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quillory developers
# scripts/run.sh in a copy of the repository whose cmake, dpkg-query and program are
# stand-ins that record how they were called.
#   tst_runscript.sh REPOSITORY
set -uo pipefail
repo=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $case: $*"; failed=1; }

mkdir -p "$work/repo/scripts" "$work/repo/build" "$work/bin"
cp "$repo/scripts/run.sh" "$repo/scripts/deps.sh" "$work/repo/scripts/"
cat >"$work/bin/cmake" <<'STUB'
#!/bin/bash
echo "cmake $*" >>"$CALLS"
STUB
# Everything is installed; the names asked about are kept.
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/bash
for p in "$@"; do
  case $p in -*) ;; *) echo "$p" >>"$ASKED"; echo "$p install ok installed" ;; esac
done
STUB
cat >"$work/repo/build/quillory" <<'STUB'
#!/bin/bash
echo "quillory $*" >>"$CALLS"
STUB
chmod 755 "$work/bin"/* "$work/repo/build/quillory"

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
    "$work/repo/scripts/run.sh" "$@" >"$work/out" 2>"$work/err"
  status=$?
}

for display in "" "DISPLAY=" "WAYLAND_DISPLAY="; do
  run "no display${display:+ ($display)}" $display --
  [ "$status" -eq 1 ] || fail "exit status $status, expected 1"
  [ ! -s "$work/out" ] || fail "stdout: $(cat "$work/out")"
  [ "$(grep -c '' "$work/err")" -eq 1 ] && grep -q "no display" "$work/err" \
    || fail "expected one line about the display, got: $(cat "$work/err")"
  [ ! -s "$work/calls" ] || fail "went on to: $(cat "$work/calls")"
done

started=$'cmake -S . -B build\ncmake --build build -j2 --target quillory\nquillory'
for display in DISPLAY=:99 WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=offscreen; do
  run "$display" "$display" --
  [ "$status" -eq 0 ] && [ "$(cat "$work/calls")" = "$started " ] \
    || fail "status $status, calls: $(cat "$work/calls") $(cat "$work/err")"
done

# What building and running needs, not the tests' and checks' tools.
for p in build-essential qt6-base-dev libhunspell-dev; do
  grep -qx "$p" "$work/asked" || fail "did not ask for $p"
done
for p in clang-tidy clang-format xvfb poppler-utils; do
  if grep -qx "$p" "$work/asked"; then fail "asked for $p"; fi
done

# The command line needs no display.
run "no display, command line" -- print cards --output "a b.pdf"
[ "$status" -eq 0 ] && [ "$(cat "$work/calls")" = "$started print cards --output a b.pdf" ] \
  || fail "status $status, calls: $(cat "$work/calls") $(cat "$work/err")"

[ "$failed" -eq 0 ] && echo "run.sh: all cases passed"
exit "$failed"
