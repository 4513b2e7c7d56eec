// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "printcore/PaperChoice.h"

#include <QPageSize>
#include <QTest>

using namespace quillory;

// The paper of a job without a dialog, from the first setting that names one.
class TestPaperChoice : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void firstSettingThatNamesAPaperWins_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("papersize");
        QTest::addColumn<QString>("paperFile");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcPaper");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("paper");
        const int a4 = QPageSize::A4, letter = QPageSize::Letter;
        QTest::newRow("--paper") << "Letter"
                                 << "a4"
                                 << "a4\n"
                                 << ""
                                 << "de_DE.UTF-8"
                                 << "de_DE.UTF-8" << letter;
        QTest::newRow("--paper, any size Qt names") << "legal"
                                                    << ""
                                                    << ""
                                                    << ""
                                                    << ""
                                                    << "" << int(QPageSize::Legal);
        QTest::newRow("PAPERSIZE") << ""
                                   << "LETTER"
                                   << "a4\n"
                                   << ""
                                   << "de_DE.UTF-8"
                                   << "" << letter;
        QTest::newRow("PAPERSIZE naming nothing is passed over") << ""
                                                                 << "napkin"
                                                                 << "letter\n"
                                                                 << ""
                                                                 << ""
                                                                 << "" << letter;
        QTest::newRow("/etc/papersize") << ""
                                        << ""
                                        << "# the paper\n\nletter\n"
                                        << ""
                                        << "de_DE.UTF-8"
                                        << "de_DE.UTF-8" << letter;
        QTest::newRow("LC_PAPER") << ""
                                  << ""
                                  << ""
                                  << ""
                                  << "en_US.UTF-8"
                                  << "de_DE.UTF-8" << letter;
        QTest::newRow("LC_PAPER, A4 country") << ""
                                              << ""
                                              << ""
                                              << ""
                                              << "en_GB.UTF-8"
                                              << "en_US.UTF-8" << a4;
        QTest::newRow("LC_ALL over LC_PAPER") << ""
                                              << ""
                                              << ""
                                              << "fr_CA.UTF-8"
                                              << "fr_FR"
                                              << "" << letter;
        QTest::newRow("LANG") << ""
                              << ""
                              << ""
                              << ""
                              << ""
                              << "en_CA.UTF-8" << letter;
        QTest::newRow("LANG, A4 country") << ""
                                          << ""
                                          << ""
                                          << ""
                                          << ""
                                          << "hi_IN" << a4;
        QTest::newRow("C locale") << ""
                                  << ""
                                  << ""
                                  << ""
                                  << ""
                                  << "C.UTF-8" << a4;
        QTest::newRow("nothing set") << ""
                                     << ""
                                     << ""
                                     << ""
                                     << ""
                                     << "" << a4;
    }
    void firstSettingThatNamesAPaperWins()
    {
        QFETCH(QString, option);
        QFETCH(QString, papersize);
        QFETCH(QString, paperFile);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcPaper);
        QFETCH(QString, lang);
        QFETCH(int, paper);
        const auto chosen =
            choosePaper(PaperSettings{option, papersize, paperFile, lcAll, lcPaper, lang});
        QVERIFY(chosen);
        QCOMPARE(chosen->id, paper);
    }

    // The sizes are Qt's own, numbered, named and measured as Qt's drawing library has them,
    // so that a job drawn with Qt and cards written without it take the same paper.
    void everySizeIsQts()
    {
        QList<int> ids;
        for (const PaperSize &size : paperSizes()) {
            const auto id = QPageSize::PageSizeId(size.id);
            ids.append(size.id);
            QCOMPARE(size.key, QPageSize::key(id));
            QCOMPARE(size.name, QPageSize::name(id));
            QCOMPARE(QSizeF(size.width, size.height), QPageSize(id).size(QPageSize::Point));
        }
        QList<int> qts;
        for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
            if (id != QPageSize::Custom)
                qts.append(id);
        }
        QCOMPARE(ids, qts);
    }

    void anOptionNamingNoPaperIsRefused()
    {
        QVERIFY(!choosePaper(
            PaperSettings{QStringLiteral("napkin"), QStringLiteral("a4"), {}, {}, {}, {}}));
    }
};

QTEST_GUILESS_MAIN(TestPaperChoice)
#include "tst_paperchoice.moc"
