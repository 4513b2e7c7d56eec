// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "printcore/PaperChoice.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <initializer_list>
#include <utility>

using namespace quillory;

namespace {

// Sets environment variables (an empty value unsets one) for the life of the object,
// then puts them back as they were.
class EnvironmentFor
{
public:
    // Each name's state is saved before it is changed, so the destructor can put it back; an empty
    // value unsets the variable, so this helper cannot set one to an empty string.
    explicit EnvironmentFor(std::initializer_list<std::pair<const char *, QByteArray>> values)
    {
        for (const auto &[name, value] : values) {
            m_saved.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    // Restores each saved variable: those that were set get their old value back, and those that
    // were unset are unset again, even if they were set to an empty value meanwhile.
    ~EnvironmentFor()
    {
        for (const Saved &saved : std::as_const(m_saved)) {
            if (saved.wasSet)
                qputenv(saved.name, saved.value);
            else
                qunsetenv(saved.name);
        }
    }
    // Copying is refused because a copy would restore the same variables a second time when it is
    // destroyed.
    EnvironmentFor(const EnvironmentFor &) = delete;
    EnvironmentFor &operator=(const EnvironmentFor &) = delete;

private:
    struct Saved
    {
        // The pointer is kept as given, not copied, so the caller's string must outlive this
        // object; string literals do.
        const char *name;
        // qgetenv gives an empty value both for an unset variable and for one set to empty, so
        // this flag is what tells the two apart on restore.
        bool wasSet;
        QByteArray value;
    };
    QList<Saved> m_saved;
};

} // namespace

// The paper of a job without a dialog, from the first setting that names one.
class TestPaperChoice : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Columns follow PaperSettings' field order, then the expected paper, lowercased and without
    // hyphens; an empty string stands for a setting that is absent.
    void firstSettingThatNamesAPaperWins_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("papersize");
        QTest::addColumn<QString>("paperFile");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcPaper");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("paper");
        const QString a4 = QStringLiteral("a4"), letter = QStringLiteral("letter");
        // The option wins even though every other setting points to A4 or to a German locale.
        QTest::newRow("--paper") << "Letter"
                                 << "a4"
                                 << "a4\n"
                                 << ""
                                 << "de_DE.UTF-8"
                                 << "de_DE.UTF-8" << letter;
        // Any name from the table is accepted: "Half-Letter", lowercased and with its hyphen
        // removed, is compared as "halfletter".
        QTest::newRow("--paper, any size of the table") << "Half-Letter"
                                                        << ""
                                                        << ""
                                                        << ""
                                                        << ""
                                                        << "" << QStringLiteral("halfletter");
        // PAPERSIZE is matched without regard to case, and it beats the file's "a4".
        QTest::newRow("PAPERSIZE") << ""
                                   << "LETTER"
                                   << "a4\n"
                                   << ""
                                   << "de_DE.UTF-8"
                                   << "" << letter;
        // "napkin" is not a paper, so the next setting, the file's "letter", decides.
        QTest::newRow("PAPERSIZE naming nothing is passed over") << ""
                                                                 << "napkin"
                                                                 << "letter\n"
                                                                 << ""
                                                                 << ""
                                                                 << "" << letter;
        // The file's comment line and blank line are skipped, and its first name is used.
        QTest::newRow("/etc/papersize") << ""
                                        << ""
                                        << "# the paper\n\nletter\n"
                                        << ""
                                        << "de_DE.UTF-8"
                                        << "de_DE.UTF-8" << letter;
        // LC_PAPER's country, US, gives Letter and overrides LANG's German locale.
        QTest::newRow("LC_PAPER") << ""
                                  << ""
                                  << ""
                                  << ""
                                  << "en_US.UTF-8"
                                  << "de_DE.UTF-8" << letter;
        // GB gives A4 from LC_PAPER, even though LANG alone would give Letter.
        QTest::newRow("LC_PAPER, A4 country") << ""
                                              << ""
                                              << ""
                                              << ""
                                              << "en_GB.UTF-8"
                                              << "en_US.UTF-8" << a4;
        // LC_ALL's Canada overrides LC_PAPER's France, so the result is Letter rather than A4.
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
        // A locale without a codeset still yields its country, India, which gives A4.
        QTest::newRow("LANG, A4 country") << ""
                                          << ""
                                          << ""
                                          << ""
                                          << ""
                                          << "hi_IN" << a4;
        // The "@euro" modifier is dropped, and Mexico gives Letter.
        QTest::newRow("LANG with a modifier") << ""
                                              << ""
                                              << ""
                                              << ""
                                              << ""
                                              << "es_MX@euro" << letter;
        // The C locale names no country, so it falls to A4, the same as when nothing is set.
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
        QFETCH(QString, paper);
        // The braced values go in the same order as the data columns: option, PAPERSIZE, the
        // file's text, LC_ALL, LC_PAPER, LANG.
        const auto chosen =
            choosePaper(PaperSettings{option, papersize, paperFile, lcAll, lcPaper, lang});
        QVERIFY(chosen);
        // Lowercasing and removing hyphens lets the table's spelling of a name match the expected
        // plain form.
        QCOMPARE(chosen->name.toLower().remove(u'-'), paper);
    }

