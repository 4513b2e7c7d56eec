// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "seams/Dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <algorithm>

namespace quillory {

namespace {

// About what a window manager draws around a dialog, and then some.
constexpr int kTitleAndBorders = 60;

} // namespace

void QtDialogs::message(QWidget *parent, const QString &text)
{
    // The application's display name is the title.
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, parent);
    // Plain text, so any markup in the text shows as typed.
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
    // Cancel is both the default and the escape button, so neither Enter nor Esc confirms.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

QString QtDialogs::openFile(QWidget *parent, const QString &title, const QString &folder)
{
    // Empty on Cancel.
    return QFileDialog::getOpenFileName(parent, title, folder);
}

QString QtDialogs::saveFile(QWidget *parent, const QString &title, const QString &path)
{
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The first filter is the one selected at first. The default suffix is added only to a name
    // without one: "scores" becomes "scores.txt", "scores.csv" stays as it is.
    dialog.setNameFilters({QCoreApplication::translate("Dialogs", "Text files (*.txt)"),
                           QCoreApplication::translate("Dialogs", "CSV files (*.csv)")});
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    // A path with a folder and a name opens in that folder with the name filled in.
    dialog.selectFile(path);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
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
    // The alternate button is the only one with ActionRole, which ask() relies on to tell it
    // apart.
    box->addButton(alternate, QMessageBox::ActionRole);
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Cancel);
    // Texts may come from outside (a web server's answer): never rich text, never a link.
    box->setTextFormat(Qt::PlainText);
    // Covers every label the box has built so far, not only the message.
    for (QLabel *label : box->findChildren<QLabel *>()) {
        label->setTextFormat(Qt::PlainText);
        label->setOpenExternalLinks(false);
    }
    // The explanation, below the message in smaller text, in a box of its own: however
    // long it is, the box scrolls and the dialog and its buttons stay on the screen.
    auto *details = new QPlainTextEdit(explanation, box.get());
    details->setObjectName(QStringLiteral("Explanation"));
    details->setAccessibleName(QCoreApplication::translate("Desktop", "Explanation"));
    details->setReadOnly(true);
    details->setFrameShape(QFrame::NoFrame);
    // The window's background and no viewport fill make the edit read as dialog text, not as a
    // field.
    details->setBackgroundRole(QPalette::Window);
    details->viewport()->setAutoFillBackground(false);
    QFont smaller = details->font();
    // Nine tenths of the dialog's font: 10 points become 9.
    smaller.setPointSizeF(smaller.pointSizeF() * 0.9);
    details->setFont(smaller);
    const QFontMetrics metrics(smaller);
    // At least 48 average characters wide: with a 7-pixel average, 336 pixels.
    const int width = std::max(details->sizeHint().width(), metrics.averageCharWidth() * 48);
    // The explanation's height wrapped to the width less 8, in a rectangle too tall ever to clip;
    // TextWrapAnywhere breaks a long word with no spaces. The document's margin is added at top
    // and bottom, plus 4.
    const int needed = metrics
                           .boundingRect(QRect(0, 0, width - 8, 1 << 20),
                                         Qt::TextWordWrap | Qt::TextWrapAnywhere, explanation)
                           .height() +
                       2 * int(details->document()->documentMargin()) + 4;
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // 600 pixels when no screen is known.
    const int available = screen ? screen->availableGeometry().height() : 600;
    // Room for the message, the buttons and the window manager's title bar.
    const int room = std::max(metrics.lineSpacing() * 3,
                              available - box->sizeHint().height() - kTitleAndBorders);
    // A short explanation gets exactly its height; a longer one is cut to the room and scrolls.
    details->setFixedSize(width, std::min(needed, room));
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout()))
        grid->addWidget(details, 1, 2);
    return box;
}

DialogButton QtDialogs::ask(QWidget *parent, const QString &title, const QString &message,
                            const QString &explanation, const QString &alternate)
{
    const std::unique_ptr<QMessageBox> box =
        questionBox(parent, title, message, explanation, alternate);
    box->exec();
    QAbstractButton *clicked = box->clickedButton();
    // Escape clicks Cancel, so only OK gives Action.
    if (clicked == box->button(QMessageBox::Ok))
        return DialogButton::Action;
    if (clicked && box->buttonRole(clicked) == QMessageBox::ActionRole)
        return DialogButton::Alternate;
    // Cancel, or no button recorded as clicked.
    return DialogButton::Cancel;
}

} // namespace quillory
