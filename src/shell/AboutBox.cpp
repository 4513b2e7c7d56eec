/*
 * Builds a fixed-size About window from labels and two buttons placed at set pixel rectangles on a
 * 259 by 258 client area. It then replaces the designed version text with the running version and
 * widens that label when the text needs more room. The two buttons hand a mail address and the
 * maker's web site to openOrShowAddress, together with the Browser and Dialogs that the window
 * holds by reference, so both must outlive it.
 */
#include "shell/AboutBox.h"

#include "platform/Browser.h"
#include "platform/Dialogs.h"
#include "printing/Maker.h"
#include "quillory/Addresses.h"
#include "quillory/Version.h"
#include "widgets/Placement.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

using quillory::place;

namespace {

// Sized in pixels rather than points, so the text matches the fixed pixel rectangles it is placed
// in.
QFont arial(int pixels, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

AboutBox::AboutBox(quillory::Browser &browser, quillory::Dialogs &dialogs, QWidget *parent)
    : QMainWindow(parent), m_browser(browser), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About..."));
    // A close box only: one fixed size, nothing to minimise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    QWidget *client = quillory::placeClient(this, "AboutBoxClient", QSize(259, 258));

    const auto label = [client](const QString &text, const char *name, const QRect &rect,
                                Qt::Alignment align) {
        auto *l = place(new QLabel(text, client), name, rect);
        // Plain text format, so a value containing markup is shown literally and never rendered.
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(align);
        return l;
    };
    const auto button = [client](const QString &text, const char *name, const QRect &rect) {
        auto *b = place(new QPushButton(text, client), name, rect);
        QFont bold = b->font();
        bold.setBold(true);
        b->setFont(bold);
        // No button becomes the default one just by taking focus.
        b->setAutoDefault(false);
        return b;
    };
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;

    StaticText1 =
        label(QStringLiteral("Quillory"), "StaticText1", QRect(26, 20, 205, 45), Qt::AlignCenter);
    StaticText1->setFont(arial(30, true));
    StaticText3 = label(QStringLiteral("Version:"), "StaticText3", QRect(68, 60, 56, 20), left);
    StaticText3->setFont(arial(12, true));
    StaticText4 =
        label(QStringLiteral("1.1.0 Intel"), "StaticText4", QRect(129, 60, 59, 20), right);
    StaticText4->setFont(arial(12, true));
    // The credits name the team and the teachers who tried the program, not persons.
    StaticText2 = label(QStringLiteral("Developed by\n") + quillory::kMakerShortName +
                            QStringLiteral(" Team\n\nSr. Beta Tester\nPilot teachers"),
                        "StaticText2", QRect(77, 86, 104, 87), Qt::AlignCenter);
    PushButton1 = button(QStringLiteral("Email Author"), "PushButton1", QRect(69, 180, 120, 21));
    PushButton2 = button(QStringLiteral("Visit Web Site"), "PushButton2", QRect(69, 217, 120, 21));
    connect(PushButton1, &QPushButton::clicked, this, &AboutBox::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &AboutBox::PushButton2_Action);

    // Opening: the running version in place of the designed one. It may be longer than
    // the designed "1.1.0 Intel": the label then grows to the right, so none of it is cut.
    StaticText4->setText(quillory::longVersionText());
    // The extra 2 pixels leave slack at the label's edge.
    const int needed = StaticText4->fontMetrics().horizontalAdvance(StaticText4->text()) + 2;
    // Example: a text 90 pixels wide needs 92, which is more than 59, so the label widens to
    // min(92, 259 - 129 = 130) = 92. The label never grows past the client's right edge.
    if (needed > StaticText4->width())
        StaticText4->resize(std::min(needed, client->width() - StaticText4->x()),
                            StaticText4->height());
}

void AboutBox::PushButton1_Action()
{
    // The mailto: scheme turns the author's address into a URL that opens a new mail.
    quillory::openOrShowAddress(m_browser, m_dialogs, this,
                                QUrl(QStringLiteral("mailto:") + quillory::kAuthorMail));
}

void AboutBox::PushButton2_Action()
{
    quillory::openOrShowAddress(m_browser, m_dialogs, this, QUrl(quillory::kMakerWebSite));
}
