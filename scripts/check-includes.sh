#!/usr/bin/env bash
# Checks that the includes under src/ point one way, from the top down:
#   shell (App, the command line, the small application windows)
#   -> windows (panel, maintenance, the update window)
#   -> platform and widgets (the seams and the shared widgets)
#   -> core (library, settings, printing, the update document).
# A file includes nothing from a layer above its own, and core includes no header of
# Qt's widget modules. Prints every wrong-way include; fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
src=${1:-src}

# The layer of a file under src/, by its folder; src/update holds both the update
# document (core) and the Update window, told apart by the window's file names, and
# src/play both the recorded games (core) and the Play window, whose files are named
# Play*. The headers generated from the build settings (quillory/Version.h,
# quillory/Addresses.h, from src/config/) are core too.
layer() {
  case "$1" in
    update/*[Ww]indow* | play/Play*) echo 2 ;;
    library/* | settings/* | printing/* | update/* | play/* | config/* | quillory/*) echo 0 ;;
    platform/* | widgets/*) echo 1 ;;
    panel/* | maintenance/*) echo 2 ;;
    shell/*) echo 3 ;;
    *) echo 4 ;;
  esac
}
names=(core "platform and widgets" windows shell main)

# The names by which Qt's widget headers are included (<QWidget>, <QtWidgets/QWidget>,
# <qwidget.h>, ...).
qt_headers=$(qmake6 -query QT_INSTALL_HEADERS 2>/dev/null || qtpaths6 --query QT_INSTALL_HEADERS)
declare -A widget_header=()
for module in QtWidgets QtPrintSupport; do
  [ -d "$qt_headers/$module" ] || { echo "check-includes: no $qt_headers/$module" >&2; exit 2; }
  for h in "$qt_headers/$module"/*; do
    widget_header["${h##*/}"]=1
  done
done

failures=0
while IFS= read -r file; do
  rel=${file#"$src"/}
  from=$(layer "$rel")
  while IFS=: read -r line text; do
    if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
      target=${BASH_REMATCH[1]}
      # An include without a folder is a file beside this one.
      [[ $target == */* ]] || target=$(dirname "$rel")/$target
      to=$(layer "$target")
      if ((to > from)); then
        echo "$file:$line: ${names[from]} may not include ${names[to]}: $target"
        failures=$((failures + 1))
      fi
    elif [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<([^\>]+)\> ]]; then
      target=${BASH_REMATCH[1]}
      if ((from == 0)) && { [[ $target == QtWidgets/* || $target == QtPrintSupport/* ]] ||
        [[ -n ${widget_header[$target]:-} ]]; }; then
        echo "$file:$line: core includes a widget header: <$target>"
        failures=$((failures + 1))
      fi
    fi
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

if ((failures)); then
  echo "check-includes: $failures wrong-way include(s)" >&2
  exit 1
fi
echo "check-includes: every include points down"
