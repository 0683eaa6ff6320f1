#include "FlexGrid.h"

#include "FlexGridMergeDelegate.h"
#include "FlexGridModel.h"
#include "FlexGridPictureDelegate.h"
#include "FlexGridStrip.h"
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
    connect(m_model, &QAbstractItemModel::modelReset, this, &FlexGrid::requestMarkInView);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &FlexGrid::requestMarkInView);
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
    if (headingHeightTwips > 0)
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

int FlexGrid::rowsInView() const
{
    const int rowHeight = qMax(1, verticalHeader()->defaultSectionSize());
    return qMax(1, (viewport()->height() + rowHeight - 1) / rowHeight);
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
    // With no row chosen, the first arrow chooses the row the focus marks (the first, as the
    // grid is tabbed to) rather than the one past it, as in a list.
    const bool firstArrow = (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
                            && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
                            && selectionMode() != NoSelection && !selectionModel()->hasSelection();
    if ((choose || firstArrow) && current.isValid() && current.row() >= fixedRows()) {
        selectionModel()->select(current, choose ? selectionCommand(current, event)
                                                 : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_row = current.row();
        m_col = current.column();
        emit Click();
        return;
    }
    // A move up or down keeps the columns in view: the current column may be one the view
    // was scrolled away from (a layout leaves the last one current), and the view would
    // leave the first columns, which say which record a row is, to show it.
    const bool upOrDown = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
                          && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down
                              || event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown);
    const int across = horizontalScrollBar()->value();
    QTableView::keyPressEvent(event);
    if (upOrDown)
        horizontalScrollBar()->setValue(across);
    const QModelIndex reached = currentIndex();
    if (reached.isValid() && reached.row() >= fixedRows() && reached.row() != current.row()) {
        m_row = reached.row();
        m_col = reached.column();
        emit Click();
    }
}

void FlexGrid::focusInEvent(QFocusEvent *event)
{
    // Tabbed to, the grid marks a row the user sees, so that Space or Enter never loads
    // one out of view; the toolkit alone would mark the first row, wherever the view is.
    // Clicked into, it stays where it was scrolled to: the click chooses the row under it.
    markRowInView(event->reason() != Qt::MouseFocusReason);
    QTableView::focusInEvent(event);
}

void FlexGrid::markRowInView(bool scrollToMarked)
{
    const QModelIndex current = currentIndex();
    const int leftmost = qMax(0, columnAt(0));
    if (current.isValid() && current.row() >= fixedRows()) {
        if (scrollToMarked && !rowIsVisible(current.row()))
            scrollTo(m_model->index(current.row(), leftmost)); // up or down, not across
        return;
    }
    const int top = rowAt(0);
    if (top >= fixedRows() && top < shownRows())
        selectionModel()->setCurrentIndex(m_model->index(top, leftmost), QItemSelectionModel::NoUpdate);
}

void FlexGrid::requestMarkInView()
{
    if (m_markPending)
        return;
    m_markPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_markPending = false;
            if (window()->focusWidget() == this)
                markRowInView(false);
        },
        Qt::QueuedConnection);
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
