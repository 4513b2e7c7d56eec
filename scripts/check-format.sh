#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quillory developers
# Fails when a C++ source under src/ or tests/ differs from the layout .clang-format gives
# (clang-format names each place; mend with: clang-format -i <file>), or when a source,
# script or build file does not open with its licence and copyright lines.
set -euo pipefail
cd "$(dirname "$0")/.."
find src tests -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
  xargs -0 clang-format --dry-run -Werror

# Sources, scripts and build files, found from the tree itself (a clean clone has no
# build folders under src/ or tests/).
unlicensed=$(
  find . -path ./.git -prune -o -path './build*' -prune -o -type f \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.c' -o -name '*.in' -o -name '*.sh' \
    -o -name '*.py' -o -name '*.cmake' -o -name CMakeLists.txt -o -path ./.ci/run \) \
    -print0 | sort -z | while IFS= read -r -d '' file; do
    head -n 4 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' &&
      head -n 5 "$file" | grep -q 'SPDX-FileCopyrightText: ' || echo "$file"
  done
)
if [ -n "$unlicensed" ]; then
  echo "check-format: these files do not open with their SPDX licence and copyright lines:" >&2
  echo "$unlicensed" >&2
  exit 1
fi
echo "check-format: every source is formatted and names its licence"
