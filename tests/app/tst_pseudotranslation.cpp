// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// The program under the pseudo-translation, in which every text is about 40 % longer,
// accented and wrapped in « and »: every window and every printed page. A text too wide
// for its control or running off its page is what a real translation would meet; a text
// shown without the markers is one that never went through the translation. The same test
// runs under each real catalogue (QUILLORY_TEST_CATALOGUE names its .qm): nothing clipped,
// nothing off its page, in any of the program's languages.
#include "FakeDialogs.h"
#include "FakePrintDialog.h"
#include "RecordingBrowser.h"
#include "RecordingSurface.h"
#include "WindowTexts.h"

#include "app/App.h"
#include "library/DefaultTest.h"
#include "printcore/GameCardLayout.h"
#include "printcore/Maker.h"
#include "printcore/PaperChoice.h"
#include "printing/CribPages.h"
#include "printing/CribShuffle.h"
#include "printing/GameCardPages.h"
#include "printing/HelpPages.h"
#include "printing/HelpText.h"
#include "printing/PainterSurface.h"
#include "printing/TextWidth.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLocale>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

using namespace quillory;

namespace {

const QChar kOpening = u'«';

// A text of the program's own that shows no marker: it escaped the translation. Texts
// without a letter (numbers, punctuation) are not looked at.
bool escaped(const QString &text)
{
    static const QRegularExpression letter(QStringLiteral("[A-Za-z]"));
    return !text.trimmed().isEmpty() && text.contains(letter) && !text.contains(kOpening);
}

// What a control shows that is the teacher's data or Qt's own, not the program's text: the
// running version, the numbers of the Play window's board, the standard buttons of a
// dialog (Qt's catalogue names them).
bool isDataOrQts(const QWidget *c)
{
    const QString name = c->objectName();
    if (name.startsWith(u"BoardCell") || name == u"Explanation")
        return true;
    if (const QWidget *window = c->window();
        (window->objectName() == u"AboutBox" && name == u"StaticText4") ||
        (window->objectName() == u"selfTest" && name == u"StaticText2"))
        return true;
    if (const auto *button = qobject_cast<const QAbstractButton *>(c)) {
        if (const auto *box = qobject_cast<const QDialogButtonBox *>(c->parentWidget()))
            return box->standardButton(const_cast<QAbstractButton *>(button)) !=
                   QDialogButtonBox::NoButton;
    }
    return false;
}

// Every text of window's that escaped the translation: its title, its controls' texts,
// tooltips and accessible names, its menus, and the guide it shows.
QStringList untranslated(QWidget *window)
{
    QStringList out;
    const auto look = [&out](const QString &where, const QString &text) {
        if (escaped(text))
            out.append(QStringLiteral("%1: \"%2\"").arg(where, text));
    };
    look(QStringLiteral("title"), window->windowTitle());
    for (const QWidget *c : window->findChildren<QWidget *>()) {
        if (!c->isVisibleTo(window) || isDataOrQts(c))
            continue;
        const QString name = c->objectName();
        look(name + QStringLiteral(" accessible name"), c->accessibleName());
        look(name + QStringLiteral(" tooltip"), c->toolTip());
        if (const auto *label = qobject_cast<const QLabel *>(c))
            look(name, label->text());
        else if (const auto *button = qobject_cast<const QAbstractButton *>(c))
            look(name, button->text());
        else if (const auto *group = qobject_cast<const QGroupBox *>(c))
            look(name, group->title());
        else if (const auto *text = qobject_cast<const QTextEdit *>(c))
            for (const QString &line : text->toPlainText().split(u'\n'))
                look(name, line);
    }
    // The menus' items are the program's shared actions, children of none of its windows.
    for (const QMenu *menu : window->findChildren<QMenu *>()) {
        look(menu->objectName(), menu->title());
        for (const QAction *action : menu->actions()) {
            if (!action->isSeparator())
                look(action->objectName(), action->text());
        }
    }
    return out;
}

// The texts of a recorded job that run off the designed page, and those of the program's
// own (not in data) that escaped the translation.
QStringList pageFaults(const Recording &job, const QStringList &data, bool marked)
{
    QStringList out;
    for (const RecordedCall &c : job.calls) {
        if (c.kind == RecordedCall::Kind::TextBlock) {
            if (c.x + c.width > kDesignWidth || c.y + c.height > kDesignHeight)
                out.append(QStringLiteral("page %1: a text block off the page").arg(c.page + 1));
            continue;
        }
        if (c.kind != RecordedCall::Kind::DrawText)
            continue;
        QFont font(c.font.isEmpty() ? PainterSurface::defaultFontFamily() : c.font);
        font.setPointSizeF(c.size);
        font.setBold(c.bold);
        const qreal width = textWidthInPoints(font, c.text);
        const qreal extent = c.width > 0 ? qMin(width, qreal(c.width)) : width;
        if (c.x + extent > kDesignWidth || c.y > kDesignHeight)
            out.append(QStringLiteral("page %1: \"%2\" runs off it (%3 points from %4)")
                           .arg(c.page + 1)
                           .arg(c.text)
                           .arg(extent)
                           .arg(c.x));
        if (marked && !data.contains(c.text) && escaped(c.text))
            out.append(QStringLiteral("page %1: \"%2\" untranslated").arg(c.page + 1).arg(c.text));
    }
    return out;
}

} // namespace

