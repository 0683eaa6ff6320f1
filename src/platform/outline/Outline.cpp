#include "Outline.h"

#include <QAbstractItemModel>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <vector>

// Two levels: a level-1 item's index has internal id 0, a sub-item's the row of its
// level-1 item plus 1.
class Outline::Model : public QAbstractItemModel
{
public:
    explicit Model(QObject *parent) : QAbstractItemModel(parent) {}

    struct Top
    {
        OutlineItem item;
        bool loaded = false;
        QList<OutlineItem> children;
        Outline::ItemPages more; // the children after those read, until the last page
    };

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override
    {
        if (column != 0 || row < 0)
            return {};
        if (!parent.isValid())
            return row < int(m_top.size()) ? createIndex(row, 0, quintptr(0)) : QModelIndex();
        if (parent.internalId() != 0 || row >= int(m_top[size_t(parent.row())].children.size()))
            return {};
        return createIndex(row, 0, quintptr(parent.row() + 1));
    }

    QModelIndex parent(const QModelIndex &child) const override
    {
        if (!child.isValid() || child.internalId() == 0)
            return {};
        return createIndex(int(child.internalId() - 1), 0, quintptr(0));
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        if (!parent.isValid())
            return int(m_top.size());
        if (parent.internalId() != 0)
            return 0;
        return int(m_top[size_t(parent.row())].children.size());
    }

    int columnCount(const QModelIndex & = {}) const override { return 1; }

    bool hasChildren(const QModelIndex &parent = {}) const override
    {
        if (!parent.isValid())
            return !m_top.empty();
        return parent.internalId() == 0 && topHasSubItems(parent.row());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || role != Qt::DisplayRole)
            return {};
        return item(index).text;
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    const OutlineItem &item(const QModelIndex &index) const
    {
        const Top &top = m_top[size_t(index.internalId() == 0 ? index.row() : int(index.internalId() - 1))];
        return index.internalId() == 0 ? top.item : top.children[index.row()];
    }

    bool topHasSubItems(int row) const
    {
        const Top &top = m_top[size_t(row)];
        return top.loaded ? !top.children.isEmpty() : top.item.hasSubItems;
    }

    void clear()
    {
        beginResetModel();
        m_top.clear();
        m_more = {};
        m_offsets.clear();
        endResetModel();
    }

    void append(const QList<OutlineItem> &items, Outline::ItemPages more)
    {
        m_more = std::move(more);
        if (items.isEmpty())
            return;
        const int first = int(m_top.size());
        beginInsertRows({}, first, first + int(items.size()) - 1);
        m_top.reserve(m_top.size() + size_t(items.size()));
        for (const OutlineItem &i : items)
            m_top.push_back(Top{i, !i.hasSubItems, {}, {}});
        m_offsets.clear();
        endInsertRows();
    }

    void load(int row)
    {
        Top &top = m_top[size_t(row)];
        if (top.loaded)
            return;
        top.loaded = true; // read once, also when the loader finds nothing
        top.more = loader ? loader(top.item) : Outline::ItemPages();
        readMore(index(row, 0));
    }

    // Not through the view's canFetchMore and fetchMore: the tree view reads a page at
    // every layout it makes, which would read a long list to its end behind the user's back.
    bool hasMore(const QModelIndex &parent) const
    {
        if (!parent.isValid())
            return bool(m_more);
        return parent.internalId() == 0 && bool(m_top[size_t(parent.row())].more);
    }

    // The next page of a list: the level-1 items (parent invalid) or an item's sub-items.
    bool readMore(const QModelIndex &parent)
    {
        Outline::ItemPages &more = parent.isValid() ? m_top[size_t(parent.row())].more : m_more;
        if (!more)
            return false;
        QList<OutlineItem> page = more(Outline::kPageSize);
        if (page.size() < Outline::kPageSize)
            more = {}; // the last page
        if (page.isEmpty())
            return false;
        if (!parent.isValid()) {
            Outline::ItemPages rest = std::move(m_more);
            append(page, std::move(rest));
            return true;
        }
        QList<OutlineItem> &children = m_top[size_t(parent.row())].children;
        for (OutlineItem &c : page)
            c.hasSubItems = false;
        beginInsertRows(parent, int(children.size()), int(children.size() + page.size()) - 1);
        children.append(std::move(page));
        m_offsets.clear();
        endInsertRows();
        return true;
    }

    int topCount() const { return int(m_top.size()); }
    int childCount(int row) const { return int(m_top[size_t(row)].children.size()); }

