// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// The Help window through its real widgets, printing the help from either window, and
// spell-checking in its text area.
#include "FakeDialogs.h"
#include "FakePrintDialog.h"
#include "TempLibrary.h"

#include "app/App.h"
#include "app/Help.h"
#include "panel/Window1.h"
#include "printing/HelpPages.h"
#include "printing/HelpText.h"
#include "seams/MenuBars.h"
#include "widgets/SpellHighlighter.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

using quillory::RecordedCall;

namespace {

// The same shared action that every menu bar holds, found by its object name.
QAction *item(const QString &name)
{
    return quillory::MenuActions::instance().action(name);
}

QList<QWidget *> helpWindows()
{
    // Only visible windows named Help count, so a Help window that is closed but not yet deleted
    // is left out.
    QList<QWidget *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == u"Help" && w->isVisible())
            out.append(w);
    return out;
}

QTextEdit *textArea(QWidget *help)
{
    return help->findChild<QTextEdit *>(QStringLiteral("TextArea1"));
}

// The text of a job's blocks, without the breaks between lines.
QString printedWords(const quillory::Recording &rec)
{
    QStringList blocks;
    for (const RecordedCall &c : rec.calls)
        if (c.kind == RecordedCall::Kind::TextBlock)
            blocks.append(c.text);
    return blocks.join(u' ').simplified().remove(u' ');
}

QString words(const QString &text)
{
    // The same squeezing for source text, so it can be compared with printedWords.
    return text.simplified().remove(u' ');
}

// The spell-check underlines of a text area's first paragraph, as (start, length).
QList<QPair<int, int>> underlined(QTextEdit *edit)
{
    // Reads only the first paragraph's layout formats; for "The techer" that gives {4, 6}, where
    // "techer" starts at 4 and is 6 long.
    QList<QPair<int, int>> out;
    for (const QTextLayout::FormatRange &r : edit->document()->firstBlock().layout()->formats())
        if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
            out.append({r.start, r.length});
    return out;
}

} // namespace

class TestHelp : public QObject
{
    Q_OBJECT
public:
    // The fakes are owned by the App; the test keeps references to them so it can read and reset
    // what they recorded.
    TestHelp(App &app, FakeDialogs &dialogs, FakePrintDialog &printer)
        : m_app(app), m_dialogs(dialogs), m_printer(printer)
    {
    }

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void window();
    void editsLastAsLongAsTheWindow();
    void hiddenButtonShowsTheSelection();
    void f1ShowsHelp();
    void printFromControlPanel();
    void printEditedTextFromHelpWindow();
    void cancelClosesTheHelpWindow_data();
    void cancelClosesTheHelpWindow();
    void spellChecking();
    void noDictionaryNoUnderline();

private:
    void front(QWidget *w)
    {
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    // Returns null unless exactly one Help window is showing, so a second, duplicate window fails
    // the caller's checks.
    QWidget *openHelp()
    {
        item(QStringLiteral("HelpShow"))->trigger();
        const QList<QWidget *> open = helpWindows();
        return open.size() == 1 ? open.first() : nullptr;
    }

    App &m_app;
    FakeDialogs &m_dialogs;
    FakePrintDialog &m_printer;
};

// English is set as the default locale before start-up, since spellChecking expects the English
// dictionary; App starts once for all tests here.
void TestHelp::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_app.startUp();
    QVERIFY(m_app.controlPanel());
}

// Waits until the closed windows are really gone, then resets the fakes so jobs, answers and
// messages start from zero in the next test.
void TestHelp::cleanup()
{
    for (QWidget *w : helpWindows())
        w->close();
    QTRY_VERIFY(helpWindows().isEmpty());
    m_printer.jobs.clear();
    m_printer.cancelAnswers.clear();
    m_printer.opened = 0;
    m_dialogs.messages.clear();
}

