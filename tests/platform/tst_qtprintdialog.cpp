// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "PdfTools.h"
#include "library/Module1.h"
#include "platform/QtPrintDialog.h"
#include "printcore/PaperChoice.h"
#include "printing/GameCardPages.h"
#include "printing/PrintRoutines.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace quillory;

// Drives the platform's real print dialog, as a user would, from a timer: it never
// waits on the dialog, and gives up (cancelling) after a few seconds.
class DialogAnswer
{
public:
    explicit DialogAnswer(std::function<void(QPrintDialog &)> answer) : m_answer(std::move(answer))
    {
        QTimer::singleShot(0, &m_context, [this] { poll(); });
    }
    bool seen = false;
    QString told; // what a message after the dialog said, which is then closed

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<QPrintDialog *>(modal); dialog && !seen) {
            seen = true;
            m_answer(*dialog);
        } else if (auto *message = qobject_cast<QMessageBox *>(modal)) {
            told = message->text();
            message->accept();
            return;
        }
        if (++m_tries < 250)
            QTimer::singleShot(20, &m_context, [this] { poll(); });
    }
    std::function<void(QPrintDialog &)> m_answer;
    int m_tries = 0;
    QObject m_context; // ends the polling with the answer
};

// Answers the dialog with its file printer and the path; `chosen` gets the printer's name.
std::function<void(QPrintDialog &)> toFile(const QString &path, QString &chosen)
{
    return [&chosen, path](QPrintDialog &dialog) {
        // The file printer is always offered, installed printers or not.
        auto *printers = dialog.findChild<QComboBox *>(QStringLiteral("printers"));
        auto *file = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
        if (printers && file) {
            const int pdf = printers->findText(QStringLiteral("PDF"), Qt::MatchContains);
            printers->setCurrentIndex(pdf);
            chosen = printers->currentText();
            file->setText(path);
            dialog.accept();
        } else {
            dialog.reject();
        }
    };
}

class TestQtPrintDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void printsToAPdfFileWithoutAPrinter()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("from dialog.pdf"));
        QString chosen;
        DialogAnswer answer(toFile(path, chosen));
        QtPrintDialog dialog;
        std::unique_ptr<PrintSurface> surface = dialog.open();
        QVERIFY(answer.seen);
        QVERIFY2(surface, qPrintable(chosen));
        surface->setTextSize(16);
        for (int copy = 0; copy < 30; ++copy) {
            if (copy > 0)
                surface->nextPage();
            surface->drawText(QStringLiteral("Teacher Crib for Test Titled: Inventions"), 20, 30,
                              500);
            surface->drawRect(10, 100, 50, 50);
        }
        surface.reset();

        QVERIFY(pdftools::checks(path));
        QCOMPARE(pdftools::pageCount(path), 30);
        // Compacted like the command line's files: the copies share their content.
        QVERIFY(QFile::exists(path));
        QVERIFY2(QFileInfo(path).size() < 15000,
                 qPrintable(QString::number(QFileInfo(path).size())));
        // Points from the paper's corner, and searchable text.
        QList<pdftools::Word> words = pdftools::words(path);
        QCOMPARE(words.size(), 6 * 30);
        QCOMPARE(words.last().page, 29);
        QCOMPARE(words[0].text, QStringLiteral("Teacher"));
        QCOMPARE(words[0].xMin, 20.0);
        QVERIFY(words[0].yMax > 30 && words[0].yMax < 36);
        QCOMPARE(words[5].text, QStringLiteral("Inventions"));
    }

    // Landscape chosen in the dialog: the portrait pages still go on the sheet whole;
    // no page range is offered; the saved file carries its title and maker.
    void landscapeRangeAndTitle()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cards.pdf"));
        bool rangeOffered = true;
        bool rangeFound = false;
        DialogAnswer answer([&](QPrintDialog &dialog) {
            auto *printers = dialog.findChild<QComboBox *>(QStringLiteral("printers"));
            auto *file = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
            auto *range = dialog.findChild<QWidget *>(QStringLiteral("printRange"));
            rangeFound = range != nullptr;
            rangeOffered = range && range->isEnabled() && range->isVisibleTo(&dialog);
            if (!printers || !file) {
                dialog.reject();
                return;
            }
            printers->setCurrentIndex(printers->findText(QStringLiteral("PDF"), Qt::MatchContains));
            file->setText(path);
            dialog.printer()->setPageOrientation(QPageLayout::Landscape);
            dialog.accept();
        });
        QtPrintDialog dialog;
        Module1::BatchSize = 1;
        Module1::PrintGameCards(dialog);
        QVERIFY(answer.seen);
        // The teacher is told, once the dialog closes.
        QCOMPARE(answer.told, printOutcome(true, QStringLiteral("A4"), QSizeF(595, 842)));
        QVERIFY(answer.told.contains(QStringLiteral("portrait")));
        QVERIFY(rangeFound);
        QVERIFY(!rangeOffered);
        QVERIFY(pdftools::checks(path));
        QCOMPARE(pdftools::pageCount(path), 1);
        const QString size = pdftools::pageSize(path);
        const QStringList wh = size.split(u' ');
        QVERIFY2(wh.size() > 2 && wh[0].toDouble() < wh[2].toDouble(), qPrintable(size));
        // Every game's numbers on the sheet: 4 x 25 numbers and the letters above.
        const QList<pdftools::Word> words = pdftools::words(path);
        int numbers = 0;
        for (const pdftools::Word &w : words) {
            QVERIFY2(w.yMax <= wh[2].toDouble(), qPrintable(w.text));
            bool isNumber = false;
            w.text.toInt(&isNumber);
            numbers += isNumber ? 1 : 0;
        }
        QCOMPARE(numbers, 100);
        const QString info = pdftools::run(QStringLiteral("pdfinfo"), {path});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title: +Game Cards\n"))),
                 qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Creator: +Quillory\n"))),
                 qPrintable(info));
    }

    // Game Cards saved from the dialog are written as the command line writes them: in
    // the card font, embedded once, the shared drawing once.
    void gameCardsToAPdfFileAreWrittenDirectly()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cards.pdf"));
        QString chosen;
        DialogAnswer answer(toFile(path, chosen));
        QtPrintDialog dialog;
        std::unique_ptr<PrintSurface> surface = dialog.open();
        QVERIFY(answer.seen);
        QVERIFY2(surface, qPrintable(chosen));
        Rng rng(5);
        drawGameCards(*surface, 40, rng);
        surface.reset();

        QVERIFY(pdftools::checks(path));
        QCOMPARE(pdftools::pageCount(path), 40);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        // In the card font, a CFF subset, where Qt's writer embeds TrueType.
        QVERIFY(pdf.contains("/FontFile3") && pdf.contains("/Subtype/Type1C"));
        QVERIFY(!pdf.contains("/FontFile2"));
        // At most 600 bytes a page, and the font once, in at most 4 KB.
        QVERIFY2(pdf.size() < 40 * 600 + 4096, qPrintable(QString::number(pdf.size())));
        const QList<pdftools::Word> words = pdftools::words(path);
        QCOMPARE(words.size(), 40 * (100 + 20 + 8));
        QCOMPARE(words.last().page, 39);
    }

    void cancelGivesNoSurface()
    {
        DialogAnswer answer([](QPrintDialog &dialog) { dialog.reject(); });
        QtPrintDialog dialog;
        QVERIFY(!dialog.open());
        QVERIFY(answer.seen);
    }
};

QTEST_MAIN(TestQtPrintDialog)
#include "tst_qtprintdialog.moc"
