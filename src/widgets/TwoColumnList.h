// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// TwoColumnList: the two-column list of tests (Tests) and of questions (TestLB).
#pragma once

#include "library/TestIndex.h"

#include <QTableWidget>

// A two-column list without heading rows, one row selectable at a time. Column 0 takes
// firstColumnShare of the width. What a click below the rows does is the list's one
// option: it clears the selection, or the list keeps its row (then only the program
// clears the selection, and a Ctrl-click on the selected row keeps it too).
class TwoColumnList final : public QTableWidget
{
    Q_OBJECT
public:
    enum class ClickBelowRows { KeepsSelection, ClearsSelection };
    // What the share of column 0 is taken of: the whole list, or the rows' visible width.
    enum class ShareOf { List, Rows };

    TwoColumnList(double firstColumnShare, QWidget *parent = nullptr,
                  ClickBelowRows clickBelowRows = ClickBelowRows::KeepsSelection,
                  ShareOf shareOf = ShareOf::List);

    // The selected row, or -1.
    int selectedRow() const;
    void appendRow(const QString &first, const QString &second,
                   Qt::Alignment firstAlignment = Qt::AlignLeft | Qt::AlignVCenter);
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString &text);

    // The rows as a test index: the flag in column 0, the name in column 1.
    quillory::TestIndex entries() const;
    // Shows entries, flags centred, with no row selected and no selection signal fired
    // for a row on the way.
    void setEntries(const quillory::TestIndex &entries);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void sizeRows();

    double m_firstColumnShare;
    ClickBelowRows m_clickBelowRows;
    ShareOf m_shareOf;
};