void TestHelp::window()
{
    auto *help = qobject_cast<Help *>(openHelp());
    QVERIFY(help);
    QCOMPARE(help->windowTitle(), QStringLiteral("Quillory Help"));
    QCOMPARE(help->menuBar()->objectName(), QStringLiteral("MenuBar2"));
    QCOMPARE(help->centralWidget()->size(), QSize(350, 348));
    // Equal minimum and maximum sizes make the window fixed in size.
    QCOMPARE(help->minimumSize(), help->maximumSize()); // not resizable
    QVERIFY(!(help->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    QTextEdit *text = textArea(help);
    QVERIFY(text);
    // A 20-pixel margin on every side: 20 + 310 + 20 = 350 wide and 20 + 308 + 20 = 348 high, the
    // central widget's size.
    QCOMPARE(text->geometry(), QRect(20, 20, 310, 308));
    QVERIFY(!text->isReadOnly());
    QCOMPARE(text->accessibleName(), QStringLiteral("Quillory Help"));
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(text->palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(text->palette().color(QPalette::Base), QColor(Qt::white));
    // The built-in guide, shown as separate lines and paragraphs.
    QCOMPARE(text->toPlainText(), quillory::helpTextLines());
    // Each '\r' in the help text ends one paragraph, so the count of '\r' equals the document's
    // block count.
    QCOMPARE(text->document()->blockCount(), int(quillory::helpText().count(u'\r')));

    // The hidden button lies beyond the client area's right edge and takes no focus.
    auto *button = help->findChild<QPushButton *>(QStringLiteral("PushButton1"));
    QVERIFY(button);
    // x = 371 lies beyond the central widget's 350-pixel width, so the button sits outside the
    // client area.
    QCOMPARE(button->geometry(), QRect(371, 335, 13, 13));
    QVERIFY(!help->centralWidget()->rect().intersects(button->geometry()));
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);

    // Tab goes into the text, never to the button; Select All takes the whole guide.
    front(help);
    QCOMPARE(QApplication::focusWidget(), text);
    QTest::keyClick(text, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), text);
    // Undoes what the Tab key typed, so Select All then covers exactly the guide's length.
    text->undo();
    item(QStringLiteral("EditSelectAll"))->trigger();
    QCOMPARE(text->textCursor().selectedText().size(), quillory::helpTextLines().size());
    // The selection shows only while the text area has the focus.
    QVERIFY(text->palette().color(QPalette::Highlight) != QColor(Qt::white));
    text->clearFocus();
    // Without the focus, the highlight turns white on the white base, which hides the selection.
    QCOMPARE(text->palette().color(QPalette::Highlight), QColor(Qt::white));
    text->setFocus();
    QVERIFY(text->palette().color(QPalette::Highlight) != QColor(Qt::white));
}

void TestHelp::editsLastAsLongAsTheWindow()
{
    QPointer<QWidget> help = openHelp();
    QTextEdit *text = textArea(help);
    QTest::keyClicks(text, QStringLiteral("Note to self. "));
    QVERIFY(text->toPlainText().startsWith(QStringLiteral("Note to self. ")));
    // Asked again while open: the same window, edit and all.
    QCOMPARE(openHelp(), help.data());
    QVERIFY(textArea(help)->toPlainText().startsWith(QStringLiteral("Note to self. ")));

    help->close();
    QTRY_VERIFY(help.isNull());
    // A new window starts again from the built-in guide; edits last only as long as the window
    // that holds them.
    QCOMPARE(textArea(openHelp())->toPlainText(), quillory::helpTextLines());
}

void TestHelp::hiddenButtonShowsTheSelection()
{
    QWidget *help = openHelp();
    QTextEdit *text = textArea(help);
    auto *button = help->findChild<QPushButton *>(QStringLiteral("PushButton1"));
    // Selected backwards: the start is where the selection begins in the text.
    QTextCursor c = text->textCursor();
    // The anchor is at 21 and the cursor at 9, so the selection starts at 9 and is 21 − 9 = 12
    // long, whatever its direction.
    c.setPosition(21);
    c.setPosition(9, QTextCursor::KeepAnchor);
    text->setTextCursor(c);
    button->click();
    // Setting a position without KeepAnchor collapses the selection, which gives start 0 and
    // length 0.
    c.setPosition(0);
    text->setTextCursor(c);
    button->click();
    QCOMPARE(m_dialogs.messages, (QStringList{QStringLiteral("Start: 9 Length: 12"),
                                              QStringLiteral("Start: 0 Length: 0")}));
}

void TestHelp::f1ShowsHelp()
{
    Window1 *panel = m_app.controlPanel();
    front(panel);
    QVERIFY(helpWindows().isEmpty());
    QTest::keyClick(panel, Qt::Key_F1);
    QCOMPARE(helpWindows().size(), 1);
}

void TestHelp::printFromControlPanel()
{
    front(m_app.controlPanel());
    // Times taken before and after the command bracket the footer, so the test still passes if the
    // clock moves on during printing.
    const QDateTime before = QDateTime::currentDateTime();
    item(QStringLiteral("FilePrintHelp"))->trigger();
    const QDateTime after = QDateTime::currentDateTime();
    QCOMPARE(m_printer.jobs.size(), 1);
    const quillory::Recording &job = *m_printer.jobs.first();
    QVERIFY(job.ended);
    // The window came up for the printout and is gone.
    QTRY_VERIFY(helpWindows().isEmpty());
    QCOMPARE(printedWords(job), words(quillory::helpTextLines()));

    // One footer per page, numbered without gaps, all with the command's time and date.
    const QStringList when = {quillory::helpFooter(before), quillory::helpFooter(after)};
    // The second text on page 0 is the footer, and every later page must repeat it.
    const QString footer = job.texts(0).value(1).text;
    QVERIFY2(when.contains(footer), qPrintable(footer));
    QVERIFY(job.pageCount() >= 2);
    // Every page holds exactly two texts: "page N", numbered from 1 with no gaps, and then the
    // footer.
    for (int page = 0; page < job.pageCount(); ++page) {
        const QList<RecordedCall> texts = job.texts(page);
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts[0].text, QStringLiteral("page %1").arg(page + 1));
        QCOMPARE(texts[1].text, footer);
    }
}