    // A job without a dialog reads the paper file that PAPERCONF names, and no other:
    // where that file is missing, the locale says.
    void paperconfNamesThePaperFile_data()
    {
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<QString>("paper");
        QTest::newRow("the file it names") << true << QStringLiteral("a5");
        // The file is never created, and with LANG set to en_US the answer is Letter; reaching the
        // locale rather than some other file shows that no other file was read.
        QTest::newRow("naming a missing file") << false << QStringLiteral("letter");
    }
    void paperconfNamesThePaperFile()
    {
        QFETCH(bool, fileThere);
        QFETCH(QString, paper);
        // The directory and the file in it are removed when the test ends.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("papersize"));
        if (fileThere) {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            QVERIFY(out.write("# the school's printers\na5\n") > 0);
            // Flushing puts the bytes on disk before choosePaper reads them; the QFile only closes
            // at the end of this block.
            QVERIFY(out.flush());
        }
        // PAPERSIZE and the locale variables above LANG are unset so that only PAPERCONF and LANG
        // can decide; everything is restored when the function returns.
        const EnvironmentFor environment{{"PAPERCONF", file.toLocal8Bit()},
                                         {"PAPERSIZE", {}},
                                         {"LC_ALL", {}},
                                         {"LC_PAPER", {}},
                                         {"LANG", "en_US.UTF-8"}};
        // systemPaperSettings reads the process environment, so it must run after EnvironmentFor
        // has set it.
        const std::optional<Paper> chosen = choosePaper(systemPaperSettings());
        QVERIFY(chosen);
        QCOMPARE(chosen->name.toLower(), paper);
    }

