#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quillory developers
# Makes the workbooks the import tests read, with real spreadsheet programs: openpyxl
# (python3-openpyxl) writes .xlsx, LibreOffice Calc run headless (libreoffice-calc-nogui)
# converts to .xlsx and .ods, and a password is set through LibreOffice's own Python bridge
# (python3-uno). Neither the build nor the tests need them: the files are committed.
#   tests/library/workbooks/make-workbooks.sh   (run from anywhere; rewrites the files here)
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work # LibreOffice's profile goes there, not into the user's

# 30 numbered pairs, some beyond ASCII: the first 25 make the test.
/usr/bin/python3 - "$work" <<'PY'
import sys, openpyxl
work = sys.argv[1]
rows = [(f"Question {i} é", f"Answer {i}") for i in range(1, 31)]
with open(f"{work}/pairs.csv", "w", encoding="utf-8") as f:
    for q, a in rows:
        f.write(f"{q},{a}\n")

book = openpyxl.Workbook()
sheet = book.active
sheet.title = "Pairs"
for row in rows:
    sheet.append(row)
book.save("pairs-openpyxl.xlsx")

book = openpyxl.Workbook()
sheet = book.active
sheet.title = "Vocabulary"
sheet.append(["TERM", "Definition"])
sheet.append(["Volcano", "A mountain that erupts"])
sheet.append(["Delta", "Where a river fans out"])
book.save("heading-openpyxl.xlsx")

# Several sheets, one of them without pairs, one name too long for a test.
book = openpyxl.Workbook()
rivers = book.active
rivers.title = "Rivers"
for row in [("Longest river?", "Nile"), ("River through Paris?", "Seine"), ("River of Rome?", "Tiber")]:
    rivers.append(row)
book.create_sheet("Notes")
mountains = book.create_sheet("Mountains of the World")
for row in [("Highest mountain?", "Everest"), ("Highest in Africa?", "Kilimanjaro")]:
    mountains.append(row)
book.save(f"{work}/sheets.xlsx")

# The kinds of cell openpyxl writes: a boolean, a date, a time, a decimal that binary
# floating point cannot hold, a text over two lines, and a formula without a stored value.
import datetime
book = openpyxl.Workbook()
sheet = book.active
sheet.title = "Cells"
for row in [("Boolean", True), ("Date", datetime.date(1969, 7, 20)),
            ("Time", datetime.time(8, 30)), ("Sum", 0.1 + 0.2),
            ("Two lines", "first\nsecond"), ("Formula", "=6*7")]:
    sheet.append(row)
book.save("cells-openpyxl.xlsx")
PY
cp "$work/sheets.xlsx" sheets-openpyxl.xlsx

soffice --headless --infilter="Text - txt - csv (StarCalc):44,34,76,1" \
  --convert-to xlsx:"Calc MS Excel 2007 XML" --outdir "$work" "$work/pairs.csv" >/dev/null
cp "$work/pairs.xlsx" pairs-libreoffice.xlsx
soffice --headless --infilter="Text - txt - csv (StarCalc):44,34,76,1" \
  --convert-to ods --outdir "$work" "$work/pairs.csv" >/dev/null
cp "$work/pairs.ods" pairs-libreoffice.ods
soffice --headless --convert-to ods --outdir "$work" "$work/sheets.xlsx" >/dev/null
cp "$work/sheets.ods" sheets-libreoffice.ods
soffice --headless --convert-to xlsx:"Calc MS Excel 2007 XML" --outdir "$work" cells.fods >/dev/null
cp "$work/cells.xlsx" cells-libreoffice.xlsx
soffice --headless --convert-to ods --outdir "$work" cells.fods >/dev/null
cp "$work/cells.ods" cells-libreoffice.ods

# The same workbook saved with the password "secret". (LibreOffice run this way will not
# encrypt an .xlsx, nor will Debian's msoffcrypto-tool 5.0: the tests make that file.)
/usr/bin/python3 - "$work" <<'PY'
import os, subprocess, sys, time, uno
from com.sun.star.beans import PropertyValue
work = sys.argv[1]
soffice = subprocess.Popen(["soffice", "--headless", "--norestore",
                            "--accept=pipe,name=quillorymake;urp;"])
try:
    resolver = uno.getComponentContext().ServiceManager.createInstanceWithContext(
        "com.sun.star.bridge.UnoUrlResolver", uno.getComponentContext())
    context = None
    for _ in range(600):  # LibreOffice may take a minute to start
        try:
            context = resolver.resolve(
                "uno:pipe,name=quillorymake;urp;StarOffice.ComponentContext")
            break
        except Exception:
            time.sleep(0.2)
    if context is None:
        sys.exit("make-workbooks: LibreOffice did not answer")
    desktop = context.ServiceManager.createInstanceWithContext(
        "com.sun.star.frame.Desktop", context)
    def prop(name, value):
        p = PropertyValue()
        p.Name, p.Value = name, value
        return p
    url = uno.systemPathToFileUrl(os.path.abspath("pairs-libreoffice.ods"))
    doc = desktop.loadComponentFromURL(url, "_blank", 0, (prop("Hidden", True),))
    out = uno.systemPathToFileUrl(os.path.abspath("protected.ods"))
    doc.storeToURL(out, (prop("FilterName", "calc8"), prop("Password", "secret")))
    doc.close(True)
    try:
        desktop.terminate()
    except Exception:
        pass
finally:
    try:
        soffice.wait(timeout=60)
    except subprocess.TimeoutExpired:
        soffice.terminate()
PY
