// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "app/Help.h"

#include "printing/HelpPages.h"
#include "printing/HelpText.h"
#include "printing/PrintDialog.h"
#include "seams/Dialogs.h"
#include "widgets/Placement.h"
#include "widgets/PlainPaste.h"
#include "widgets/SpellHighlighter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QLayout>
#include <QPushButton>
#include <QTextEdit>

using quillory::place;

namespace {

// A text area that hides its selection while another control has the focus.
class HelpTextArea final : public quillory::PlainPaste<QTextEdit>
{
public:
    using PlainPaste::PlainPaste;

    // Sets black text on a white base in every colour group, then derives m_hidden, whose Active
    // and Inactive selection colours match that base, so a selection drawn with it looks like
    // ordinary text.
    void setColours()
    {
        QPalette p = palette();
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            p.setColor(group, QPalette::Text, Qt::black);
            p.setColor(group, QPalette::Base, Qt::white);
        }
        m_shown = p;
        m_hidden = p;
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            m_hidden.setColor(group, QPalette::Highlight, Qt::white);
            m_hidden.setColor(group, QPalette::HighlightedText, Qt::black);
        }
        // Picks the palette by the current focus, so a call made before the area has the focus
        // starts with the selection hidden.
        setPalette(hasFocus() ? m_shown : m_hidden);
    }

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        setPalette(m_shown);
        QTextEdit::focusInEvent(event);
    }
    // The hidden palette is set before the base handler runs, and the base handler runs for every
    // reason, popup included.
    void focusOutEvent(QFocusEvent *event) override
    {
        // A context menu keeps the selection in view: it acts on it.
        if (event->reason() != Qt::PopupFocusReason)
            setPalette(m_hidden);
        QTextEdit::focusOutEvent(event);
    }

private:
    // Normal selection colours, used while the area has the focus.
    QPalette m_shown;
    // Same as m_shown except for the selection colours in the Active and Inactive groups.
    QPalette m_hidden;
};

} // namespace

Help::Help(quillory::Dialogs &dialogs, std::function<void()> printHelp, QWidget *parent)
    : QMainWindow(parent), m_dialogs(dialogs), m_printHelp(std::move(printHelp))
{
    setObjectName(QStringLiteral("Help"));
    setWindowTitle(tr("Quillory Help"));
    // A close box only: neither resizable, nor minimisable, nor maximisable.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    // The 350 by 348 client and the text area at 20,20 sized 310 by 308 leave a 20-pixel margin on
    // each side: 350 - (20 + 310) = 20 and 348 - (20 + 308) = 20.
    QWidget *client = quillory::placeClient(this, "HelpClient", QSize(350, 348));

    auto *text = new HelpTextArea(client);
    TextArea1 = place(text, "TextArea1", QRect(20, 20, 310, 308));
    TextArea1->setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    TextArea1->setAccessibleName(tr("Quillory Help"));
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextArea1->setLineWrapMode(QTextEdit::WidgetWidth);
    // Rich text is refused, so whatever is inserted arrives as plain text and matches the plain
    // help text set next.
    TextArea1->setAcceptRichText(false);
    TextArea1->setPlainText(quillory::helpTextLines());
    // Must follow the setup above, since it builds its palettes from the palette the area has at
    // this moment.
    text->setColours();
    m_spelling = new quillory::SpellHighlighter(TextArea1);
    m_spelling->addWords({QStringLiteral("Quillory"), QStringLiteral("Moodle")});

    // Lies beyond the client area's right edge, so it is never seen; it takes no focus,
    // so no Tab press lands on it.
    PushButton1 = place(new QPushButton(client), "PushButton1", QRect(371, 335, 13, 13));
    PushButton1->setFocusPolicy(Qt::NoFocus);
    connect(PushButton1, &QPushButton::clicked, this, &Help::PushButton1_Action);

    layout()->activate();
    TextArea1->setFocus();
}

Help::~Help() = default;

bool Help::menuCommand(const QString &itemName)
{
    // Any other item name returns false without acting.
    if (itemName != u"FilePrintHelp")
        return false;
    // The command counts as handled even when no print procedure was given.
    if (m_printHelp)
        m_printHelp();
    return true;
}

// Reports the selection as a start offset and a length in characters; selecting from 5 to 12 shows
// "Start: 5 Length: 7", and with no selection the length is 0.
void Help::PushButton1_Action()
{
    const QTextCursor c = TextArea1->textCursor();
    m_dialogs.message(this, tr("Start: %1 Length: %2")
                                .arg(c.selectionStart())
                                .arg(c.selectionEnd() - c.selectionStart()));
}

namespace quillory {

void PrintHelp(PrintDialog &dialog, const QPointer<QWidget> &help,
               const std::function<Help *()> &openHelp)
{
    // The moment the command was chosen, on every page.
    const QString footer = helpFooter(QDateTime::currentDateTime());
    dialog.setJobTitle(QCoreApplication::translate("Help", "Quillory Help"));
    // An empty surface skips the printing; the window is still closed below.
    if (std::unique_ptr<PrintSurface> surface = dialog.open()) {
        // The window is opened or fetched only once the dialog has given a surface.
        Help *window = openHelp();
        drawHelpPages(*surface, *window->textArea()->document(), footer);
    }
    // The guarded pointer is null once the window is gone, so the close is skipped then.
    if (help)
        help->close();
}

} // namespace quillory
