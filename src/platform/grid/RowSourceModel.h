#pragma once

#include "GridRowSource.h"

#include <QAbstractListModel>
#include <QSize>

#include <functional>
#include <memory>

// The rows of a source as the entries of a list, read as the list shows them: each entry
// the text `line` makes of its row, with the row's own value (its record's ID) as its
// Qt::UserRole. A count the source left for later is not waited for: the entries at hand
// come first, and the others follow the count, inserted rather than reset, so that what
// the list shows chosen or typed stays.
class RowSourceModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using Line = std::function<QString(GridRowSource &rows, int row)>;
    // An entry of the source's column `column`, as its cell shows it.
    static Line column(int column);

    RowSourceModel(std::shared_ptr<GridRowSource> rows, Line line, QObject *parent);

    const std::shared_ptr<GridRowSource> &rows() const { return m_rows; }
    // The size every entry takes (Qt::SizeHintRole): a list that lays its entries out
    // alike measures none of the rows far down.
    void setEntrySize(QSize size) { m_entrySize = size; }
    // The entry `row`, counted now when it lies past those at hand.
    void reach(int row);

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_held; }
    QVariant data(const QModelIndex &index, int role) const override;

private:
    void holdEveryRow();

    std::shared_ptr<GridRowSource> m_rows;
    Line m_line;
    int m_held; // the rows the list holds
    QSize m_entrySize;
};
