#pragma once

#include "printing/CribTable.h"

#include <QString>
#include <QStringList>

namespace quillory {

// The characters of these texts that no installed font has a glyph for, each once, in
// the order they first appear; spaces, controls and combining marks are not counted.
QString missingGlyphs(const QStringList &texts);

// What to tell the teacher before a crib of this test prints with characters left blank;
// empty when every character has a glyph.
QString missingGlyphWarning(const QString &testName, const CribTable &table);

} // namespace quillory
