#pragma once

#include <QTableWidget>

// A two-column list without heading rows, one row selectable at a time, whose selection,
// once made, the user cannot take away again (only the program clears it). Column 0
// takes firstColumnShare of the width.
class TwoColumnList final : public QTableWidget
{
    Q_OBJECT
public:
    TwoColumnList(double firstColumnShare, QWidget *parent = nullptr);

    // The selected row, or -1.
    int selectedRow() const;
    void appendRow(const QString &first, const QString &second,
                   Qt::Alignment firstAlignment = Qt::AlignLeft | Qt::AlignVCenter);
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString &text);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;
    void resizeEvent(QResizeEvent *event) override;

private:
    double m_firstColumnShare;
};
