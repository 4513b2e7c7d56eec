// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "library/BankImport.h"

#include "library/FlashCardText.h"
#include "library/GiftText.h"
#include "library/ImportNotes.h"
#include "library/ImportText.h"
#include "library/MoodleXml.h"
#include "library/PairText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace quillory {

namespace {

// Enough of a .txt file to tell its format by.
constexpr qint64 kSniffBytes = qint64(64) * 1024;

enum class TextFormat { Lines, Gift, FlashCards };

std::optional<QAPairs> readTextBank(const QString &path, TextFormat format, ImportNotes *notes,
                                    QString *error)
{
    bool cut = false;
    const std::optional<QString> text = readTextStart(path, kMaxBankTextBytes, &cut, error);
    if (!text)
        return std::nullopt;
    QString whole = *text;
    // The last question may be cut off where reading stopped: it is not taken.
    if (cut) {
        static const QRegularExpression lastEnd(QStringLiteral("\\n\\s*\\n"));
        const qsizetype end =
            format == TextFormat::Gift ? whole.lastIndexOf(lastEnd) : whole.lastIndexOf(u'\n');
        whole.truncate(qMax(end, qsizetype(0)));
    }
    ImportNotes found;
    QAPairs pairs =
        format == TextFormat::Gift ? giftPairs(whole, &found) : flashCardPairs(whole, &found);
    found.restUnread = cut && !found.pairsLeftOut;
    if (notes)
        *notes = found;
    if (pairs.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("BankImport",
                                                 "it holds no question with a single answer");
        return std::nullopt;
    }
    return pairs;
}

} // namespace

QString bankTestName(const QString &fileName)
{
    static const QString kGift = QStringLiteral(".gift");
    // Its one letter more goes first, so that the usual rule leaves the name.
    if (fileName.endsWith(kGift, Qt::CaseInsensitive) && fileName.size() > kGift.size())
        return importTestName(fileName.chopped(1));
    return importTestName(fileName);
}

std::optional<QAPairs> readBankFile(const QString &path, ImportNotes *notes, QString *error)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"xml")
        return readMoodleXml(path, notes, error);
    TextFormat format = TextFormat::Lines;
    if (suffix == u"gift") {
        format = TextFormat::Gift;
    } else if (suffix == u"txt") {
        // What cannot be read here is left to the reader of lines, with its own messages.
        if (const std::optional<QString> start = readTextStart(path, kSniffBytes)) {
            if (isFlashCardExport(*start))
                format = TextFormat::FlashCards;
            else if (looksLikeGift(*start))
                format = TextFormat::Gift;
        }
    }
    if (format == TextFormat::Lines)
        return readImportFile(path, error, notes);
    return readTextBank(path, format, notes, error);
}

} // namespace quillory
