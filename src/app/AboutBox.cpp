// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "app/AboutBox.h"

#include "printcore/Maker.h"
#include "quillory/Addresses.h"
#include "quillory/Version.h"
#include "seams/Browser.h"
#include "seams/Dialogs.h"
#include "widgets/ControlMaker.h"
#include "widgets/Placement.h"
#include "widgets/TextFit.h"

#include <QLabel>
#include <QPushButton>

using quillory::place;

namespace {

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
    setWindowTitle(tr("About..."));
    // A close box only: one fixed size, nothing to minimise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    QWidget *client = quillory::placeClient(this, "AboutBoxClient", QSize(259, 258));

    // The labels have fonts of their own; the buttons are bold.
    const quillory::ControlMaker make(client);
    const quillory::ControlMaker bold(client, quillory::ControlMaker::Weight::Bold);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;

    StaticText1 =
        place(make.label(tr("Quillory"), Qt::AlignCenter), "StaticText1", {26, 20, 205, 45});
    StaticText1->setFont(arial(30, true));
    StaticText3 = place(make.label(tr("Version:"), left), "StaticText3", {68, 60, 56, 20});
    StaticText3->setFont(arial(12, true));
    StaticText4 = place(make.label("1.1.0 Intel", right), "StaticText4", {129, 60, 59, 20});
    StaticText4->setFont(arial(12, true));
    // The credits name the team and the teachers who tried the program, not persons.
    //: The credits, five centred lines in a small box; %1 is the maker's name.
    StaticText2 = place(make.label(tr("Developed by\n%1 Team\n\nSr. Beta Tester\nPilot teachers")
                                       .arg(quillory::kMakerShortName),
                                   Qt::AlignCenter),
                        "StaticText2", {77, 86, 104, 87});
    PushButton1 = place(bold.button(tr("Email Author")), "PushButton1", {69, 180, 120, 21});
    PushButton2 = place(bold.button(tr("Visit Web Site")), "PushButton2", {69, 217, 120, 21});
    connect(PushButton1, &QPushButton::clicked, this, &AboutBox::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &AboutBox::PushButton2_Action);

    // Opening: the running version in place of the designed one.
    quillory::showRunningVersion(StaticText4);
    // The texts keep their fonts, a little smaller where a large one would cut one.
    quillory::fitTexts(client);
}

void AboutBox::PushButton1_Action()
{
    quillory::openOrShowAddress(m_browser, m_dialogs, this,
                                QUrl(QStringLiteral("mailto:") + quillory::kAuthorMail));
}

void AboutBox::PushButton2_Action()
{
    quillory::openOrShowAddress(m_browser, m_dialogs, this, QUrl(quillory::kMakerWebSite));
}