class TestPseudoTranslation : public QObject
{
    Q_OBJECT
public:
    // marked: the catalogue is the pseudo-translation, whose markers show what escaped it.
    TestPseudoTranslation(App &app, bool marked) : m_windows(app), m_marked(marked) {}

private Q_SLOTS:
    void initTestCase() { m_windows.start(); }

    void everyWindowIsTranslatedAndWhole_data() { addWindowRows(); }
    void everyWindowIsTranslatedAndWhole()
    {
        QFETCH(QString, window);
        QWidget *shownWindow = m_windows.open(window);
        QVERIFY(shownWindow);
        const QStringList cut = clippedTexts(shownWindow);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        if (m_marked) {
            const QStringList english = untranslated(shownWindow);
            QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral("; "))));
        }
        m_windows.close(shownWindow);
    }

    void everyPageIsTranslatedAndOnIt_data()
    {
        QTest::addColumn<QString>("page");
        for (const char *page : {"Teacher's Crib", "Student's Crib", "Game Cards", "guide"})
            QTest::newRow(page) << QString::fromLatin1(page);
    }
    void everyPageIsTranslatedAndOnIt()
    {
        QFETCH(QString, page);
        // The teacher's own texts and the maker's name and address print as they are, and so
        // do the letters over the games' columns: they are the cards' design, which the card
        // writer's own font is cut for.
        QStringList data{makerLine(), QStringLiteral("___")};
        for (const char16_t letter : cardlayout::kLetters)
            data << QString(QChar(letter));
        for (const QAPair &pair : DefaultTest())
            data << pair.question << pair.answer;
        const QString footer = helpFooter(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
        data << footer;
        Rng rng(35);
        const CribTable table = cribShuffle(DefaultTest(), rng);
        QTextDocument guide;
        guide.setPlainText(helpTextLines());
        Recording job;
        {
            RecordingSurface surface(job);
            if (page == u"Teacher's Crib")
                drawTeacherCrib(surface, table, kDefaultTestName, 1234567);
            else if (page == u"Student's Crib")
                drawStudentCrib(surface, table, kDefaultTestName, 1234567, 1);
            else if (page == u"Game Cards")
                drawGameCards(surface, 2, rng);
            else
                drawHelpPages(surface, guide, footer);
        }
        QVERIFY(!job.texts().isEmpty());
        const QStringList faults = pageFaults(job, data, m_marked);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

private:
    WindowOpener m_windows;
    bool m_marked;
};

int main(int argc, char **argv)
{
    App app(argc, argv, std::make_unique<FakeDialogs>(), std::make_unique<FakePrintDialog>(),
            std::make_unique<RecordingBrowser>());
    const QString chosen = qEnvironmentVariable("QUILLORY_TEST_CATALOGUE");
    const QString catalogue = chosen.isEmpty() ? QStringLiteral(QUILLORY_PSEUDO_QM) : chosen;
    QTranslator translation;
    if (!translation.load(catalogue)) {
        std::fprintf(stderr, "no catalogue at %s\n", qPrintable(catalogue));
        return 1;
    }
    QCoreApplication::installTranslator(&translation);
    // A right-to-left language mirrors the windows, as the program's start does.
    if (QLocale(translation.language()).textDirection() == Qt::RightToLeft)
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    TestPseudoTranslation test(app, chosen.isEmpty());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pseudotranslation.moc"
