// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// Pasting into every text field and area of the windows, whatever the clipboard holds:
// nothing at all, data without a format (as an X clipboard that nobody owns), a picture,
// or text longer than the field takes.
#include "FakeDialogs.h"
#include "FakePrintDialog.h"
#include "TempLibrary.h"

#include "app/Help.h"
#include "library/PairText.h"
#include "maintenance/Maintenance.h"
#include "panel/Window1.h"
#include "seams/MenuBars.h"
#include "settings/prefModule.h"

#include <QAction>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QtTest>
#include <memory>

namespace {

enum class Clipboard { Cleared, NoFormat, Picture, Text };
enum class Way { Keys, EditMenu, ContextMenu };

void fill(Clipboard kind, const QString &text)
{
    // Each kind replaces whatever the clipboard held before, so every row starts from a known
    // clipboard regardless of what the previous row left there.
    QClipboard *clipboard = QGuiApplication::clipboard();
    switch (kind) {
    case Clipboard::Cleared:
        clipboard->clear();
        break;
    case Clipboard::NoFormat:
        // A QMimeData with no formats at all; the clipboard takes ownership of it, so it is not
        // deleted here.
        clipboard->setMimeData(new QMimeData);
        break;
    case Clipboard::Picture: {
        // The picture's size and colour do not matter; the case only needs image data with no text
        // format.
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        clipboard->setImage(picture);
        break;
    }
    case Clipboard::Text:
        clipboard->setText(text);
        break;
    }
}

// The field helpers accept only the three text widget classes; anything else reaches the QTextEdit
// branch.
QString textOf(QWidget *field)
{
    if (auto *line = qobject_cast<QLineEdit *>(field))
        return line->text();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(field))
        return plain->toPlainText();
    return qobject_cast<QTextEdit *>(field)->toPlainText();
}

void empty(QWidget *field)
{
    if (auto *line = qobject_cast<QLineEdit *>(field))
        line->clear();
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(field))
        plain->clear();
    else
        qobject_cast<QTextEdit *>(field)->clear();
}

QMenu *contextMenu(QWidget *field)
{
    if (auto *line = qobject_cast<QLineEdit *>(field))
        return line->createStandardContextMenu();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(field))
        return plain->createStandardContextMenu();
    return qobject_cast<QTextEdit *>(field)->createStandardContextMenu();
}

bool readOnly(QWidget *field)
{
    if (auto *line = qobject_cast<QLineEdit *>(field))
        return line->isReadOnly();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(field))
        return plain->isReadOnly();
    return qobject_cast<QTextEdit *>(field)->isReadOnly();
}

// Only the Keys route sends its event straight to the field; EditMenu triggers a shared action
// that is given no field, so the caller must make the field the focus widget first.
void paste(QWidget *field, Way way)
{
    switch (way) {
    case Way::Keys:
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        break;
    case Way::EditMenu:
        quillory::MenuActions::instance().action(QStringLiteral("EditPaste"))->trigger();
        break;
    case Way::ContextMenu: {
        // createStandardContextMenu hands the new menu to the caller, and the unique_ptr deletes
        // it when this case ends.
        std::unique_ptr<QMenu> menu(contextMenu(field));
        // A greyed item cannot be chosen (trigger() does nothing then).
        for (QAction *item : menu->actions())
            if (QString(item->text()).remove(u'&').startsWith(u"Paste"))
                item->trigger();
        break;
    }
    }
}

} // namespace

class TestPaste : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void everyField_data();
    void everyField();

private:
    std::unique_ptr<TempLibrary> m_lib;
    FakeDialogs m_dialogs;
    FakePrintDialog m_printer;
    std::unique_ptr<Window1> m_panel;
    std::unique_ptr<Maintenance> m_maintenance;
    std::unique_ptr<Help> m_help;
};

