#include "FlexGrid.h"

#include "platform/forms/Twips.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>

#include <map>
#include <set>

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

// The strip above the scrolled rows that shows the fixed rows. It stands where the table's
// column header would, so it scrolls sideways with the columns and takes their widths; the
// grid paints the cells, and the mouse on them goes on to the grid's cells.
class FlexGrid::FixedRowsStrip : public QHeaderView
{
public:
    explicit FixedRowsStrip(FlexGrid *grid) : QHeaderView(Qt::Horizontal, grid), m_grid(grid)
    {
        setSectionsClickable(false);
        setHighlightSections(false);
        setFocusPolicy(Qt::NoFocus);
    }

    QSize sizeHint() const override { return QSize(QHeaderView::sizeHint().width(), m_grid->fixedRowsHeight()); }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(viewport());
        painter.fillRect(event->rect(), m_grid->palette().brush(QPalette::Base));
        m_grid->paintFixedRows(&painter, this);
    }
    void mousePressEvent(QMouseEvent *event) override { forward(event); }
    void mouseReleaseEvent(QMouseEvent *event) override { forward(event); }
    void mouseMoveEvent(QMouseEvent *event) override { forward(event); }
    void mouseDoubleClickEvent(QMouseEvent *event) override { forward(event); }
    // The wheel scrolls the rows, wherever over the grid it turns.
    void wheelEvent(QWheelEvent *event) override { QCoreApplication::sendEvent(m_grid->viewport(), event); }

private:
    void forward(QMouseEvent *event)
    {
        QWidget *cells = m_grid->viewport();
        const QPointF at = cells->mapFrom(m_grid, viewport()->mapTo(m_grid, event->position().toPoint()));
        QMouseEvent moved(event->type(), at, event->globalPosition(), event->button(), event->buttons(),
                          event->modifiers(), event->pointingDevice());
        QCoreApplication::sendEvent(cells, &moved);
        event->setAccepted(moved.isAccepted());
    }

    FlexGrid *m_grid;
};

FlexGrid::FlexGrid(QWidget *parent)
    : QTableView(parent), m_model(new Model(this)), m_strip(new FixedRowsStrip(this)), m_fitTimer(new QTimer(this))
{
    setHorizontalHeader(m_strip);
    setModel(m_model);
    verticalHeader()->hide();
    fitRowsToFont();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    // One Tab stop: Tab leaves the grid, the arrow keys move inside it.
    setTabKeyNavigation(false);
    m_fixedHeights.assign(size_t(m_fixedRows), -1);
    // A reset shows every row again: the fixed rows leave the scrolled rows once more.
    connect(m_model, &QAbstractItemModel::modelReset, this, &FlexGrid::keepFixedRowsOnTop);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &FlexGrid::keepFixedRowsOnTop);
    m_model->resizeCols(2);
    m_model->resizeRows(1);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex &index) {
        m_row = index.row();
        m_col = index.column();
        emit Click();
    });
    connect(this, &QTableView::doubleClicked, this, &FlexGrid::raiseDblClick);
    m_fitTimer->setSingleShot(true);
    m_fitTimer->setInterval(0);
    connect(m_fitTimer, &QTimer::timeout, this, &FlexGrid::fitColumnsToText);
    connect(m_model, &QAbstractItemModel::modelReset, this, &FlexGrid::requestFit);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &FlexGrid::requestFit);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &FlexGrid::requestFit);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &FlexGrid::requestFit);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &FlexGrid::requestFit);
    // The end of the rows at hand is not the end of the rows.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (value == verticalScrollBar()->maximum())
            countRows();
    });
}

void FlexGrid::fitRowsToFont()
{
    // A row is as high as a line of the grid's text with a small margin, as in a classic
    // grid, rather than the style's roomier default.
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

void FlexGrid::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitRowsToFont();
        requestFit();
    }
}

int FlexGrid::rows() const
{
    countRows();
    return m_model->rowCount();
}

