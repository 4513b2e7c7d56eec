#pragma once

#include <QByteArray>

namespace quillory {

// Shrinks a PDF as Qt's writer makes it by keeping one copy of objects that are byte
// for byte the same once their references are: the identical pages of a run of
// Student's Cribs then share one content stream, and every page shares one resource
// dictionary. Pages themselves are never merged. Anything that is not the plain layout
// this expects (one classic cross-reference table) comes back unchanged.
QByteArray compactPdf(const QByteArray &pdf);

} // namespace quillory
