// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "seams/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace quillory {

void QtDialogs::message(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    // So that an address in it can be copied.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

bool QtDialogs::confirm(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

QString QtDialogs::openFile(QWidget *parent, const QString &title, const QString &folder)
{
    return QFileDialog::getOpenFileName(parent, title, folder);
}

void QtDialogs::beep()
{
    QApplication::beep();
}

std::unique_ptr<QMessageBox> QtDialogs::questionBox(QWidget *parent, const QString &title,
                                                    const QString &message,
                                                    const QString &explanation,
                                                    const QString &alternate)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, title, message,
                                             QMessageBox::Ok | QMessageBox::Cancel, parent);
    box->addButton(alternate, QMessageBox::ActionRole);
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Cancel);
    box->setInformativeText(explanation);
    // Texts may come from outside (a web server's answer): never rich text, never a link.
    // The informative text has a label of its own, which would otherwise guess the format
    // and open links.
    box->setTextFormat(Qt::PlainText);
    for (QLabel *label : box->findChildren<QLabel *>()) {
        label->setTextFormat(Qt::PlainText);
        label->setOpenExternalLinks(false);
    }
    // However long the explanation, the box and its buttons stay within the screen: what
    // does not fit is cut, with an ellipsis.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const int room = screen ? screen->availableGeometry().height() * 3 / 4 : 600;
    QString shown = explanation;
    while (box->sizeHint().height() > room && shown.size() > 1) {
        qsizetype keep = shown.size() * 3 / 4;
        if (keep > 0 && shown.at(keep - 1).isHighSurrogate())
            --keep;
        shown = shown.left(keep).trimmed() + QChar(0x2026);
        box->setInformativeText(shown);
    }
    return box;
}

DialogButton QtDialogs::ask(QWidget *parent, const QString &title, const QString &message,
                            const QString &explanation, const QString &alternate)
{
    const std::unique_ptr<QMessageBox> box =
        questionBox(parent, title, message, explanation, alternate);
    box->exec();
    QAbstractButton *clicked = box->clickedButton();
    if (clicked == box->button(QMessageBox::Ok))
        return DialogButton::Action;
    if (clicked && box->buttonRole(clicked) == QMessageBox::ActionRole)
        return DialogButton::Alternate;
    return DialogButton::Cancel;
}

} // namespace quillory