int FlexGrid::shownRows() const { return m_model->rowCount(); }

void FlexGrid::countRows() const { m_model->takeEverySourceRow(); }

void FlexGrid::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    // The rows at hand are on the screen: their count follows at once, before the user can
    // reach for the rows below them. It is started once the screen is drawn (the event
    // loop's next turn), and counted aside, so that the window goes on meanwhile (or, where
    // it cannot be counted aside, there and then).
    if (const auto &source = m_model->m_source; source && source->countPending())
        QTimer::singleShot(0, this, [this] {
            if (const auto &counted = m_model->m_source; counted && counted->countPending() && !counted->countAside())
                countRows();
        });
}

void FlexGrid::showEvent(QShowEvent *event)
{
    // The rows a grid out of sight left for later are there before it is drawn, and its
    // columns are fitted to what it shows.
    if (m_model->m_source)
        m_model->addSourceRows(true);
    QTableView::showEvent(event);
    requestFit();
}

void FlexGrid::setRows(int rows)
{
    m_model->resizeRows(rows);
    m_row = qMin(m_row, qMax(0, rows - 1));
}

int FlexGrid::cols() const { return m_model->columnCount(); }

void FlexGrid::setCols(int cols)
{
    m_model->resizeCols(cols);
    m_laidOutTwips.erase(m_laidOutTwips.lower_bound(qMax(0, cols)), m_laidOutTwips.end());
}

void FlexGrid::setFixedRows(int rows)
{
    rows = qMax(0, rows);
    // Rows that stop being fixed scroll with the others again.
    for (int r = rows; r < qMin(m_fixedRows, shownRows()); ++r)
        setRowHidden(r, false);
    m_fixedRows = rows;
    m_fixedHeights.resize(size_t(rows), -1);
    keepFixedRowsOnTop();
}

int FlexGrid::fixedRowHeight(int row) const
{
    const int own = row >= 0 && size_t(row) < m_fixedHeights.size() ? m_fixedHeights[size_t(row)] : -1;
    return own >= 0 ? own : verticalHeader()->defaultSectionSize();
}

int FlexGrid::fixedRowsHeight() const
{
    int height = 0;
    for (int r = 0; r < shownFixedRows(); ++r)
        height += fixedRowHeight(r);
    return height;
}

int FlexGrid::fixedRowAt(int y) const
{
    if (y < 0)
        return -1;
    for (int r = 0; r < shownFixedRows(); ++r) {
        y -= fixedRowHeight(r);
        if (y < 0)
            return r;
    }
    return -1;
}

void FlexGrid::keepFixedRowsOnTop()
{
    for (int r = 0; r < shownFixedRows(); ++r)
        if (!isRowHidden(r))
            setRowHidden(r, true);
    const bool shown = m_fixedRows > 0;
    // The table lays the strip out at the height it asks for; a change of it is laid out at once.
    if (m_strip->isHidden() == shown || (shown && m_strip->height() != fixedRowsHeight())) {
        m_strip->setVisible(shown);
        updateGeometries();
    }
    m_strip->viewport()->update();
}

void FlexGrid::paintFixedRows(QPainter *painter, const FixedRowsStrip *strip) const
{
    // As the table paints a cell: its panel, the delegate, and the grid lines on its right
    // and bottom edges.
    QStyleOptionViewItem base;
    initViewItemOption(&base);
    base.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected | QStyle::State_MouseOver);
    const int line = showGrid() ? 1 : 0;
    const QPen linePen(QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &base, this))), 1,
                       gridStyle());
    const int stripWidth = strip->viewport()->width();
    int y = 0;
    for (int r = 0; r < shownFixedRows(); ++r) {
        const int h = fixedRowHeight(r);
        for (int c = 0; c < cols(); ++c) {
            const int x = strip->sectionViewportPosition(c);
            const int w = columnWidth(c);
            if (isColumnHidden(c) || w <= 0 || x + w < 0 || x > stripWidth)
                continue;
            QStyleOptionViewItem option = base;
            option.rect = QRect(x, y, w - line, h - line);
            const QModelIndex index = m_model->index(r, c);
            style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, painter, this);
            itemDelegateForIndex(index)->paint(painter, option, index);
            if (line) {
                painter->save();
                painter->setPen(linePen);
                painter->drawLine(x + w - 1, y, x + w - 1, y + h - 1);
                painter->drawLine(x, y + h - 1, x + w - 1, y + h - 1);
                painter->restore();
            }
        }
        y += h;
    }
}