void TestHelp::printEditedTextFromHelpWindow()
{
    QPointer<QWidget> help = openHelp();
    front(help);
    QTextEdit *text = textArea(help);
    item(QStringLiteral("EditSelectAll"))->trigger();
    // Typing over the full selection replaces the whole guide with the one sentence.
    QTest::keyClicks(text, QStringLiteral("Bring chalk."));
    // The Help window's own Print Help: its edited text, then the window closes.
    item(QStringLiteral("FilePrintHelp"))->trigger();
    QCOMPARE(m_printer.jobs.size(), 1);
    const quillory::Recording &job = *m_printer.jobs.first();
    QCOMPARE(job.pageCount(), 1);
    QCOMPARE(printedWords(job), QStringLiteral("Bringchalk."));
    QTRY_VERIFY(help.isNull());

    // An emptied text area prints one page holding only the footer.
    help = openHelp();
    front(help);
    textArea(help)->clear();
    item(QStringLiteral("FilePrintHelp"))->trigger();
    QCOMPARE(m_printer.jobs.size(), 2);
    const quillory::Recording &empty = *m_printer.jobs.last();
    QCOMPARE(empty.pageCount(), 1);
    QCOMPARE(empty.texts().size(), 2);
    QCOMPARE(empty.texts()[0].text, QStringLiteral("page 1"));
    QCOMPARE(printedWords(empty), QString());
    QTRY_VERIFY(help.isNull());
}

void TestHelp::cancelClosesTheHelpWindow_data()
{
    QTest::addColumn<bool>("helpOpen");
    QTest::newRow("from the Help window") << true;
    QTest::newRow("from the Control Panel") << false;
}

void TestHelp::cancelClosesTheHelpWindow()
{
    QFETCH(bool, helpOpen);
    QPointer<QWidget> help = helpOpen ? openHelp() : nullptr;
    front(helpOpen ? help.data() : m_app.controlPanel());
    // Queues one answer for the fake print dialog, which this test expects to cancel the print.
    m_printer.cancelAnswers = {true};
    item(QStringLiteral("FilePrintHelp"))->trigger();
    // The print dialog was opened once, yet no job was made and no message shown.
    QCOMPARE(m_printer.opened, 1);
    QVERIFY(m_printer.jobs.isEmpty());
    QVERIFY(m_dialogs.messages.isEmpty());
    QTRY_VERIFY(helpWindows().isEmpty());
    // In the Control Panel row, help is null from the start, so only the Help window row really
    // tests this.
    QTRY_VERIFY(help.isNull());
    QVERIFY(m_app.controlPanel()->isVisible());
}

