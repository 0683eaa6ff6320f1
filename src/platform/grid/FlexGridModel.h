#pragma once

#include "FlexGrid.h"

#include <QItemSelectionModel>
#include <QPalette>
#include <QRect>

#include <map>
#include <vector>

class FlexGrid::Model : public QAbstractTableModel
{
public:
    explicit Model(FlexGrid *grid) : QAbstractTableModel(grid), m_grid(grid) {}

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_cells.size()) + sourceRows();
    }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_cols; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        const bool fixed = index.row() < m_grid->fixedRows();
        switch (role) {
        case Qt::DisplayRole: return cell(index.row(), index.column());
        case Qt::TextAlignmentRole:
            if (fixed) {
                const auto own = m_fixedAlign.find(index.column());
                if (own != m_fixedAlign.end())
                    return QVariant::fromValue(own->second);
            }
            return QVariant::fromValue(index.column() < int(m_align.size())
                                           ? m_align[size_t(index.column())]
                                           : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        case Qt::BackgroundRole: return fixed ? QVariant(m_grid->palette().brush(QPalette::Button)) : QVariant();
        default: return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        return index.row() < m_grid->fixedRows() ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    // Lazy mode keeps the rows before the source's (the fixed rows) and those added after
    // them in m_cells; the source's rows lie between: those at hand until it counts them.
    int sourceRows() const { return m_source ? m_sourceRows : 0; }
    // Where row r is kept in m_cells; -1 for a row of the source.
    int storedIndex(int r) const
    {
        if (!m_source || r < m_sourceAt)
            return r;
        const int n = sourceRows();
        return r < m_sourceAt + n ? -1 : r - n;
    }
    int sourceCol(int c) const { return c < int(m_sourceCols.size()) ? m_sourceCols[size_t(c)] : c; }

    QString cell(int r, int c) const
    {
        if (r < 0 || r >= rowCount() || c < 0)
            return QString();
        const int at = storedIndex(r);
        if (at < 0) {
            const auto written = m_written.find({r, c});
            return written != m_written.end() ? written->second : m_source->cell(r - m_sourceAt, sourceCol(c));
        }
        const QStringList &row = m_cells[size_t(at)];
        return c < row.size() ? row[c] : QString();
    }

    QVariant value(int r) const
    {
        if (r < 0 || r >= rowCount())
            return QVariant();
        const int at = storedIndex(r);
        return at < 0 ? m_source->rowValue(r - m_sourceAt) : m_data[size_t(at)];
    }

    void setCell(int r, int c, const QString &text)
    {
        if (r < 0 || r >= rowCount() || c < 0 || c >= m_cols)
            return;
        const int at = storedIndex(r);
        if (at < 0) {
            m_written[{r, c}] = text;
        } else {
            QStringList &row = m_cells[size_t(at)];
            while (row.size() <= c)
                row.append(QString());
            row[c] = text;
        }
        emit dataChanged(index(r, c), index(r, c));
    }

    void resizeRows(int n)
    {
        // Rows kept past those at hand are counted first (which adds them), not in the reset.
        if (m_source && n > m_sourceAt + m_sourceRows)
            takeEverySourceRow();
        beginResetModel();
        if (m_source)
            leaveLazyMode(n);
        m_cells.resize(size_t(qMax(0, n) - sourceRows()));
        m_data.resize(m_cells.size());
        endResetModel();
    }

    void resizeCols(int n)
    {
        beginResetModel();
        m_cols = qMax(0, n);
        m_align.resize(size_t(m_cols), Qt::AlignLeft | Qt::AlignVCenter);
        endResetModel();
    }

    void append(const std::vector<QStringList> &rows, const std::vector<QVariant> &data)
    {
        if (rows.empty())
            return;
        const int first = rowCount();
        beginInsertRows({}, first, first + int(rows.size()) - 1);
        for (size_t i = 0; i < rows.size(); ++i) {
            m_cells.push_back(rows[i]);
            m_data.push_back(i < data.size() ? data[i] : QVariant());
        }
        endInsertRows();
    }

    void setSource(std::shared_ptr<GridRowSource> source)
    {
        beginResetModel();
        const size_t fixed = size_t(qMax(0, m_grid->fixedRows()));
        if (m_cells.size() > fixed) {
            m_cells.resize(fixed);
            m_data.resize(fixed);
        }
        m_source = std::move(source);
        m_sourceAt = int(m_cells.size());
        m_sourceRows = m_source ? m_source->rowsAtHand() : 0;
        if (!m_grid->isVisible())
            m_sourceRows = qMin(m_sourceRows, kHiddenRows);
        m_written.clear();
        m_sourceCols.clear();
        endResetModel();
        if (m_source && m_source->countPending())
            m_source->whenCounted(this, [this, counted = m_source.get()] {
                if (m_source.get() == counted)
                    addSourceRows(false);
            });
    }

    // The view keeps a record of every row it holds, whose making costs more than counting
    // a million rows: a grid out of sight holds no more of its source's rows than a screen
    // needs until it is shown, or its rows are asked for.
    static constexpr int kHiddenRows = 4096;

    // Every row of the source in the model, counted now when the count is still to come.
    void takeEverySourceRow()
    {
        if (!m_source)
            return;
        if (m_source->countPending())
            m_source->rowCount(); // which adds the rows it counts
        addSourceRows(true);
    }

    // The source's rows below those the model holds: those a count added, or those a grid
    // out of sight left (`evenHidden`: taken all the same).
    void addSourceRows(bool evenHidden)
    {
        const int n = m_source->rowsAtHand();
        if (n <= m_sourceRows || (!evenHidden && !m_grid->isVisible()))
            return;
        // One reset, not an insert: the view takes an insert of a million rows section by
        // section, at many times the cost of the count, and a reset in one pass. The reset
        // forgets the current cell and the selection, which are put back (the scroll stays).
        FlexGrid &view = *m_grid;
        const int at = m_sourceAt + m_sourceRows;
        const int added = n - m_sourceRows;
        const auto moved = [&](int row, int col) { return index(row >= at ? row + added : row, col); };
        const QModelIndex current = view.currentIndex();
        // The selection's indexes do not outlive the reset: its cells are kept by number.
        std::vector<QRect> selected;
        for (const QItemSelectionRange &range : view.selectionModel()->selection())
            selected.emplace_back(QPoint(range.left(), range.top()), QPoint(range.right(), range.bottom()));
        beginResetModel();
        m_sourceRows = n;
        endResetModel();
        QItemSelection kept;
        for (const QRect &range : selected)
            kept.select(moved(range.top(), range.left()), moved(range.bottom(), range.right()));
        if (current.isValid())
            view.selectionModel()->setCurrentIndex(moved(current.row(), current.column()),
                                                   QItemSelectionModel::NoUpdate);
        if (!kept.isEmpty())
            view.selectionModel()->select(kept, QItemSelectionModel::ClearAndSelect);
    }

    // Keeps the first n rows as stored rows and lets the source go. Called inside a reset.
    void leaveLazyMode(int n)
    {
        const int keep = qBound(0, n - m_sourceAt, sourceRows());
        std::vector<QStringList> cells(m_cells.begin(), m_cells.begin() + m_sourceAt);
        std::vector<QVariant> data(m_data.begin(), m_data.begin() + m_sourceAt);
        for (int i = 0; i < keep; ++i) {
            QStringList row;
            for (int c = 0; c < m_cols; ++c)
                row << cell(m_sourceAt + i, c);
            cells.push_back(row);
            data.push_back(m_source->rowValue(i));
        }
        cells.insert(cells.end(), m_cells.begin() + m_sourceAt, m_cells.end());
        data.insert(data.end(), m_data.begin() + m_sourceAt, m_data.end());
        m_cells = std::move(cells);
        m_data = std::move(data);
        m_source.reset();
        m_sourceAt = 0;
        m_sourceRows = 0;
        m_written.clear();
        m_sourceCols.clear();
    }

    // Moves column `from` to `to` in every stored row and in the map of the source's columns.
    void moveColumn(int from, int to)
    {
        // A change of layout, not a reset: the view keeps its place and its row heights.
        emit layoutAboutToBeChanged();
        for (QStringList &row : m_cells) {
            while (row.size() < m_cols)
                row.append(QString());
            row.move(from, to);
        }
        if (m_source) {
            if (m_sourceCols.empty())
                for (int c = 0; c < m_cols; ++c)
                    m_sourceCols.push_back(c);
            const int moved = m_sourceCols[size_t(from)];
            m_sourceCols.erase(m_sourceCols.begin() + from);
            m_sourceCols.insert(m_sourceCols.begin() + to, moved);
            std::map<std::pair<int, int>, QString> written;
            for (const auto &[place, text] : m_written)
                written[{place.first, movedIndex(place.second, from, to)}] = text;
            m_written = std::move(written);
        }
        const Qt::Alignment align = m_align[size_t(from)];
        m_align.erase(m_align.begin() + from);
        m_align.insert(m_align.begin() + to, align);
        std::map<int, Qt::Alignment> fixedAlign;
        for (const auto &[c, a] : m_fixedAlign)
            fixedAlign[movedIndex(c, from, to)] = a;
        m_fixedAlign = std::move(fixedAlign);
        emit layoutChanged();
    }

    // Where column c stands after column `from` has moved to `to`.
    static int movedIndex(int c, int from, int to)
    {
        if (c == from)
            return to;
        if (from < to && c > from && c <= to)
            return c - 1;
        if (to < from && c >= to && c < from)
            return c + 1;
        return c;
    }

    std::vector<QStringList> m_cells;
    std::vector<QVariant> m_data;
    std::vector<Qt::Alignment> m_align;
    std::map<int, Qt::Alignment> m_fixedAlign;
    int m_cols = 2;

    std::shared_ptr<GridRowSource> m_source;
    int m_sourceAt = 0;
    int m_sourceRows = 0;                             // the source's rows the model holds
    std::map<std::pair<int, int>, QString> m_written; // cells written over the source's
    std::vector<int> m_sourceCols;                    // shown column -> the source's; empty: the same

private:
    FlexGrid *m_grid;
};
