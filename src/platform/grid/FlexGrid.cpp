#include "FlexGrid.h"

#include "platform/forms/Twips.h"

#include <QHeaderView>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStyledItemDelegate>

#include <map>

class FlexGrid::Model : public QAbstractTableModel
{
public:
    explicit Model(FlexGrid *grid) : QAbstractTableModel(grid), m_grid(grid) {}

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_cells.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_cols; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        const bool fixed = index.row() < m_grid->fixedRows();
        switch (role) {
        case Qt::DisplayRole: return cell(index.row(), index.column());
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(index.column() < int(m_align.size()) ? m_align[size_t(index.column())]
                                                                            : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        case Qt::BackgroundRole:
            return fixed ? QVariant(m_grid->palette().brush(QPalette::Button)) : QVariant();
        default: return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        return index.row() < m_grid->fixedRows() ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    QString cell(int r, int c) const
    {
        if (r < 0 || r >= int(m_cells.size()) || c < 0)
            return QString();
        const QStringList &row = m_cells[size_t(r)];
        return c < row.size() ? row[c] : QString();
    }

    void setCell(int r, int c, const QString &text)
    {
        if (r < 0 || r >= int(m_cells.size()) || c < 0 || c >= m_cols)
            return;
        QStringList &row = m_cells[size_t(r)];
        while (row.size() <= c)
            row.append(QString());
        row[c] = text;
        emit dataChanged(index(r, c), index(r, c));
    }

    void resizeRows(int n)
    {
        beginResetModel();
        m_cells.resize(size_t(qMax(0, n)));
        m_data.resize(size_t(qMax(0, n)));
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
        const int first = int(m_cells.size());
        beginInsertRows({}, first, first + int(rows.size()) - 1);
        for (size_t i = 0; i < rows.size(); ++i) {
            m_cells.push_back(rows[i]);
            m_data.push_back(i < data.size() ? data[i] : QVariant());
        }
        endInsertRows();
    }

    std::vector<QStringList> m_cells;
    std::vector<QVariant> m_data;
    std::vector<Qt::Alignment> m_align;
    int m_cols = 2;

private:
    FlexGrid *m_grid;
};

FlexGrid::FlexGrid(QWidget *parent) : QTableView(parent), m_model(new Model(this))
{
    setModel(m_model);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    m_model->resizeCols(2);
    m_model->resizeRows(1);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex &index) {
        m_row = index.row();
        m_col = index.column();
        emit Click();
    });
}

int FlexGrid::rows() const { return m_model->rowCount(); }

void FlexGrid::setRows(int rows)
{
    m_model->resizeRows(rows);
    m_row = qMin(m_row, qMax(0, rows - 1));
}

int FlexGrid::cols() const { return m_model->columnCount(); }

void FlexGrid::setCols(int cols) { m_model->resizeCols(cols); }

void FlexGrid::setFixedRows(int rows) { m_fixedRows = rows; }

void FlexGrid::setRow(int row)
{
    if (row >= 0 && row < rows())
        m_row = row;
}

void FlexGrid::setCol(int col)
{
    if (col >= 0 && col < cols())
        m_col = col;
}

QString FlexGrid::textMatrix(int row, int col) const { return m_model->cell(row, col); }

void FlexGrid::setTextMatrix(int row, int col, const QString &text) { m_model->setCell(row, col, text); }

void FlexGrid::setColWidthTwips(int col, int twips) { setColumnWidth(col, Twips::toPx(twips)); }

void FlexGrid::setRowHeightTwips(int row, int twips) { setRowHeight(row, Twips::toPx(twips)); }

void FlexGrid::setColAlignment(int col, Qt::Alignment alignment)
{
    if (col >= 0 && col < int(m_model->m_align.size()))
        m_model->m_align[size_t(col)] = alignment;
    viewport()->update();
}

void FlexGrid::addItem(const QString &tabText, const QVariant &rowData)
{
    m_model->append({tabText.split(u'\t')}, {rowData});
}

void FlexGrid::addRows(const std::vector<QStringList> &rows, const std::vector<QVariant> &values)
{
    m_model->append(rows, values);
}

void FlexGrid::resetHeadings(const QStringList &headings, const QList<int> &widthsTwips,
                             const QList<Qt::Alignment> &alignments, int headingHeightTwips)
{
    const int n = int(headings.size());
    setRows(1);
    setCols(n);
    for (int c = 0; c < n; ++c) {
        setColWidthTwips(c, widthsTwips.value(c));
        setColAlignment(c, alignments.value(c, Qt::AlignLeft | Qt::AlignVCenter));
        setTextMatrix(0, c, headings[c]);
    }
    setRowHeightTwips(0, headingHeightTwips);
    setRow(0);
    setCol(n - 1);
}

QVariant FlexGrid::rowData(int row) const
{
    return row >= 0 && row < int(m_model->m_data.size()) ? m_model->m_data[size_t(row)] : QVariant();
}

// Draws each cell as usual, then the cell's picture centred over it.
class FlexGrid::PictureDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        const auto it = pictures.find({index.row(), index.column()});
        if (it == pictures.end())
            return;
        QRect place(QPoint(), it->second.deviceIndependentSize().toSize());
        place.moveCenter(option.rect.center());
        painter->drawPixmap(place, it->second);
    }

    std::map<std::pair<int, int>, QPixmap> pictures;
};

void FlexGrid::setCellPicture(int row, int col, const QPixmap &picture)
{
    if (!m_pictures) {
        if (picture.isNull())
            return;
        m_pictures = new PictureDelegate(this);
        setItemDelegate(m_pictures);
    }
    if (picture.isNull())
        m_pictures->pictures.erase({row, col});
    else
        m_pictures->pictures[{row, col}] = picture;
    viewport()->update();
}

QPixmap FlexGrid::cellPicture(int row, int col) const
{
    if (!m_pictures)
        return QPixmap();
    const auto it = m_pictures->pictures.find({row, col});
    return it == m_pictures->pictures.end() ? QPixmap() : it->second;
}

int FlexGrid::topRow() const { return qMax(0, rowAt(0)); }

void FlexGrid::setTopRow(int row)
{
    if (row >= 0 && row < rows())
        scrollTo(m_model->index(row, 0), QAbstractItemView::PositionAtTop);
}

bool FlexGrid::rowIsVisible(int row) const
{
    if (row < 0 || row >= rows())
        return false;
    const QRect r = visualRect(m_model->index(row, 0));
    return r.isValid() && r.top() >= 0 && r.bottom() <= viewport()->height();
}
