// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// What a teacher gets when copying text out of a saved page: the text as it was typed,
// whichever reader takes it, by the text's position on the page or in the page's own order.
#include "PdfTools.h"
#include "printing/CribPages.h"
#include "printing/PdfFilePrinter.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace quillory;
using pdftools::Reader;

Q_DECLARE_METATYPE(pdftools::Reader)

namespace {

// A reader's text as a teacher would compare it: composed, without direction marks or the
// page's breaks and runs of spaces.
QString asRead(const QString &text)
{
    static const QRegularExpression marks(QStringLiteral("[\u200e\u200f\u202a-\u202e\f]"));
    return QString(text).remove(marks).normalized(QString::NormalizationForm_C).simplified();
}

} // namespace

class TestCopiedText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // One line of one script on a page: every reader gives it back as written.
    void eachLineReadsBackAsWritten_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<Reader>("reader");
        const QList<std::pair<const char *, QString>> lines{
            // A letter the Latin face lacks comes from another font, mid-word.
            {"accented Latin", QStringLiteral("Crème brûlée ə ŋ ok")},
            {"Vietnamese", QStringLiteral("Tiếng Việt có dấu không?")},
            {"Hindi", QStringLiteral("नमस्ते दुनिया 1")},
            {"emoji last", QStringLiteral("Emoji 11 🎉")},
            // A family joined by joiners, the rainbow flag with its selector and joiner, a
            // skin tone, a flag of two letters.
            {"emoji sequences",
             QStringLiteral("Family \U0001F468\u200D\U0001F469\u200D\U0001F467 flag "
                            "\U0001F3F3\uFE0F\u200D\U0001F308 thumb \U0001F44D\U0001F3FD "
                            "France \U0001F1EB\U0001F1F7 end")},
            {"combining marks", QStringLiteral("Cafe\u0301 nai\u0308ve")},
            {"Cyrillic with spaces", QStringLiteral("Ў ў Ә ә")},
        };
        const QList<Reader> readers{Reader::Poppler, Reader::PopplerRaw, Reader::MuPdf,
                                    Reader::PdfMiner};
        for (const auto &[name, line] : lines) {
            for (Reader reader : readers)
                QTest::addRow("%s, %s", name, qPrintable(pdftools::readerName(reader)))
                    << line << reader;
        }
    }
    void eachLineReadsBackAsWritten()
    {
        QFETCH(QString, line);
        QFETCH(Reader, reader);
        if (!pdftools::hasReader(reader))
            QSKIP(qPrintable(pdftools::readerName(reader) + QStringLiteral(" is not installed")));
        const QString path = pageWith(line);
        QVERIFY(!path.isEmpty());
        QCOMPARE(asRead(pdftools::textOf(reader, path)), asRead(line));
    }

private:
    // A page with the line on it, made once for all the readers.
    QString pageWith(const QString &line)
    {
        if (const auto it = m_pages.constFind(line); it != m_pages.constEnd())
            return *it;
        const QString path = m_dir.filePath(QStringLiteral("line-%1.pdf").arg(m_pages.size()));
        PdfFilePrinter dialog(path);
        {
            auto s = dialog.open();
            s->drawText(line, 80, 120, 500);
        }
        if (!dialog.commit() || dialog.finisherRefused())
            return QString();
        m_pages.insert(line, path);
        return path;
    }

    QTemporaryDir m_dir;
    QHash<QString, QString> m_pages;
};

QTEST_MAIN(TestCopiedText)
#include "tst_copiedtext.moc"