void TestPaste::initTestCase()
{
    m_lib = std::make_unique<TempLibrary>();
    // The library must exist before preferences are loaded and the windows are built, since all
    // three are created after it.
    m_lib->make(QByteArrayLiteral("Yes,Inventions\n"));
    prefModule::loadPrefs();
    m_panel = std::make_unique<Window1>(m_dialogs, m_printer);
    m_panel->setMenuBar(quillory::makeMenuBar1(m_panel.get()));
    // The callback does nothing because this test never follows what it reports.
    m_maintenance = std::make_unique<Maintenance>(m_dialogs, [](const quillory::TestIndex &) {});
    m_maintenance->setMenuBar(quillory::makeMenuBar1(m_maintenance.get()));
    m_help = std::make_unique<Help>(m_dialogs, [] {});
    m_help->setMenuBar(quillory::makeMenuBar2(m_help.get()));
    // Every window is shown and exposed once here, so each row only has to activate the window it
    // needs.
    for (QWidget *w :
         {static_cast<QWidget *>(m_panel.get()), static_cast<QWidget *>(m_maintenance.get()),
          static_cast<QWidget *>(m_help.get())}) {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
}

void TestPaste::cleanupTestCase()
{
    // Windows are destroyed in the reverse order of their creation; the temporary library stays
    // until the test object itself goes.
    m_help.reset();
    m_maintenance.reset();
    m_panel.reset();
}

void TestPaste::everyField_data()
{
    QTest::addColumn<Clipboard>("clipboard");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Way>("way");

    const QString longText =
        QStringLiteral("Which river flows through Cairo on its way to the sea?");
    const struct
    {
        const char *name;
        Clipboard kind;
        QString text;
    } clipboards[] = {{"cleared", Clipboard::Cleared, {}},
                      {"no format", Clipboard::NoFormat, {}},
                      {"picture", Clipboard::Picture, {}},
                      {"short text", Clipboard::Text, QStringLiteral("Nile")},
                      {"long text", Clipboard::Text, longText}};
    const struct
    {
        const char *name;
        Way way;
    } ways[] = {
        {"Ctrl+V", Way::Keys}, {"Edit menu", Way::EditMenu}, {"context menu", Way::ContextMenu}};
    // 5 clipboard kinds times 3 ways give 15 rows, named like "long text, Ctrl+V".
    for (const auto &c : clipboards)
        for (const auto &w : ways)
            QTest::addRow("%s, %s", c.name, w.name) << c.kind << c.text << w.way;
}

void TestPaste::everyField()
{
    QFETCH(Clipboard, clipboard);
    QFETCH(QString, text);
    QFETCH(Way, way);

    const struct
    {
        QWidget *window;
        const char *name;
        int limit; // -1: none
    } fields[] = {{m_panel.get(), "TestSelected", -1},
                  {m_panel.get(), "ClassSize", -1},
                  {m_panel.get(), "CardSize", -1},
                  {m_maintenance.get(), "TestName", quillory::kMaxTestName},
                  {m_maintenance.get(), "QField", quillory::kMaxPairText},
                  {m_maintenance.get(), "AField", quillory::kMaxPairText},
                  {m_help.get(), "TextArea1", -1}};
    for (const auto &f : fields) {
        // Fields are looked up by object name, so renaming a widget makes this row fail with that
        // name instead of skipping it.
        auto *field = f.window->findChild<QWidget *>(QLatin1String(f.name));
        QVERIFY2(field, f.name);
        // A greyed field takes no paste: the mode of the cribs has it off.
        if (!field->isEnabled())
            continue;
        // The window must be active and the field focused before pasting, otherwise the Edit menu
        // action and the key click could reach some other widget.
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window));
        field->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), field);
        // Editable fields start empty so the expected value is just what was pasted; read-only
        // fields keep their content and are compared against it.
        if (!readOnly(field))
            empty(field);
        const QString before = textOf(field);
        fill(clipboard, text);

        paste(field, way);

        // A paste must not close or hide the window.
        QVERIFY2(f.window->isVisible(), f.name);
        // For the cleared, no format and picture rows the text is empty, so an editable field must
        // stay empty. For the long text (54 characters), a field with a limit of 20 would have to
        // hold its first 20 characters, and a field with no limit the whole sentence.
        const QString expected = readOnly(field) ? before : f.limit < 0 ? text : text.left(f.limit);
        QVERIFY2(
            textOf(field) == expected,
            qPrintable(QStringLiteral("%1: \"%2\"").arg(QLatin1String(f.name), textOf(field))));
    }
}

QTEST_MAIN(TestPaste)
#include "tst_paste.moc"
