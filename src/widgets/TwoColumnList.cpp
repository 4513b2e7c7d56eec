// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "widgets/TwoColumnList.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace {

// The lists are read, never edited in place.
QTableWidgetItem *readOnlyItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

} // namespace

TwoColumnList::TwoColumnList(double firstColumnShare, QWidget *parent,
                             ClickBelowRows clickBelowRows, ShareOf shareOf)
    : QTableWidget(0, 2, parent), m_firstColumnShare(firstColumnShare),
      m_clickBelowRows(clickBelowRows), m_shareOf(shareOf)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    sizeRows();
    horizontalHeader()->setStretchLastSection(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
    // Tab leaves the list instead of walking its cells.
    setTabKeyNavigation(false);
}

void TwoColumnList::sizeRows()
{
    // Rows as tight as a list box's, so that the small lists show several at once.
    verticalHeader()->setMinimumSectionSize(fontMetrics().height() + 2);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}

int TwoColumnList::selectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void TwoColumnList::appendRow(const QString &first, const QString &second,
                              Qt::Alignment firstAlignment)
{
    const int row = rowCount();
    insertRow(row);
    QTableWidgetItem *a = readOnlyItem(first);
    a->setTextAlignment(firstAlignment);
    setItem(row, 0, a);
    setItem(row, 1, readOnlyItem(second));
}

QString TwoColumnList::cell(int row, int column) const
{
    const QTableWidgetItem *it = item(row, column);
    return it ? it->text() : QString();
}

void TwoColumnList::setCell(int row, int column, const QString &text)
{
    if (QTableWidgetItem *it = item(row, column))
        it->setText(text);
    else
        setItem(row, column, readOnlyItem(text));
}

quillory::TestIndex TwoColumnList::entries() const
{
    quillory::TestIndex out;
    for (int r = 0; r < rowCount(); ++r)
        out.append({cell(r, 0), cell(r, 1)});
    return out;
}

void TwoColumnList::setEntries(const quillory::TestIndex &entries)
{
    selectionModel()->clear();
    setRowCount(0);
    for (const quillory::TestIndexEntry &e : entries)
        appendRow(e.flag, e.name, Qt::AlignCenter);
    selectionModel()->clear();
}

QModelIndex TwoColumnList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const int rows = rowCount();
    if (rows == 0)
        return QTableWidget::moveCursor(action, modifiers);
    const int column = currentIndex().isValid() ? currentIndex().column() : 1;
    const auto row = [this, column](int r) { return model()->index(r, column); };
    // Home and End go to the first and the last row, as in any list, not along the row.
    if (action == MoveHome)
        return row(0);
    if (action == MoveEnd)
        return row(rows - 1);
    // With no row selected a key moves from above the first row, so that no row is
    // chosen on the way: down and up land on the first row, a page down on the last one
    // in view.
    if (selectedRow() < 0) {
        switch (action) {
        case MoveDown:
        case MoveNext:
        case MoveUp:
        case MovePrevious:
        case MovePageUp: {
            // Focus alone makes the first row current without choosing it; a move to where
            // the cursor already is would then choose nothing.
            const QModelIndex first = row(0);
            if (first.row() == currentIndex().row())
                selectionModel()->select(first, QItemSelectionModel::ClearAndSelect |
                                                    QItemSelectionModel::Rows);
            return first;
        }
        case MovePageDown: {
            const int last = rowAt(viewport()->height() - 1);
            return row(last < 0 ? rows - 1 : last);
        }
        default:
            break;
        }
    }
    return QTableWidget::moveCursor(action, modifiers);
}

QItemSelectionModel::SelectionFlags TwoColumnList::selectionCommand(const QModelIndex &index,
                                                                    const QEvent *event) const
{
    const auto command = QTableWidget::selectionCommand(index, event);
    if (m_clickBelowRows == ClickBelowRows::ClearsSelection)
        return command;
    // A Ctrl-click or Ctrl-Space on the selected row, or a click beside the rows, would
    // leave no row selected; the list keeps its row instead.
    if (event && selectedRow() >= 0 &&
        ((command & QItemSelectionModel::Deselect) || !index.isValid()))
        return QItemSelectionModel::NoUpdate;
    return command;
}

void TwoColumnList::mousePressEvent(QMouseEvent *event)
{
    if (m_clickBelowRows == ClickBelowRows::ClearsSelection &&
        !indexAt(event->position().toPoint()).isValid()) {
        setFocus(Qt::MouseFocusReason);
        selectionModel()->clear();
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void TwoColumnList::resizeEvent(QResizeEvent *event)
{
    QTableWidget::resizeEvent(event);
    const int basis = m_shareOf == ShareOf::List ? width() : viewport()->width();
    setColumnWidth(0, int(basis * m_firstColumnShare));
}

void TwoColumnList::changeEvent(QEvent *event)
{
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        sizeRows();
}