void TestHelp::spellChecking()
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // Skipped, not failed, on a machine without an English dictionary in the standard folders.
    if (quillory::SpellHighlighter::dictionaryFor(english,
                                                  quillory::SpellHighlighter::standardFolders())
            .isEmpty())
        QSKIP("no English dictionary installed");

    QWidget *help = openHelp();
    QTextEdit *text = textArea(help);
    auto *spelling = help->findChild<quillory::SpellHighlighter *>();
    QVERIFY(spelling && spelling->hasDictionary());
    // The guide itself has no misspelled word, its own names included.
    for (QTextBlock b = text->document()->begin(); b.isValid(); b = b.next())
        for (const QTextLayout::FormatRange &r : b.layout()->formats())
            QVERIFY2(r.format.underlineStyle() != QTextCharFormat::SpellCheckUnderline,
                     qPrintable(b.text().mid(r.start, r.length)));

    // Typed words are checked as they come; capitals, paths and suffixes are not.
    front(help);
    item(QStringLiteral("EditSelectAll"))->trigger();
    QTest::keyClicks(text, QStringLiteral("The techer can't spel XYZW ~/.cnfg qwz.txt"));
    // In "The techer can't spel XYZW ~/.cnfg qwz.txt", "techer" starts at 4 and is 6 long, and
    // "spel" starts at 17 and is 4 long; the capitals, the path and the file name stay unmarked.
    QCOMPARE(underlined(text), (QList<QPair<int, int>>{{4, 6}, {17, 4}}));

    // The context menu of a misspelled word offers suggestions; one replaces the word.
    const QRect word = text->cursorRect(QTextCursor(text->document()->findBlockByNumber(0)));
    QTextCursor inTecher(text->document());
    // Position 6 lies inside "techer", which runs from 4 to 9.
    inTecher.setPosition(6);
    QMenu *menu = spelling->contextMenuAt(text->cursorRect(inTecher).center());
    QList<QAction *> offered;
    for (QAction *a : menu->actions())
        if (a->objectName() == u"Suggestion")
            offered.append(a);
    QVERIFY(!offered.isEmpty());
    QCOMPARE(menu->actions().first(), offered.first()); // suggestions come first
    QAction *teacher = nullptr;
    for (QAction *a : offered)
        if (a->text() == u"teacher")
            teacher = a;
    QVERIFY(teacher);
    teacher->trigger();
    QCOMPARE(text->toPlainText(), QStringLiteral("The teacher can't spel XYZW ~/.cnfg qwz.txt"));
    // "teacher" is one letter longer, so "spel" now starts at 18.
    QCOMPARE(underlined(text), (QList<QPair<int, int>>{{18, 4}}));
    // The test deletes each menu that contextMenuAt gave it.
    delete menu;

    // A correct word's menu has no suggestions.
    menu = spelling->contextMenuAt(word.center());
    for (QAction *a : menu->actions())
        QVERIFY(a->objectName() != u"Suggestion");
    delete menu;
}

void TestHelp::noDictionaryNoUnderline()
{
    // With only an empty folder to search, no dictionary is found even for English.
    QTemporaryDir empty;
    QVERIFY(quillory::SpellHighlighter::dictionaryFor(
                QLocale(QLocale::English, QLocale::UnitedStates), {empty.path()})
                .isEmpty());
    // A language with no dictionary here: the window opens as usual, with nothing
    // underlined and nothing said.
    const QLocale zulu(QLocale::Zulu, QLocale::SouthAfrica);
    if (!quillory::SpellHighlighter::dictionaryFor(zulu,
                                                   quillory::SpellHighlighter::standardFolders())
             .isEmpty())
        QSKIP("a Zulu dictionary is installed here");
    // Zulu is the default only while the window opens, then English is set again, so later tests
    // see the usual locale.
    QLocale::setDefault(zulu);
    QWidget *help = openHelp();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(help);
    QTextEdit *text = textArea(help);
    // The window opened with a highlighter that found no dictionary, so nothing typed gets
    // underlined.
    QVERIFY(!help->findChild<quillory::SpellHighlighter *>()->hasDictionary());
    text->selectAll();
    QTest::keyClicks(text, QStringLiteral("The techer"));
    QVERIFY(underlined(text).isEmpty());
    QVERIFY(m_dialogs.messages.isEmpty());
}

int main(int argc, char **argv)
{
    // The library is made before the App and lasts the whole run, since all tests here share one
    // start-up.
    TempLibrary lib;
    auto dialogs = std::make_unique<FakeDialogs>();
    auto printer = std::make_unique<FakePrintDialog>();
    // References are taken before ownership moves into the App, so the tests can still reach the
    // fakes.
    FakeDialogs &d = *dialogs;
    FakePrintDialog &p = *printer;
    App app(argc, argv, std::move(dialogs), std::move(printer));
    TestHelp test(app, d, p);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_help.moc"