void FlexGrid::setRow(int row)
{
    if (hasRow(row))
        m_row = row;
}

void FlexGrid::setCol(int col)
{
    if (col >= 0 && col < cols())
        m_col = col;
}

QString FlexGrid::textMatrix(int row, int col) const
{
    reach(row);
    return m_model->cell(row, col);
}

void FlexGrid::setTextMatrix(int row, int col, const QString &text)
{
    reach(row);
    m_model->setCell(row, col, text);
}

void FlexGrid::setColWidthTwips(int col, int twips)
{
    m_laidOutTwips[col] = twips;
    setColumnWidth(col, Twips::textToPx(twips, font()));
    requestFit();
}

void FlexGrid::setRowHeightTwips(int row, int twips)
{
    if (row >= 0 && row < m_fixedRows) {
        m_fixedHeights[size_t(row)] = Twips::toPx(twips);
        keepFixedRowsOnTop();
        return;
    }
    setRowHeight(row, Twips::toPx(twips));
}

int FlexGrid::rowHeight(int row) const
{
    return row >= 0 && row < shownFixedRows() ? fixedRowHeight(row) : QTableView::rowHeight(row);
}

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
    reach(row);
    return m_model->value(row);
}

int FlexGrid::rowOfData(const QVariant &value) const
{
    if (!value.isValid())
        return -1;
    for (int r = fixedRows(); r < rows(); ++r)
        if (rowData(r) == value)
            return r;
    return -1;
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
    if (!hasRow(row))
        return;
    // The fixed rows stand in a strip of their own and the view cannot scroll to them: the
    // top of the scrolled rows is the first one below them.
    row = qMin(qMax(row, shownFixedRows()), shownRows() - 1);
    // Rows just loaded are laid out first, or the scroll range would still be the old one.
    executeDelayedItemsLayout();
    scrollTo(m_model->index(row, 0), QAbstractItemView::PositionAtTop);
}

bool FlexGrid::rowIsVisible(int row) const
{
    if (row < 0 || row >= shownRows())
        return false;
    if (row < shownFixedRows())
        return true;
    const QRect r = visualRect(m_model->index(row, 0));
    return r.isValid() && r.top() >= 0 && r.bottom() <= viewport()->height();
}

QModelIndex FlexGrid::indexAt(const QPoint &pos) const
{
    // Above the scrolled rows stand the fixed rows.
    if (pos.y() < 0) {
        const int r = fixedRowAt(pos.y() + fixedRowsHeight());
        const int c = columnAt(pos.x());
        return r < 0 || c < 0 ? QModelIndex() : m_model->index(r, c);
    }
    return QTableView::indexAt(pos);
}

QRect FlexGrid::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != m_model || index.row() >= shownFixedRows())
        return QTableView::visualRect(index);
    int y = -fixedRowsHeight();
    for (int r = 0; r < index.row(); ++r)
        y += fixedRowHeight(r);
    const int line = showGrid() ? 1 : 0;
    return QRect(columnViewportPosition(index.column()), y, columnWidth(index.column()) - line,
                 fixedRowHeight(index.row()) - line);
}

// ---- lazy mode, searching, merged and moved columns, mouse and drops ------------------

void FlexGrid::setRowSource(std::shared_ptr<GridRowSource> source)
{
    m_model->setSource(std::move(source));
    m_row = qMin(m_row, qMax(0, shownRows() - 1));
}

