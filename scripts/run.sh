#!/usr/bin/env bash
# Installs what is missing, builds Quillory and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build >/dev/null
cmake --build build -j2
exec build/quillory "$@"
