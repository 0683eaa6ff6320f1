#include "RowListBox.h"

#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include <limits>

RowListBox::RowListBox(QWidget *parent) : QListView(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Nothing may measure or lay out every entry: the list may hold a whole table.
    setUniformItemSizes(true);
    connect(this, &QAbstractItemView::clicked, this, [this] { emit Click(); });
    connect(this, &QAbstractItemView::doubleClicked, this, [this] { emit DblClick(); });
}

RowSourceModel *RowListBox::entries() const { return qobject_cast<RowSourceModel *>(model()); }

void RowListBox::setRows(std::shared_ptr<GridRowSource> rows, RowSourceModel::Line line)
{
    const QPointer<QAbstractItemModel> old = model();
    auto *shown = new RowSourceModel(std::move(rows), std::move(line), this);
    setModel(shown);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { emit chosenChanged(); });
    if (old && old->parent() == this)
        old->deleteLater();
    // The entries take the size of the widest on the first screen, the list's width at
    // least: the view would otherwise measure its last entry, far down the table. A longer
    // line further down is cut short with an ellipsis.
    QSize size(contentsRect().width(), 0);
    for (int row = 0; row < shown->rowCount() && row * qMax(1, size.height()) < viewport()->height(); ++row)
        size = size.expandedTo(sizeHintForIndex(shown->index(row, 0)));
    shown->setEntrySize(size);
    emit chosenChanged();
}

std::shared_ptr<GridRowSource> RowListBox::rows() const { return entries() ? entries()->rows() : nullptr; }

int RowListBox::count() const { return model() ? model()->rowCount() : 0; }

QString RowListBox::text(int row) const { return model() ? model()->index(row, 0).data().toString() : QString(); }

QVariant RowListBox::value(int row) const { return model() ? model()->index(row, 0).data(Qt::UserRole) : QVariant(); }

int RowListBox::chosenRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() && selectionModel()->isSelected(current) ? current.row() : -1;
}

QVariant RowListBox::chosenValue() const
{
    const int row = chosenRow();
    return row < 0 ? QVariant() : value(row);
}

void RowListBox::reach(int row)
{
    if (RowSourceModel *e = entries())
        e->reach(row);
}

void RowListBox::setCurrentRow(int row)
{
    if (row < 0) {
        clearSelection();
        return;
    }
    reach(row);
    if (model())
        setCurrentIndex(model()->index(row, 0));
}

void RowListBox::keyPressEvent(QKeyEvent *event)
{
    const int before = chosenRow();
    // With nothing chosen yet, the first arrow chooses the entry under the focus frame
    // rather than the one past it: a list of one entry can be chosen from too.
    if (before < 0 && count() > 0 && (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)
        && event->modifiers() == Qt::NoModifier) {
        setCurrentRow(qMax(0, currentIndex().row()));
        emit Click();
        return;
    }
    // End reaches the last of every row, not of those at hand.
    if (event->key() == Qt::Key_End)
        reach(std::numeric_limits<int>::max());
    QListView::keyPressEvent(event);
    if (chosenRow() != before && chosenRow() >= 0)
        emit Click();
}

void RowListBox::paintEvent(QPaintEvent *event)
{
    QListView::paintEvent(event);
    // The entries at hand are on the screen: their count follows at once, aside where it
    // can be, before the user reaches for the entries below them.
    if (const auto source = rows(); source && source->countPending())
        QTimer::singleShot(0, this, [this] {
            if (const auto counted = rows(); counted && counted->countPending() && !counted->countAside())
                counted->rowCount();
        });
}