std::shared_ptr<GridRowSource> FlexGrid::rowSource() const { return m_model->m_source; }

int FlexGrid::findRow(int from, int col, const QString &sought, GridMatch how) const
{
    from = qMax(from, 0);
    countRows(); // a search goes down every row
    const Model &m = *m_model;
    // Cells written over the source's rows are rare: with any, the cells are read one by one.
    if (m.m_source && m.m_written.empty()) {
        const int first = m.m_sourceAt;
        const int last = first + m.sourceRows();
        for (int r = from; r < qMin(first, rows()); ++r)
            if (gridTextMatches(textMatrix(r, col), sought, how))
                return r;
        if (from < last) {
            const int found = m.m_source->findRow(qMax(from, first) - first, m.sourceCol(col), sought, how);
            if (found >= 0)
                return found + first;
        }
        from = qMax(from, last);
    }
    for (int r = from; r < rows(); ++r)
        if (gridTextMatches(textMatrix(r, col), sought, how))
            return r;
    return -1;
}

void FlexGrid::chooseRow(int row)
{
    setRow(row);
    if (row < fixedRows() || !hasRow(row)) {
        clearSelection();
        return;
    }
    if (!rowIsVisible(row))
        setTopRow(row - 1);
    selectionModel()->setCurrentIndex(m_model->index(row, qBound(0, m_col, qMax(0, cols() - 1))),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // The row is shown from its first columns, whichever column is current.
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
}

void FlexGrid::setFollowsKeyboard(bool follow)
{
    disconnect(m_followKeyboard);
    if (follow)
        m_followKeyboard = connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
                                   [this](const QModelIndex &current) {
                                       if (!current.isValid())
                                           return;
                                       m_row = current.row();
                                       m_col = current.column();
                                   });
}

void FlexGrid::setFixedAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= cols())
        return;
    m_model->m_fixedAlign[col] = alignment;
    viewport()->update();
}

// Draws merged columns: a cell that continues the run above shows no text, and no line
// is drawn inside a run. With merging on, the delegate draws every cell's lines itself.
class FlexGrid::MergeDelegate : public FlexGrid::PictureDelegate
{
public:
    explicit MergeDelegate(FlexGrid *grid) : PictureDelegate(grid), m_grid(grid) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        PictureDelegate::paint(painter, option, index);
        const QWidget *w = option.widget;
        const QStyle *style = w ? w->style() : QApplication::style();
        const QColor line = QColor::fromRgba(QRgb(style->styleHint(QStyle::SH_Table_GridLineColor, &option, w)));
        painter->save();
        painter->setPen(line);
        const QRect r = option.rect;
        painter->drawLine(r.topRight(), r.bottomRight());
        if (!m_grid->continuesAbove(index.row() + 1, index.column()))
            painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->restore();
    }

    std::set<int> merged;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        PictureDelegate::initStyleOption(option, index);
        // The run's text stands once: in its first row, or in the top row of the view when
        // the run begins above it.
        if (m_grid->continuesAbove(index.row(), index.column()) && index.row() != m_grid->topRow())
            option->text.clear();
    }

private:
    FlexGrid *m_grid;
};

void FlexGrid::setMergeCol(int col, bool merge)
{
    if (col < 0 || col >= cols())
        return;
    auto *delegate = dynamic_cast<MergeDelegate *>(m_pictures);
    if (!delegate) {
        if (!merge)
            return;
        delegate = new MergeDelegate(this);
        if (m_pictures) {
            delegate->pictures = m_pictures->pictures;
            m_pictures->deleteLater();
        }
        m_pictures = delegate;
        setItemDelegate(delegate);
        setShowGrid(false);
    }
    if (merge)
        delegate->merged.insert(col);
    else
        delegate->merged.erase(col);
    viewport()->update();
}

