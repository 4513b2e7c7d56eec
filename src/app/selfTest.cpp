// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "app/selfTest.h"

#include "widgets/ControlMaker.h"
#include "widgets/Placement.h"
#include "widgets/TextFit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using quillory::place;

selfTest::selfTest(std::function<void()> checkForUpdates, QWidget *parent)
    : QMainWindow(parent), m_checkForUpdates(std::move(checkForUpdates))
{
    setObjectName(QStringLiteral("selfTest"));
    setWindowTitle(tr("Self Test"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    QWidget *client = quillory::placeClient(this, "selfTestClient", QSize(212, 102));

    // "Version:" and the button are bold, the version itself is not.
    const quillory::ControlMaker make(client);
    const quillory::ControlMaker bold(client, quillory::ControlMaker::Weight::Bold);
    StaticText1 = place(bold.label(tr("Version:")), "StaticText1", {38, 20, 67, 20});
    StaticText2 = place(make.label("1.1.0 Intel", Qt::AlignRight | Qt::AlignVCenter), "StaticText2",
                        {110, 20, 65, 20});
    PushButton1 = place(bold.button(tr("Check for Updates")), "PushButton1", {28, 61, 157, 21});
    PushButton1->setDefault(true);
    PushButton1->setFocus();
    connect(PushButton1, &QPushButton::clicked, this, &selfTest::PushButton1_Action);

    // Opening: the running version in place of the designed one.
    quillory::showRunningVersion(StaticText2);
    // The texts keep their fonts, a little smaller where a large one would cut one.
    quillory::fitTexts(client);
}

void selfTest::PushButton1_Action()
{
    // The Update window opens, and this window closes as the check starts.
    if (m_checkForUpdates)
        m_checkForUpdates();
    close();
}

void selfTest::keyPressEvent(QKeyEvent *event)
{
    // Return presses the default button wherever the focus is.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        PushButton1->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}