    // The list index of every level-1 item, worked out again after a change.
    const std::vector<int> &offsets() const
    {
        if (m_offsets.size() != m_top.size()) {
            m_offsets.resize(m_top.size());
            int next = 0;
            for (size_t r = 0; r < m_top.size(); ++r) {
                m_offsets[r] = next;
                next += 1 + int(m_top[r].children.size());
            }
        }
        return m_offsets;
    }

    int count() const
    {
        if (m_top.empty())
            return 0;
        return offsets().back() + 1 + int(m_top.back().children.size());
    }

    QModelIndex fromList(int listIndex) const
    {
        if (listIndex < 0 || listIndex >= count())
            return {};
        const std::vector<int> &o = offsets();
        const auto it = std::upper_bound(o.begin(), o.end(), listIndex) - 1;
        const int row = int(it - o.begin());
        const int child = listIndex - *it - 1;
        return child < 0 ? index(row, 0) : index(child, 0, index(row, 0));
    }

    int toList(const QModelIndex &index) const
    {
        if (!index.isValid())
            return -1;
        if (index.internalId() == 0)
            return offsets()[size_t(index.row())];
        return offsets()[size_t(index.internalId() - 1)] + 1 + index.row();
    }

    Outline::SubItemLoader loader;

private:
    std::vector<Top> m_top;
    Outline::ItemPages m_more; // the level-1 items after those read, until the last page
    mutable std::vector<int> m_offsets;
};

namespace {

// The check mark the outline shows before an item that holds sub-items: green while they
// are hidden, grey once they are shown.
QPixmap checkMark(const QColor &colour)
{
    QPixmap pm(11, 11);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(1, 6);
    path.lineTo(4, 9);
    path.lineTo(10, 1);
    p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    return pm;
}

} // namespace

Outline::Outline(QWidget *parent)
    : QTreeView(parent), m_model(new Model(this)), m_closedMark(checkMark(QColor(0, 160, 0))),
      m_openMark(checkMark(QColor(128, 128, 128)))
{
    setModel(m_model);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setExpandsOnDoubleClick(false);
    setRootIsDecorated(true);
    // An item expanded by the user's click on its mark reads its sub-items then.
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex &index) {
        if (index.isValid() && index.internalId() == 0)
            m_model->load(index.row());
        readWhatComesIntoView();
    });
    connect(this, &QAbstractItemView::clicked, this, [this] { emit Click(); });
    connect(this, &QAbstractItemView::doubleClicked, this, [this] { emit DblClick(); });
}

Outline::~Outline() = default;

void Outline::focusInEvent(QFocusEvent *event)
{
    QTreeView::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason)
        markFirstItem();
}

void Outline::markFirstItem()
{
    // With the focus, the outline marks an item, the first when none is current, without
    // choosing it. The toolkit marks one only the first time the view has the focus: in a
    // list read afresh since (a letter pressed with the mouse, the focus staying here) the
    // focus would show nowhere, and Space or Enter would find nothing to act on.
    const QModelIndex first = m_model->index(0, 0);
    if (!currentIndex().isValid() && first.isValid())
        selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
}

void Outline::keyPressEvent(QKeyEvent *event)
{
    // The item the focus frame marks is the first the keys reach. The focus arriving marks
    // an item without choosing it; an arrow would move on past it, so that a list's only
    // item could never be chosen: the first arrow chooses the marked item instead, and
    // Space chooses it at any time, as a click on it does.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (plain && (event->key() == Qt::Key_Space || (arrow && listIndex() < 0)) && chooseMarked()) {
        event->accept();
        emit Click();
        return;
    }
    const int before = listIndex();
    if (event->key() == Qt::Key_End)
        readToTheEnd();
    QTreeView::keyPressEvent(event);
    // An item reached with the arrows (or Home, End, the page keys, a typed letter) is
    // picked as a click picks it.
    const int after = listIndex();
    if (after >= 0 && after != before)
        emit Click();
}

bool Outline::chooseMarked()
{
    const QModelIndex marked = currentIndex();
    if (!marked.isValid())
        return false;
    if (!selectionModel()->isSelected(marked))
        selectionModel()->select(marked, QItemSelectionModel::ClearAndSelect);
    return true;
}

void Outline::clear() { m_model->clear(); }

void Outline::addItem(const OutlineItem &item) { addItems({item}); }

