#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quillory developers
"""Makes the pseudo-translation: a catalogue in which every text is its English made
about 40 % longer, its letters accented and the whole wrapped in the markers « and », so
that a test can see a text too long for its place and a text that was never translated.
The placeholders (%1, %L1, %n), the shortcut marks (&) and the line breaks stay.

    pseudo-translate.py EXTRACTED.ts PSEUDO.ts
"""
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = dict(zip("aeiouycnAEIOUYCN", "áéíóúýçñÁÉÍÓÚÝÇÑ"))
PLACEHOLDER = re.compile(r"%L?\d+|%n|&.")
FILLER = "·"  # in every printing font, as the accented letters are
GROWTH = 0.4


def accented(text):
    out, at = [], 0
    for m in PLACEHOLDER.finditer(text):
        out.append("".join(ACCENTED.get(c, c) for c in text[at:m.start()]))
        out.append(m.group(0))
        at = m.end()
    out.append("".join(ACCENTED.get(c, c) for c in text[at:]))
    return "".join(out)


def longer(line):
    """One line, lengthened; filler in words of five so that long lines still wrap."""
    if not line.strip():
        return line
    extra = max(0, round(GROWTH * len(line.strip())) - 2)  # the markers count too
    words = [FILLER * 5] * (extra // 6) + ([FILLER * (extra % 6)] if extra % 6 else [])
    return accented(line) + "".join(" " + w for w in words)


def pseudo(source):
    lead = source[: len(source) - len(source.lstrip())]
    trail = source[len(source.rstrip()):]
    body = source.strip()
    if not body:
        return source
    lines = "\n".join(longer(line) for line in body.split("\n"))
    return lead + "«" + lines + "»" + trail


def main(extracted, out):
    tree = ET.parse(extracted)
    root = tree.getroot()
    root.set("language", "en")
    for message in root.iter("message"):
        source = message.find("source")
        translation = message.find("translation")
        if source is None or translation is None:
            continue
        translation.text = pseudo(source.text or "")
        translation.attrib.clear()  # finished
    tree.write(out, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
