#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quillory developers
# Installs what is missing, builds the program (not the tests) and starts it.
#   scripts/run.sh            the desktop program; it needs a display
#   scripts/run.sh ARGS...    the command line (quillory --help), which needs none
set -euo pipefail
cd "$(dirname "$0")/.."
# The program refuses parts that others can change: build them for the user alone.
umask 022
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no display: start Quillory from a desktop session, or under xvfb-run (xvfb-run -a scripts/run.sh; Debian package xvfb)" >&2
  exit 1
fi
scripts/deps.sh
cmake -S . -B build >/dev/null
cmake --build build -j2 --target quillory
exec build/quillory "$@"
