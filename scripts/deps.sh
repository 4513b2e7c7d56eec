#!/usr/bin/env bash
# Installs what building, running and testing Quillory needs on Debian, if missing.
# Quiet apart from one line naming what it installs; as a user who is neither root nor
# has sudo, it says what to install and how, and stops.
set -euo pipefail
packages=(
  build-essential cmake
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  fontconfig fonts-urw-base35 fonts-liberation2
  poppler-utils qpdf xvfb xauth python3 python3-xlib time
  openbox dbus-daemon at-spi2-core python3-pyatspi
  libhunspell-dev hunspell-en-us pkg-config
  librsvg2-bin desktop-file-utils appstream groff-base
  zlib1g-dev fonts-wqy-microhei fonts-symbola fonts-dejavu-core
  fonts-lohit-deva fonts-lohit-beng-bengali fonts-lohit-taml fonts-lohit-gujr
  fonts-lohit-guru fonts-lohit-knda fonts-lohit-mlym fonts-lohit-orya fonts-lohit-telu
  fonts-tlwg-loma fonts-khmeros fonts-lklug-sinhala
  clang-format clang-tidy
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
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
