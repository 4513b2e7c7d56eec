// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "playwindow/PlayClaimDialog.h"

#include "games/ClaimCheck.h"
#include "widgets/ScreenFit.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace quillory {

namespace {

// Room for every number of a card, written out with separators, and then some.
constexpr int kMaxTyped = 200;

// The direction a line reads in: its own, whatever the window's, so that
// "1: not called yet" keeps its number before its colon in a right-to-left layout too.
Qt::LayoutDirection ownDirection(const QString &line)
{
    return line.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

// Draws each line of the list in its own direction.
class OwnDirectionLines final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->direction = ownDirection(option->text);
    }
};

} // namespace

PlayClaimDialog::PlayClaimDialog(const QList<int> &calledSoFar, QWidget *parent)
    : QDialog(parent), m_called(calledSoFar)
{
    setObjectName(QStringLiteral("ClaimDialog"));
    setWindowTitle(tr("Check a claim"));
    // Read from the back of the room too.
    QFont large = font();
    large.setPointSizeF(large.pointSizeF() * 1.5);
    setFont(large);

    auto *prompt =
        new QLabel(tr("&Numbers the student marked (separated by spaces or commas):"), this);
    prompt->setWordWrap(true);
    ClaimNumbers = new QLineEdit(this);
    ClaimNumbers->setObjectName(QStringLiteral("ClaimNumbers"));
    ClaimNumbers->setAccessibleName(tr("Numbers the student marked"));
    ClaimNumbers->setMaxLength(kMaxTyped);
    prompt->setBuddy(ClaimNumbers);

    ClaimResults = new QListWidget(this);
    ClaimResults->setObjectName(QStringLiteral("ClaimResults"));
    ClaimResults->setAccessibleName(tr("Each number checked"));
    ClaimResults->setSelectionMode(QAbstractItemView::NoSelection);
    ClaimResults->setItemDelegate(new OwnDirectionLines(ClaimResults));

    ClaimSummary = new QLabel(this);
    ClaimSummary->setObjectName(QStringLiteral("ClaimSummary"));
    ClaimSummary->setTextFormat(Qt::PlainText);
    ClaimSummary->setWordWrap(true);
    QFont bold = large;
    bold.setBold(true);
    ClaimSummary->setFont(bold);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("ClaimClose"));
    buttons->button(QDialogButtonBox::Close)->setAccessibleName(tr("Close"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(ClaimNumbers);
    layout->addWidget(ClaimResults, 1);
    layout->addWidget(ClaimSummary);
    layout->addWidget(buttons);
    // As designed where the screen has room, and all of it on the screen.
    resize(QSize(560, 480).boundedTo(availableArea(*this).size().shrunkBy(frameMargins(*this))));
    keepOnScreenWhenShown(this);

    connect(ClaimNumbers, &QLineEdit::textChanged, this, &PlayClaimDialog::check);
    check();
}

void PlayClaimDialog::check()
{
    const ClaimCheck result = checkClaim(ClaimNumbers->text(), m_called);
    ClaimResults->clear();
    for (const ClaimEntry &entry : result.entries) {
        auto *item = new QListWidgetItem(entry.text(), ClaimResults);
        // What needs the teacher's eye stands out in more than colour.
        if (entry.kind != ClaimEntry::Kind::Called) {
            QFont font = ClaimResults->font();
            font.setBold(true);
            item->setFont(font);
        }
    }
    ClaimSummary->setText(result.summary);
    ClaimSummary->setLayoutDirection(ownDirection(result.summary));
    ClaimResults->setAccessibleDescription(result.summary);
}

} // namespace quillory
