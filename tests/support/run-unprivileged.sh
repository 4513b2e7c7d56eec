#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quillory developers
# run-unprivileged.sh TEST_PROGRAM FUNCTION
# Runs one function of a Qt Test program as an ordinary user and fails unless it ran and
# passed. Some failures (a folder the user may not write into) cannot happen to root,
# which writes anywhere, so as root the program runs as "nobody" from a private copy, in
# a temporary home that nobody owns; as any other user it simply runs.
set -euo pipefail
program=$(realpath "$1")
function=$2

run=("$program" "$function")
if [ "$(id -u)" -eq 0 ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  # The build tree may lie where nobody cannot reach (under /root); a copy always can.
  cp "$program" "$work/"
  mkdir -p "$work/home" "$work/tmp"
  # LeakSanitizer reads its suppressions as the user that runs the program.
  if [[ ${LSAN_OPTIONS:-} =~ suppressions=([^:]+) ]] && [ -r "${BASH_REMATCH[1]}" ]; then
    cp "${BASH_REMATCH[1]}" "$work/lsan.supp"
    export LSAN_OPTIONS=${LSAN_OPTIONS/${BASH_REMATCH[1]}/$work/lsan.supp}
  fi
  chown -R nobody: "$work"
  chmod 700 "$work" "$work/tmp"
  export HOME=$work/home XDG_CONFIG_HOME=$work/home TMPDIR=$work/tmp
  export XDG_RUNTIME_DIR=$work/tmp
  run=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups
    "$work/$(basename "$program")" "$function")
fi

status=0
output=$(cd "${TMPDIR:-/tmp}" && "${run[@]}" 2>&1) || status=$?
printf '%s\n' "$output"
if [ "$status" -ne 0 ]; then
  exit "$status"
fi
if ! grep -q "^PASS   : .*::${function}()" <<<"$output"; then
  echo "run-unprivileged.sh: ${function} did not run to a pass" >&2
  exit 1
fi