    // The sizes are the system's: those its own paper tool gives for the same names,
    // among them names Qt has no size for, or another size.
    void sizesComeFromTheSystemsTable_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name :
             {"a4", "letter", "a5", "b5", "executive", "note", "11x17", "halfletter"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void sizesComeFromTheSystemsTable()
    {
        QFETCH(QString, name);
        // The lookup uses the uppercased name to show that case is ignored, and it is checked
        // before the skip, so the table must know every name even where paperconf is absent.
        const std::optional<Paper> paper = paperByName(name.toUpper());
        QVERIFY(paper);
        if (QStandardPaths::findExecutable(QStringLiteral("paperconf")).isEmpty())
            QSKIP("the system has no paper table (libpaper-utils)");
        QProcess tool;
        // paperconf prints the named paper's width and height in points, separated by a space.
        tool.start(QStringLiteral("paperconf"), {QStringLiteral("-p"), name, QStringLiteral("-s")});
        QVERIFY(tool.waitForFinished());
        const QStringList size = QString::fromUtf8(tool.readAllStandardOutput()).split(u' ');
        QCOMPARE(size.size(), 2);
        // The widths and heights must agree to within 0.01 point; the message shows this table's
        // size next to the tool's.
        QVERIFY2(qAbs(paper->width - size[0].toDouble()) < 0.01 &&
                     qAbs(paper->height - size[1].toDouble()) < 0.01,
                 qPrintable(QStringLiteral("%1 x %2, not %3")
                                .arg(paper->width)
                                .arg(paper->height)
                                .arg(size.join(u'x'))));
    }

    // A name the table lacks is said, with the size that stands in for it; a name that
    // is found says nothing.
    void anUnknownNameIsSaid_data()
    {
        QTest::addColumn<QString>("papersize");
        QTest::addColumn<QString>("paperFile");
        QTest::addColumn<QString>("note");
        QTest::newRow("PAPERSIZE") << "napkin"
                                   << "letter\n"
                                   << "PAPERSIZE names \"napkin\", a paper size the system's "
                                      "paper table does not have; the pages go on Letter instead";
        QTest::newRow("paper file") << ""
                                    << "napkin\n"
                                    << "the paper file names \"napkin\", a paper size the "
                                       "system's paper table does not have; the pages go on A4 "
                                       "instead";
        // PAPERSIZE's "a5" is found, so nothing is said, and the file's unknown name is never
        // reached.
        QTest::newRow("known") << "a5"
                               << "napkin\n"
                               << "";
    }
    void anUnknownNameIsSaid()
    {
        QFETCH(QString, papersize);
        QFETCH(QString, paperFile);
        QFETCH(QString, note);
        QString said;
        // Through the pointer, choosePaper fills in the note; for a name that is found, the note
        // stays empty.
        QVERIFY(choosePaper(PaperSettings{{}, papersize, paperFile, {}, {}, {}}, &said));
        QCOMPARE(said, note);
    }

    // Paper at least as large as the design takes the pages as they are; smaller paper
    // takes them scaled into its printable area, proportions kept, and says so.
    void smallPaperScalesThePage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("scale");
        QTest::newRow("A4") << "a4" << 1.0;
        QTest::newRow("Letter") << "letter" << 1.0;
        QTest::newRow("Legal") << "legal" << 1.0;
        // A smaller paper's expected scale is its width over 595 points: for A5, 419.528 / 595 ≈
        // 0.705.
        QTest::newRow("A5") << "a5" << 419.528 / 595;
        QTest::newRow("B5") << "b5" << 498.898 / 595;
        QTest::newRow("Executive") << "executive" << 522.0 / 595;
    }
    void smallPaperScalesThePage()
    {
        QFETCH(QString, name);
        QFETCH(double, scale);
        const std::optional<Paper> paper = paperByName(name);
        QVERIFY(paper);
        const QSizeF size(paper->width, paper->height);
        const PageFit fit = fitToPaper(size);
        QVERIFY2(qAbs(fit.scale - scale) < 0.001, qPrintable(QString::number(fit.scale)));
        // The scaled design must fit the paper, with 0.01 point allowed for rounding.
        QVERIFY(kDesignWidth * fit.scale <= size.width() + 0.01);
        QVERIFY(kDesignHeight * fit.scale <= size.height() + 0.01);
        // A note is expected only when the page is shrunk; paper that takes the design as it is
        // gives an empty string.
        QCOMPARE(fitNote(paper->name, size),
                 scale < 1 ? QStringLiteral("scaled to fit ") + paperLabel(paper->name)
                           : QString());
        // A printer's margins: the design goes inside them.
        const PageFit inside = fitToPaper(size, QRectF(QPointF(12, 18), size - QSizeF(24, 36)));
        if (scale < 1) {
            // A shrunk page is placed at the top-left corner of the printable area.
            QCOMPARE(inside.offset, QPointF(12, 18));
            QVERIFY(kDesignWidth * inside.scale <= size.width() - 24 + 0.01);
        } else {
            QCOMPARE(inside.scale, 1.0); // as designed, margins or not
        }
    }

    // printOutcome takes whether landscape was chosen, the paper's name and its size; when both
    // landscape and a small paper apply, it gives both sentences, joined by one newline.
    void theDialogsOutcomeSaysLandscapeAndScale()
    {
        QCOMPARE(printOutcome(false, QStringLiteral("A4"), QSizeF(595, 842)), QString());
        QCOMPARE(printOutcome(true, QStringLiteral("A4"), QSizeF(595, 842)),
                 QStringLiteral("The pages are designed upright: they print portrait, although "
                                "landscape was chosen."));
        QCOMPARE(printOutcome(false, QStringLiteral("A5"), QSizeF(420, 595)),
                 QStringLiteral("The pages are scaled to fit A5, a paper smaller than they are "
                                "designed for."));
        QCOMPARE(printOutcome(true, QStringLiteral("A5"), QSizeF(420, 595)).count(u'\n'), 1);
    }

    // An option that names no known paper is refused outright, rather than passed over as
    // PAPERSIZE is, so the valid "a4" in PAPERSIZE never comes into play.
    void anOptionNamingNoPaperIsRefused()
    {
        QVERIFY(!choosePaper(
            PaperSettings{QStringLiteral("napkin"), QStringLiteral("a4"), {}, {}, {}, {}}));
    }
};

// The tests need no windowing system, so they run under a GUI-less application.
QTEST_GUILESS_MAIN(TestPaperChoice)
#include "tst_paperchoice.moc"
