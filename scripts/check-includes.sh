#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quillory developers
# Checks the includes under src/ against the build targets: each folder is one target,
# and includes only the folders that target may use (the table below) and only the Qt
# and Hunspell headers its kind links:
#   core          no QtWidgets, QtPrintSupport, QtNetwork or Hunspell header
#   Qt Core       as the core, and no QtGui header either: what runs on Qt Core alone
#   windows       no QtPrintSupport, QtNetwork or Hunspell header (the platform module's)
#   platform      anything: it is where printing, the network and spelling come in
#   command line  as Qt Core: it loads without Qt's drawing or the windows' libraries
#   drawing       as the core: the command line's commands that draw, loaded for them
#   launcher      no Qt header at all, and nothing from the other folders but partcheck/
# A file's folder alone decides; a file in a folder the table does not name fails, so that
# a new folder is placed before it is used. Prints every wrong include as file:line: reason.
#   scripts/check-includes.sh [SOURCE-ROOT]   (default: the repository's src/)
set -euo pipefail
if [ $# -eq 0 ]; then
  cd "$(dirname "$0")/.."
  src=src
else
  src=${1%/}
fi
[ -d "$src" ] || { echo "check-includes: no folder $src" >&2; exit 2; }

declare -A kind=(
  [config]=core [library]=core [settings]=core [printcore]=qtcore [printing]=core
  [games]=core [updatedocument]=core
  [widgets]=windows [seams]=windows [panel]=windows [maintenance]=windows
  [playwindow]=windows [updatewindow]=windows [app]=windows [desktop]=windows
  [platform]=platform [platform/module]=platform
  [cli]=cli [cli/module]=cli [cli/drawing]=drawing
  [launcher]=launcher [partcheck]=launcher
)
declare -A kind_name=([core]=core [qtcore]="Qt Core" [windows]=windows [platform]=platform
  [cli]="command line" [drawing]=drawing [launcher]="no Qt")

# The folders each folder may include besides its own. The core builds up from the
# generated headers (config/, included as quillory/...); the windows from the shared
# widgets and seams (which use each other) through the windows to App and the program.
core="config library settings printcore printing games updatedocument"
declare -A uses=(
  [config]=""
  [library]="config"
  [settings]="config library"
  [printcore]="config library"
  [printing]="config library settings printcore games"
  [games]="config library settings printcore"
  [updatedocument]="config library"
  [widgets]="$core seams"
  [seams]="$core widgets"
  [maintenance]="$core widgets seams"
  [playwindow]="$core widgets seams"
  [updatewindow]="$core widgets seams"
  [panel]="$core widgets seams playwindow"
  [app]="$core widgets seams panel maintenance playwindow updatewindow"
  [desktop]="$core widgets seams panel maintenance playwindow updatewindow app partcheck"
  [platform]="$core seams"
  [platform/module]="$core seams platform"
  [cli]="config library settings printcore games"
  [cli/module]="cli"
  [cli/drawing]="$core cli"
  [launcher]="partcheck"
  [partcheck]=""
)
# A typo in the table would pass every include of a misspelt folder; catch it here.
for folder in "${!kind[@]}"; do
  [[ -v uses[$folder] ]] || { echo "check-includes: $folder has no row in the table" >&2; exit 2; }
  for used in ${uses[$folder]}; do
    [[ -v kind[$used] ]] || { echo "check-includes: $folder uses unknown $used" >&2; exit 2; }
  done
done

# The Qt modules each kind may not include from, and those it links. A bare name found in
# a module the target links resolves there (QtGui and QtWidgets both have qaction.h).
declare -A banned=(
  [core]="QtWidgets QtPrintSupport QtNetwork Hunspell"
  [qtcore]="QtGui QtWidgets QtPrintSupport QtNetwork Hunspell"
  [cli]="QtGui QtWidgets QtPrintSupport QtNetwork Hunspell"
  [drawing]="QtWidgets QtPrintSupport QtNetwork Hunspell"
  [windows]="QtPrintSupport QtNetwork Hunspell"
  [platform]=""
  [launcher]="Hunspell" # and every Qt module, below
)
declare -A links=(
  [core]="QtCore QtGui" [qtcore]=QtCore [cli]=QtCore [drawing]="QtCore QtGui"
  [windows]="QtCore QtGui QtWidgets"
  [platform]="" [launcher]=""
)

# Every installed Qt header name (<QWidget>, <qwidget.h>, <QtWidgets>) with the modules
# whose folders hold it; the launcher's check needs them all.
qt_headers=$(qmake6 -query QT_INSTALL_HEADERS 2>/dev/null || qtpaths6 --query QT_INSTALL_HEADERS)
for module in QtCore QtGui QtWidgets QtPrintSupport QtNetwork; do
  [ -d "$qt_headers/$module" ] || { echo "check-includes: no $qt_headers/$module" >&2; exit 2; }
done
declare -A qt_module_of=()
while IFS=/ read -r module name; do
  qt_module_of[$name]+=" $module"
done < <(find "$qt_headers" -mindepth 2 -maxdepth 2 -path "$qt_headers/Qt*/*" -type f -printf '%P\n')

mapfile -t files < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.h.in' \) | sort)
((${#files[@]})) || { echo "check-includes: no sources under $src" >&2; exit 2; }

failures=0
fail() {
  echo "$1"
  failures=$((failures + 1))
}

# The folder of each file under src/, or nothing when the table does not know it.
declare -A folder_of=()
for file in "${files[@]}"; do
  rel=${file#"$src"/}
  folder=.
  [[ $rel == */* ]] && folder=${rel%/*}
  if [[ -v kind[$folder] ]]; then
    folder_of[$file]=$folder
  else
    fail "$file:1: unknown folder $folder: add it to the table in scripts/check-includes.sh"
  fi
done

include='^[[:space:]]*#[[:space:]]*include[[:space:]]*'
while IFS=: read -r file line text; do
  from=${folder_of[$file]:-}
  [ -n "$from" ] || continue
  k=${kind[$from]}
  if [[ $text =~ $include\"([^\"]+)\" ]]; then
    target=${BASH_REMATCH[1]}
    # An include without a folder is a file beside this one.
    to=$from
    [[ $target == */* ]] && to=${target%/*}
    [[ $to == quillory ]] && to=config
    if [[ $to != "$from" && " ${uses[$from]} " != *" $to "* ]]; then
      fail "$file:$line: $from (${kind_name[$k]}) may not include $to: \"$target\""
    fi
  elif [[ $text =~ $include\<([^\>]+)\> ]]; then
    target=${BASH_REMATCH[1]}
    case $target in
      hunspell.hxx | hunspell.h | hunspell/*) modules=Hunspell ;;
      Qt*/*) modules=${target%%/*} ;;
      *) modules=${qt_module_of[$target]:-} ;;
    esac
    bad='' linked=''
    for module in $modules; do
      if [[ " ${banned[$k]} " == *" $module "* || ($k == launcher && $module == Qt*) ]]; then
        bad=$module
      fi
      [[ " ${links[$k]} " == *" $module "* ]] && linked=yes
    done
    if [[ -n $bad && -z $linked ]]; then
      fail "$file:$line: $from (${kind_name[$k]}) may not include a $bad header: <$target>"
    fi
  fi
done < <(grep -Hn -E "${include}[\"<]" "${files[@]}" || true)

if ((failures)); then
  echo "check-includes: $failures wrong include(s)" >&2
  exit 1
fi
echo "check-includes: ${#files[@]} files, every include allowed"
