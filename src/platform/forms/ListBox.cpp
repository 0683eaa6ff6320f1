#include "ListBox.h"

#include <QKeyEvent>

ListBox::ListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this, [this] { emit Click(); });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { emit DblClick(); });
}

int ListBox::chosenRow() const
{
    const QListWidgetItem *item = currentItem();
    return item && item->isSelected() ? currentRow() : -1;
}

void ListBox::keyPressEvent(QKeyEvent *event)
{
    const int before = chosenRow();
    // With nothing chosen yet, the first arrow chooses the entry under the focus frame
    // rather than the one past it: a list of one entry can be chosen from too.
    if (before < 0 && count() > 0 && (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)
        && event->modifiers() == Qt::NoModifier) {
        setCurrentRow(qMax(0, currentRow()));
        emit Click();
        return;
    }
    QListWidget::keyPressEvent(event);
    if (chosenRow() != before && chosenRow() >= 0)
        emit Click();
}
