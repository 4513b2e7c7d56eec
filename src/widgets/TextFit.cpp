// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "widgets/TextFit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <functional>

namespace quillory {

namespace {

// The smallest the fitting goes, against the font it starts from.
constexpr qreal kSmallestScale = 0.5;
constexpr qreal kStep = 0.05;

// A button's text as drawn: "&&" is "&", a single '&' marks the shortcut and is not shown.
QString shownText(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size())
            ++i;
        out.append(text.at(i));
    }
    return out;
}

// The room a button of that kind gives its text.
int buttonRoom(const QAbstractButton &button, QStyle::SubElement contents)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = button.rect();
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    return button.style()->subElementRect(contents, &option, &button).width();
}

QFont scaled(const QFont &font, qreal scale)
{
    QFont out = font;
    if (font.pixelSize() > 0)
        out.setPixelSize(qMax(1, qRound(font.pixelSize() * scale)));
    else
        out.setPointSizeF(font.pointSizeF() * scale);
    return out;
}

// The largest scale, down to the smallest, at which fits says yes.
qreal largestScale(const std::function<bool(qreal)> &fits)
{
    qreal scale = 1;
    while (scale - kStep >= kSmallestScale - 1e-9 && !fits(scale))
        scale -= kStep;
    return scale;
}

} // namespace

bool textFits(const QWidget &control, const QFont &font)
{
    const QFontMetrics metrics(font);
    if (const auto *label = qobject_cast<const QLabel *>(&control)) {
        if (label->wordWrap() || label->text().isEmpty() || label->textFormat() == Qt::RichText)
            return true;
        const QRect room = label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        const QString text = label->buddy() ? shownText(label->text()) : label->text();
        // Lines broken by the text itself: the widest and all of them.
        const QSize needed = metrics.size(0, text);
        return needed.width() <= room.width() && needed.height() <= room.height();
    }
    // The width the text takes as drawn, rounded as a label draws it.
    const auto width = [&metrics](const QString &text) {
        return metrics.size(0, shownText(text)).width();
    };
    if (const auto *radio = qobject_cast<const QRadioButton *>(&control))
        return width(radio->text()) <= buttonRoom(*radio, QStyle::SE_RadioButtonContents);
    if (const auto *check = qobject_cast<const QCheckBox *>(&control))
        return width(check->text()) <= buttonRoom(*check, QStyle::SE_CheckBoxContents);
    if (const auto *push = qobject_cast<const QPushButton *>(&control))
        return push->text().isEmpty() ||
               width(push->text()) <= buttonRoom(*push, QStyle::SE_PushButtonContents);
    if (const auto *group = qobject_cast<const QGroupBox *>(&control)) {
        // The title sits inside the frame, a little in from either side.
        const int inset = group->style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, group);
        return width(group->title()) + 2 * inset <= group->width();
    }
    return true;
}

void fitTexts(QWidget *client)
{
    QList<QWidget *> shared, ownFont;
    for (QWidget *control : client->findChildren<QWidget *>()) {
        if (!qobject_cast<QLabel *>(control) && !qobject_cast<QAbstractButton *>(control) &&
            !qobject_cast<QGroupBox *>(control))
            continue;
        (control->testAttribute(Qt::WA_SetFont) ? ownFont : shared).append(control);
    }
    // The controls on the window's font, all at one size.
    const qreal scale = largestScale([&shared](qreal s) {
        for (const QWidget *control : std::as_const(shared)) {
            if (!textFits(*control, scaled(control->font(), s)))
                return false;
        }
        return true;
    });
    if (scale < 1) {
        for (QWidget *control : std::as_const(shared))
            control->setFont(scaled(control->font(), scale));
    }
    for (QWidget *control : std::as_const(ownFont)) {
        const QFont font = control->font();
        const qreal own =
            largestScale([control, &font](qreal s) { return textFits(*control, scaled(font, s)); });
        if (own < 1)
            control->setFont(scaled(font, own));
    }
}

} // namespace quillory
