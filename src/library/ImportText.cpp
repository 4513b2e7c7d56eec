// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "library/ImportText.h"

#include "library/PairText.h"
#include "library/TextFiles.h"

#include <QFile>
#include <QStringDecoder>

namespace quillory {

std::optional<QString> readTextStart(const QString &path, qint64 maxBytes, bool *cut,
                                     QString *error)
{
    QFile file(path);
    if (!openRegularFile(file, error))
        return std::nullopt;
    QByteArray bytes = file.read(maxBytes);
    // A probe for one byte more sets cut. A file exactly maxBytes long therefore reads as whole,
    // not as cut.
    const bool more = !file.read(1).isEmpty();
    if (cut)
        *cut = more;
    QString text;
    // The UTF-16 marks are checked before the NUL test, since UTF-16 text of plain letters is full
    // of zero bytes.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE
                                                            : QStringConverter::Utf16BE,
                               QStringConverter::Flag::Stateless);
        text = decoder.decode(bytes.mid(2));
    } else {
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
        // With no UTF-16 mark, a zero byte means the file is not text.
        if (bytes.contains('\0')) {
            if (error)
                *error = kNotTextFile;
            return std::nullopt;
        }
        // The decoder is also told whether the file went on past what was read.
        text = decodeImportLines({bytes}, {more}).constFirst();
    }
    // Decoded UTF-16 may still hold U+0000, and such text is refused with the same error.
    if (text.contains(QChar(0))) {
        if (error)
            *error = kNotTextFile;
        return std::nullopt;
    }
    return text;
}

// Every line is kept, since the callback never stops the walk. "a\r\nb" gives ["a", "b"], "a\n"
// gives ["a", ""], and an empty text gives one empty line.
QStringList textLines(const QString &text)
{
    QStringList lines;
    eachTextLine(text, [&lines](QStringView line) {
        lines.append(line.toString());
        return true;
    });
    return lines;
}

} // namespace quillory
