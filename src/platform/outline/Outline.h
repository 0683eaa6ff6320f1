#pragma once

#include <QTreeView>
#include <QVariant>

#include <functional>

// One line of an outline: the text shown and a value of its own (a record's ID, a stored
// name) by which a window finds the record again, never by the text.
struct OutlineItem
{
    QString text;
    QVariant data;
    // Level-1 items only: whether sub-items are listed under it.
    bool hasSubItems = false;
};

// An outline of two levels in place of the outline control the windows were designed with,
// addressed as a list: every item has an index (level-1 items and, after each, its
// sub-items once they are read), a text, a level and an expanded flag.
//
// Sub-items are read when their item is first expanded, through the loader the window
// gives, and long lists a page at a time as they come into view, so that an outline over
// a large catalogue holds only what the user has seen.
class Outline : public QTreeView
{
    Q_OBJECT

public:
    // Items read a page at a time: each call gives the next ones, at most `count`; fewer
    // than `count` ends the list.
    using ItemPages = std::function<QList<OutlineItem>(int count)>;
    using SubItemLoader = std::function<ItemPages(const OutlineItem &parent)>;
    // How many items a page asks for: more than a screen holds.
    static constexpr int kPageSize = 200;

    explicit Outline(QWidget *parent = nullptr);
    ~Outline() override;

    void clear();
    // Level-1 items at the end of the list; `more`, if given, reads the ones after them
    // as they come into view.
    void addItem(const OutlineItem &item);
    void addItems(const QList<OutlineItem> &items, ItemPages more = {});
    void setSubItemLoader(SubItemLoader loader);

    int listCount() const;
    // The selected item's index, -1 when none.
    int listIndex() const;
    void setListIndex(int index);
    QString list(int index) const;
    QVariant itemData(int index) const;
    // 1 or 2; 0 for an index that names no item.
    int indent(int index) const;
    bool hasSubItems(int index) const;
    bool isItemExpanded(int index) const;
    // Expanding an item reads its sub-items first when they have not been read.
    void setItemExpanded(int index, bool expanded);
    QModelIndex modelIndex(int index) const;
    // Makes the item the focus frame marks the selected one, as a click on it would, but
    // without the Click; false when no item is marked.
    bool chooseMarked();

signals:
    // A mouse click on an item (the item is selected first), Space on an item, or another
    // item reached with the keys; a double click.
    void Click();
    void DblClick();

protected:
    void drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void verticalScrollbarValueChanged(int value) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Reads the next pages of every list whose end is in view (or scrolled past).
    void readWhatComesIntoView();
    void readToTheEnd();
    void markFirstItem();

    class Model;
    Model *m_model;
    bool m_reading = false;
    QPixmap m_closedMark;
    QPixmap m_openMark;
};