bool FlexGrid::mergeCol(int col) const
{
    const auto *delegate = dynamic_cast<const MergeDelegate *>(m_pictures);
    return delegate && delegate->merged.count(col) > 0;
}

bool FlexGrid::continuesAbove(int row, int col) const
{
    if (row <= fixedRows() || row >= shownRows() || !mergeCol(col))
        return false;
    return textMatrix(row, col) == textMatrix(row - 1, col);
}

// A moved column keeps what its width follows: its kind and its width in the layout.
void FlexGrid::moveColumnWidthRules(int from, int to)
{
    std::set<int> whole;
    for (int c : m_wholeCols)
        whole.insert(Model::movedIndex(c, from, to));
    m_wholeCols = whole;
    std::map<int, int> laidOut;
    for (const auto &[c, twips] : m_laidOutTwips)
        laidOut[Model::movedIndex(c, from, to)] = twips;
    m_laidOutTwips = laidOut;
}

bool FlexGrid::moveColumn(int from, int to)
{
    const int n = cols();
    if (from < 0 || from >= n || to < 0 || to >= n)
        return false;
    if (from == to)
        return true;
    QList<int> widths;
    for (int c = 0; c < n; ++c)
        widths << columnWidth(c);
    widths.move(from, to);
    std::set<int> merged;
    if (auto *delegate = dynamic_cast<MergeDelegate *>(m_pictures)) {
        for (int c : delegate->merged)
            merged.insert(Model::movedIndex(c, from, to));
        delegate->merged = merged;
    }
    moveColumnWidthRules(from, to);
    m_model->moveColumn(from, to);
    for (int c = 0; c < n; ++c)
        setColumnWidth(c, widths[c]);
    m_col = Model::movedIndex(m_col, from, to);
    return true;
}

void FlexGrid::keyPressEvent(QKeyEvent *event)
{
    // Enter or Space on a row, and a row reached with the keys (arrows, Page Up and Down,
    // Home, End), do what a click on it does: the row shows chosen and is loaded (Space
    // would otherwise only mark it). A key may go past the rows at hand.
    countRows();
    const QModelIndex current = currentIndex();
    const bool choose = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
                        || (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier);
    if (choose && current.isValid() && current.row() >= fixedRows()) {
        selectionModel()->select(current, selectionCommand(current, event));
        m_row = current.row();
        m_col = current.column();
        emit Click();
        return;
    }
    QTableView::keyPressEvent(event);
    const QModelIndex reached = currentIndex();
    if (reached.isValid() && reached.row() >= fixedRows() && reached.row() != current.row()) {
        m_row = reached.row();
        m_col = reached.column();
        emit Click();
    }
}

void FlexGrid::noteMouse(const QPoint &viewportPos)
{
    m_mouseRow = viewportPos.y() < 0 ? fixedRowAt(viewportPos.y() + fixedRowsHeight()) : rowAt(viewportPos.y());
    m_mouseCol = columnAt(viewportPos.x());
}

void FlexGrid::mousePressEvent(QMouseEvent *event)
{
    noteMouse(event->position().toPoint());
    QTableView::mousePressEvent(event);
    emit MouseDown(int(event->button()), Twips::fromPx(event->position().toPoint().x()),
                   Twips::fromPx(event->position().toPoint().y()));
}

void FlexGrid::mouseReleaseEvent(QMouseEvent *event)
{
    noteMouse(event->position().toPoint());
    QTableView::mouseReleaseEvent(event);
    emit MouseUp(int(event->button()), Twips::fromPx(event->position().toPoint().x()),
                 Twips::fromPx(event->position().toPoint().y()));
}

void FlexGrid::raiseDblClick(const QModelIndex &index)
{
    m_row = index.row();
    m_col = index.column();
    emit DblClick();
}

void FlexGrid::dropControl(QWidget *source, const QPoint &pos)
{
    emit DragDrop(source, Twips::fromPx(pos.x()), Twips::fromPx(pos.y()));
}
