#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quillory developers
"""One language's catalogue is complete: no entry unfinished or empty, and every
translation keeps the placeholders (%1, %2, ...) of its English, which the program fills
in. Names each faulty entry by its context and English.

    tst_catalogue.py translations/quillory_de.ts
"""
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?(\d+)")


def faults(path):
    out = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("obsolete", "vanished"):
                continue
            text = translation.text if translation is not None else None
            where = f"{name}: {source!r}"
            if kind == "unfinished" or kind == "missing":
                out.append(f"unfinished: {where}")
            elif not text:
                out.append(f"empty: {where}")
            elif sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
                out.append(f"placeholders differ: {where} -> {text!r}")
    return out


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    found = faults(sys.argv[1])
    for fault in found:
        print(fault)
    print(f"{sys.argv[1]}: {len(found)} faulty entries")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
