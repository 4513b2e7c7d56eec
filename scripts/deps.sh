#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quillory developers
# Installs what Quillory needs on Debian, if missing: what building and running it needs
# (scripts/run.sh), and with --test also what its tests and checks run (scripts/test.sh).
# Quiet apart from one line naming what it installs; as a user who is neither root nor
# has sudo, it says what to install and how, and stops.
#   scripts/deps.sh [--test]
set -euo pipefail
# The compiler, Qt with Qt Linguist's tools (lupdate and lrelease, and their CMake
# functions) and Qt's own translations, Hunspell with a dictionary, zlib, libzip
# (spreadsheets are zip packages), and the fonts the printed pages use (beyond Latin:
# Chinese, Japanese and Korean, symbols, the scripts of the Indian subcontinent, Thai,
# Khmer and Sinhala).
run_packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  libhunspell-dev hunspell-en-us zlib1g-dev libzip-dev
  fontconfig fonts-urw-base35 fonts-liberation2
  fonts-wqy-microhei fonts-symbola fonts-dejavu-core
  fonts-lohit-deva fonts-lohit-beng-bengali fonts-lohit-taml fonts-lohit-gujr
  fonts-lohit-guru fonts-lohit-knda fonts-lohit-mlym fonts-lohit-orya fonts-lohit-telu
  fonts-tlwg-loma fonts-khmeros fonts-lklug-sinhala
)
# The tests and checks: PDF readers, an X server with a window manager and AT-SPI for the
# window check, the icon renderer and validators of the package check, clang's format
# and tidy, GNU time for the benchmark, and a compiler cache, with which CI's package
# build reuses its test build's compiles.
test_packages=(
  poppler-utils qpdf mupdf-tools python3-pdfminer libpaper-utils
  xvfb xauth python3 python3-xlib time
  openbox dbus-daemon at-spi2-core python3-pyatspi
  librsvg2-bin desktop-file-utils appstream groff-base
  clang-format clang-tidy ccache
)
packages=("${run_packages[@]}")
case "${1:-}" in
  "") ;;
  --test) packages+=("${test_packages[@]}") ;;
  *)
    echo "usage: scripts/deps.sh [--test]" >&2
    exit 2
    ;;
esac

# One question to the package database for all of them. It answers only for the names it
# knows, and fails when some are unknown to it: those count as missing.
answer=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null) || true
declare -A installed=()
while read -r name _ flag state; do
  if [ "$flag $state" = "ok installed" ]; then installed[$name]=1; fi
done <<<"$answer"
missing=()
for p in "${packages[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
((${#missing[@]})) || exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=(env DEBIAN_FRONTEND=noninteractive)
elif command -v sudo >/dev/null; then
  # sudo resets the environment: the setting goes through as part of the command.
  as_root=(sudo env DEBIAN_FRONTEND=noninteractive)
else
  echo "Quillory needs these packages: ${missing[*]}. Install them as root" \
    "(su -c 'apt-get install --no-install-recommends ${missing[*]}') and run this again." >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { "${as_root[@]}" apt-get update -q &&
  "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "deps.sh: installing failed (apt-get's output above)" >&2
  exit 1
fi
