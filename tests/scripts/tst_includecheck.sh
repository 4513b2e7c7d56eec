#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quillory developers
# scripts/check-includes.sh on a copy of src/: it passes on the tree as it is, fails on one
# wrong include planted in a fresh copy, naming the file and line, and lets through the
# includes a target may use that the tree does not use today.
#   tst_includecheck.sh REPOSITORY
set -uo pipefail
repo=$1
check=$repo/scripts/check-includes.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $case: $*"; failed=1; }

cp -r "$repo/src" "$work/pristine"

# run CASE: the check over $work/src
run() {
  case=$1
  "$check" "$work/src" >"$work/out" 2>"$work/err"
  status=$?
}
# plant CASE FILE LINE: a fresh copy of src/ with FILE holding LINE as its second line.
plant() {
  rm -rf "$work/src"
  cp -r "$work/pristine" "$work/src"
  mkdir -p "$(dirname "$work/src/$2")"
  printf '// Planted by tst_includecheck.\n%s\n' "$3" >"$work/src/$2"
  run "$1"
}

cp -r "$work/pristine" "$work/src"
run "the tree as it is"
[ "$status" -eq 0 ] || fail "exit status $status: $(cat "$work/out" "$work/err")"
[ "$(grep -c '' "$work/out")" -eq 1 ] || fail "expected one line: $(cat "$work/out")"

# File under src/ | line planted | what the message says after the file's name
wrong=(
  'library/Planted.cpp|#include <QWidget>|2: library (core) may not include a QtWidgets header: <QWidget>'
  'games/Planted.cpp|#include <qwidget.h>|2: games (core) may not include a QtWidgets header'
  'printing/Planted.cpp|#include <QtPrintSupport/QPrinter>|2: printing (core) may not include a QtPrintSupport header'
  'updatedocument/Planted.cpp|#include <QNetworkReply>|2: updatedocument (core) may not include a QtNetwork header'
  'settings/Planted.cpp|#include <hunspell.hxx>|2: settings (core) may not include a Hunspell header'
  'printing/Planted.h|#include "panel/Window1.h"|2: printing (core) may not include panel'
  'games/Planted.h|#include "playwindow/PlayWindow.h"|2: games (core) may not include playwindow'
  'library/Planted.cpp|#include "settings/prefModule.h"|2: library (core) may not include settings'
  'cli/Planted.cpp|#include "maintenance/Maintenance.h"|2: cli (command line) may not include maintenance'
  'cli/Planted.cpp|#include <QLabel>|2: cli (command line) may not include a QtWidgets header'
  'cli/Planted.cpp|#include <QtWidgets/qlabel.h>|2: cli (command line) may not include a QtWidgets header'
  'cli/Planted.cpp|#include <QPainter>|2: cli (command line) may not include a QtGui header'
  'cli/Planted.cpp|#include "printing/PdfFilePrinter.h"|2: cli (command line) may not include printing'
  'printcore/Planted.cpp|#include <QFont>|2: printcore (Qt Core) may not include a QtGui header'
  'cli/drawing/Planted.cpp|#include <QLabel>|2: cli/drawing (drawing) may not include a QtWidgets header'
  'panel/Planted.cpp|#include <QPrinter>|2: panel (windows) may not include a QtPrintSupport header'
  'updatewindow/Planted.cpp|#include <QNetworkAccessManager>|2: updatewindow (windows) may not include a QtNetwork header'
  'seams/Planted.cpp|#include <QtNetwork>|2: seams (windows) may not include a QtNetwork header'
  'widgets/Planted.cpp|#include <hunspell/hunspell.hxx>|2: widgets (windows) may not include a Hunspell header'
  'app/Planted.cpp|#include "platform/QtPrintDialog.h"|2: app (windows) may not include platform'
  'maintenance/Planted.cpp|#include "cli/CommandLine.h"|2: maintenance (windows) may not include cli'
  'seams/Planted.cpp|#include "app/App.h"|2: seams (windows) may not include app'
  'platform/Planted.cpp|#include "panel/Window1.h"|2: platform (platform) may not include panel'
  'platform/Planted.cpp|#include "platform/module/Planted.h"|2: platform (platform) may not include platform/module'
  'launcher/Planted.cpp|#include <QString>|2: launcher (no Qt) may not include a QtCore header: <QString>'
  'launcher/Planted.cpp|#include "library/TestFile.h"|2: launcher (no Qt) may not include library'
  'partcheck/Planted.cpp|#include <QFileInfo>|2: partcheck (no Qt) may not include a QtCore header: <QFileInfo>'
  'newfolder/Planted.cpp|#include <cstdio>|1: unknown folder newfolder'
  'Planted.cpp|#include <cstdio>|1: unknown folder .'
)
for row in "${wrong[@]}"; do
  IFS='|' read -r file line expected <<<"$row"
  plant "$line in $file" "$file" "$line"
  [ "$status" -eq 1 ] || fail "exit status $status, expected 1"
  [ "$(grep -c '' "$work/out")" -eq 1 ] || fail "expected one line: $(cat "$work/out")"
  message=$(head -n 1 "$work/out")
  [[ $message == "$work/src/$file:"* ]] || fail "does not name the file: $message"
  [[ ${message#"$work/src/$file:"} == *"$expected"* ]] || fail "expected \"$expected\": $message"
done

# Includes the table allows that the tree does not use today.
allowed=(
  'library/Planted.cpp|#include <qaction.h>' # in QtGui's folder and, for old code, QtWidgets'
  'printing/Planted.cpp|#include <QtGui/QColor>'
  'cli/Planted.cpp|#include "quillory/Version.h"'
  'cli/drawing/Planted.cpp|#include "printing/PdfFilePrinter.h"'
  'cli/drawing/Planted.cpp|#include <QGuiApplication>'
  'launcher/Planted.cpp|#include "PartPlaces.h"'
  'panel/Planted.cpp|#include "playwindow/PlayWindow.h"'
  'platform/Planted.cpp|#include <QPrinter>'
  'platform/module/Planted.cpp|#include "platform/QtPrintDialog.h"'
)
for row in "${allowed[@]}"; do
  IFS='|' read -r file line <<<"$row"
  plant "$line in $file" "$file" "$line"
  [ "$status" -eq 0 ] || fail "exit status $status: $(cat "$work/out")"
done

[ "$failed" -eq 0 ] && echo "tst_includecheck: all cases pass"
exit "$failed"
