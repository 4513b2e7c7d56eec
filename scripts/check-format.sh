#!/usr/bin/env bash
# Fails when a C++ source under src/ or tests/ differs from the layout .clang-format gives;
# clang-format names each place. Mend with: clang-format -i <file>
set -euo pipefail
cd "$(dirname "$0")/.."
find src tests -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
  xargs -0 clang-format --dry-run -Werror
echo "check-format: every source is formatted"