void Outline::addItems(const QList<OutlineItem> &items, ItemPages more)
{
    m_model->append(items, std::move(more));
    readWhatComesIntoView();
    if (hasFocus())
        markFirstItem();
}

void Outline::setSubItemLoader(SubItemLoader loader) { m_model->loader = std::move(loader); }

int Outline::listCount() const { return m_model->count(); }

int Outline::listIndex() const
{
    const QModelIndex current = currentIndex();
    return selectionModel()->isSelected(current) ? m_model->toList(current) : -1;
}

void Outline::setListIndex(int index)
{
    const QModelIndex target = m_model->fromList(index);
    if (!target.isValid()) {
        selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
}

QString Outline::list(int index) const
{
    const QModelIndex i = m_model->fromList(index);
    return i.isValid() ? m_model->item(i).text : QString();
}

QVariant Outline::itemData(int index) const
{
    const QModelIndex i = m_model->fromList(index);
    return i.isValid() ? m_model->item(i).data : QVariant();
}

int Outline::indent(int index) const
{
    const QModelIndex i = m_model->fromList(index);
    return !i.isValid() ? 0 : i.internalId() == 0 ? 1 : 2;
}

bool Outline::hasSubItems(int index) const
{
    const QModelIndex i = m_model->fromList(index);
    return i.isValid() && m_model->hasChildren(i);
}

bool Outline::isItemExpanded(int index) const
{
    const QModelIndex i = m_model->fromList(index);
    return i.isValid() && isExpanded(i);
}

void Outline::setItemExpanded(int index, bool expanded)
{
    const QModelIndex i = m_model->fromList(index);
    if (!i.isValid())
        return;
    if (expanded && i.internalId() == 0)
        m_model->load(i.row());
    setExpanded(i, expanded);
}

void Outline::verticalScrollbarValueChanged(int value)
{
    QTreeView::verticalScrollbarValueChanged(value);
    readWhatComesIntoView();
}

void Outline::resizeEvent(QResizeEvent *event)
{
    QTreeView::resizeEvent(event);
    readWhatComesIntoView();
}

void Outline::readWhatComesIntoView()
{
    // A list whose last item read stands above the bottom of the view has more to show
    // there: an expanded item's sub-items come before the next item, so its pages are read
    // before anything below it can be trusted to follow.
    if (m_reading)
        return;
    m_reading = true;
    const int bottom = viewport()->height();
    const auto endInView = [this, bottom](const QModelIndex &last) {
        return !last.isValid() || visualRect(last).top() <= bottom;
    };
    for (bool read = true; read;) {
        read = false;
        for (int row = 0; row < m_model->topCount() && !read; ++row) {
            const QModelIndex top = m_model->index(row, 0);
            if (isExpanded(top) && m_model->hasMore(top)
                && endInView(m_model->index(m_model->childCount(row) - 1, 0, top)))
                read = m_model->readMore(top);
        }
        if (!read && m_model->hasMore({})) {
            const QModelIndex lastTop = m_model->index(m_model->topCount() - 1, 0);
            const int children = lastTop.isValid() && isExpanded(lastTop) ? m_model->childCount(lastTop.row()) : 0;
            read = endInView(children ? m_model->index(children - 1, 0, lastTop) : lastTop) && m_model->readMore({});
        }
    }
    m_reading = false;
}

void Outline::readToTheEnd()
{
    // End reaches the last item of the whole list, not of the pages read so far: every page
    // still unread is read first, so that nothing read afterwards comes in above the place
    // End leaves the view at.
    if (m_reading)
        return;
    m_reading = true;
    while (m_model->readMore({})) {}
    for (int row = 0; row < m_model->topCount(); ++row) {
        const QModelIndex top = m_model->index(row, 0);
        if (isExpanded(top))
            while (m_model->readMore(top)) {}
    }
    m_reading = false;
}

QModelIndex Outline::modelIndex(int index) const { return m_model->fromList(index); }

void Outline::drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    // The mark stands where the tree would draw its arrow, and a click on it expands or
    // collapses the item as a click on the arrow would.
    if (index.internalId() != 0 || !m_model->hasChildren(index))
        return;
    const QPixmap &mark = isExpanded(index) ? m_openMark : m_closedMark;
    const int size = indentation();
    const QRect cell(rect.right() - size + 1, rect.top(), size, rect.height());
    painter->drawPixmap(QRect(QPoint(0, 0), mark.size()).translated(cell.center() - QPoint(5, 5)), mark);
}
