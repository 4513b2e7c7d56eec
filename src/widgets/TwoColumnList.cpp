#include "widgets/TwoColumnList.h"

#include <QHeaderView>

TwoColumnList::TwoColumnList(double firstColumnShare, QWidget *parent)
    : QTableWidget(0, 2, parent), m_firstColumnShare(firstColumnShare)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Rows as tight as a list box's, so that the small lists show several at once.
    verticalHeader()->setMinimumSectionSize(fontMetrics().height() + 2);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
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
    auto *a = new QTableWidgetItem(first);
    a->setTextAlignment(firstAlignment);
    setItem(row, 0, a);
    setItem(row, 1, new QTableWidgetItem(second));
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
        setItem(row, column, new QTableWidgetItem(text));
}

QItemSelectionModel::SelectionFlags TwoColumnList::selectionCommand(const QModelIndex &index,
                                                                    const QEvent *event) const
{
    const auto command = QTableWidget::selectionCommand(index, event);
    // A Ctrl-click or Ctrl-Space on the selected row, or a click beside the rows, would
    // leave no row selected; the list keeps its row instead.
    if (event && selectedRow() >= 0 &&
        ((command & QItemSelectionModel::Deselect) || !index.isValid()))
        return QItemSelectionModel::NoUpdate;
    return command;
}

void TwoColumnList::resizeEvent(QResizeEvent *event)
{
    QTableWidget::resizeEvent(event);
    setColumnWidth(0, int(width() * m_firstColumnShare));
}
