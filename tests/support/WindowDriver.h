// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTest>

// Drives a real window as the teacher and assistive tools do: finds its controls by
// their names, clicks them, chooses rows of its lists and reads what is selected.
class WindowDriver
{
public:
    explicit WindowDriver(QWidget *window = nullptr) : driven(window) {}

    // The shown top-level windows of that name: at most one per window class.
    static QList<QWidget *> shownWindows(const QString &name)
    {
        QList<QWidget *> out;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible())
                out.append(w);
        return out;
    }

    // The control of that name in the driven window; a missing one ends the test run.
    template <class T = QWidget> T *get(const char *name) const
    {
        T *w = driven ? driven->findChild<T *>(QString::fromLatin1(name)) : nullptr;
        if (!w)
            qFatal("no control named %s", name);
        return w;
    }

    void click(const char *name) const
    {
        QTest::mouseClick(get<QAbstractButton>(name), Qt::LeftButton);
    }

    // The text of a field or a label.
    QString text(const char *name) const
    {
        if (auto *field = driven->findChild<QLineEdit *>(QString::fromLatin1(name)))
            return field->text();
        return get<QLabel>(name)->text();
    }

    // Clicks a row of a list as the teacher would.
    static void clickRow(QTableWidget *list, int row,
                         Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QRect rect = list->visualRect(list->model()->index(row, 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, rect.center());
    }

    // Clicks the empty space below a list's last row.
    static void clickBelowRows(QTableWidget *list)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          QPoint(20, list->viewport()->height() - 2));
    }

    // The selected row of a list, or -1.
    static int selectedRow(const QTableWidget *list)
    {
        const auto rows = list->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    }

    // The texts of one column of a list, top to bottom.
    static QStringList column(const QTableWidget *list, int column)
    {
        QStringList out;
        for (int r = 0; r < list->rowCount(); ++r)
            out << list->item(r, column)->text();
        return out;
    }

    QPointer<QWidget> driven;
};
