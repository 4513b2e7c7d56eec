#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quillory developers
# Installs a built tree into a temporary prefix, validates what a desktop reads (the
# desktop file, the AppStream metainfo, the manual page), builds the Debian package
# and checks that it carries the same files.
#   scripts/package-check.sh [build-folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package-check: $*" >&2; exit 1; }

id=org.quillory.Quillory
files=(
  bin/quillory
  libexec/quillory/quillory-desktop
  libexec/quillory/quillory-cli.so
  libexec/quillory/quillory-cli-drawing.so
  libexec/quillory/quillory-platform.so
  share/applications/$id.desktop
  share/metainfo/$id.metainfo.xml
  share/icons/hicolor/scalable/apps/quillory.svg
  share/icons/hicolor/48x48/apps/quillory.png
  share/icons/hicolor/256x256/apps/quillory.png
  share/man/man1/quillory.1.gz
  share/doc/quillory/copyright
  share/quillory/translations/quillory_de.qm
  share/quillory/translations/quillory_fr.qm
  share/quillory/translations/quillory_es.qm
  share/quillory/translations/quillory_pt_BR.qm
  share/quillory/translations/quillory_ar.qm
)

cmake --build "$build" -j2 --target quillory quillory_desktop_files >/dev/null
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in "${files[@]}"; do
  [ -s "$prefix/$f" ] || fail "cmake --install left out $f"
done
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null \
  || appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >&2 \
  || fail "the metainfo does not validate"
warnings=$(zcat "$prefix/share/man/man1/quillory.1.gz" | groff -man -ww -z -Tutf8 2>&1)
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"

# One version everywhere: the release in the metainfo, the program, the package.
version=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$prefix/share/metainfo/$id.metainfo.xml")
[ -n "$version" ] || fail "the metainfo names no release"
"$prefix/bin/quillory" --version | grep -qF "$version" \
  || fail "quillory --version does not say $version"

# With no arguments the installed program starts its installed windows: still running
# when the time is up.
status=0
QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$work/config HOME=$work \
  timeout 3 "$prefix/bin/quillory" >"$work/desktop.log" 2>&1 || status=$?
[ "$status" = 124 ] || { cat "$work/desktop.log" >&2; fail "quillory without arguments did not start its windows"; }

(cd "$build" && cpack -G DEB -B "$work/deb") >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/deb/quillory_"$version"_*.deb 2>/dev/null) || fail "no quillory_${version}_*.deb"
listing=$(dpkg-deb -c "$deb")
for f in "${files[@]}"; do
  grep -q " \./usr/$f\$" <<<"$listing" || fail "the package lacks /usr/$f"
done
depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6widgets6 qt6-qpa-plugins qt6-translations-l10n fonts-urw-base35 fonts-liberation2; do
  grep -q "\b$p\b" <<<"$depends" || fail "the package does not depend on $p: $depends"
done
echo "package-check: $(basename "$deb") ($(du -k "$deb" | cut -f1) KB) passed"
