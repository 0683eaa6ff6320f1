/*
 * Serves a source's rows as list entries, holding only the rows at hand at first; when a count is
 * pending it registers for it, and reach() asks for it early. Once the count comes, the remaining
 * rows are inserted.
 */
#include "RowSourceModel.h"

RowSourceModel::Line RowSourceModel::column(int column)
{
    return [column](GridRowSource &rows, int row) { return rows.cell(row, column); };
}

RowSourceModel::RowSourceModel(std::shared_ptr<GridRowSource> rows, Line line, QObject *parent)
    : QAbstractListModel(parent), m_rows(std::move(rows)), m_line(std::move(line)), m_held(m_rows->rowsAtHand())
{
    if (m_rows->countPending())
        m_rows->whenCounted(this, [this] { holdEveryRow(); });
}

void RowSourceModel::reach(int row)
{
    if (row >= m_held && m_rows->countPending())
        m_rows->rowCount(); // which holds the rows it counts
}

QVariant RowSourceModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_held)
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_line(*m_rows, index.row());
    if (role == Qt::UserRole)
        return m_rows->rowValue(index.row());
    if (role == Qt::SizeHintRole && m_entrySize.isValid())
        return m_entrySize;
    return {};
}

void RowSourceModel::holdEveryRow()
{
    const int count = m_rows->rowsAtHand();
    if (count <= m_held)
        return;
    // A second call, or a count no larger than what is held, inserts nothing; with 20 held and 500
    // counted, rows 20 to 499 are inserted.
    beginInsertRows({}, m_held, count - 1);
    m_held = count;
    endInsertRows();
}
