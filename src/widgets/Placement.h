// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QLatin1String>
#include <QLayout>
#include <QMainWindow>
#include <QRect>
#include <QWidget>

namespace quillory {

// Puts a control at its designed rectangle, in points from the top-left corner of its
// window's client area, under its designer name (its objectName, which tests and
// assistive tools find it by). In a right-to-left layout the design is mirrored, as Qt's
// layouts mirror theirs, so that headings stay over their columns. Returns the control,
// so that a window's layout reads as a short table of place(...) lines.
template <typename Control> Control *place(Control *control, const char *name, const QRect &rect)
{
    control->setObjectName(QLatin1String(name));
    QRect placed = rect;
    if (const QWidget *parent = control->parentWidget();
        parent && parent->layoutDirection() == Qt::RightToLeft)
        placed.moveLeft(parent->width() - rect.x() - rect.width());
    control->setGeometry(placed);
    return control;
}

// Gives window its client area of the designed size (named name, unless that is null)
// and keeps the window exactly that size, plus its menu bar when it has one. Returns the
// client area, the parent of the window's controls.
inline QWidget *placeClient(QMainWindow *window, const char *name, const QSize &size)
{
    auto *client = new QWidget(window);
    if (name)
        client->setObjectName(QLatin1String(name));
    client->setFixedSize(size);
    window->setCentralWidget(client);
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    return client;
}

} // namespace quillory
