#pragma once

#include "OutlineGeometry.h"
#include "OutlineQueries.h"

#include "platform/forms/Form.h"
#include "platform/grid/FollowedList.h"
#include "platform/outline/Outline.h"
#include "platform/outline/PictureClip.h"

#include <QHash>

#include <array>
#include <memory>
#include <optional>

class DragBar;
class FlexGrid;
class Outline;
class QFrame;
class QPushButton;
class RibbonButton;

// The shape every outline view shares: a letter-grouped outline beside a detail grid, with
// a bar between them the user drags, letter buttons that show one letter's items or (with
// "ALL") the whole tree, an expand/collapse button and a close button. A view gives its
// texts, where its items come from, its resize figures and its detail grid.
//
// The tree lists the 26 letters (and "Others" when any key falls outside "A" to "Z"); the
// items under a letter are read when it is first expanded, so that a large catalogue
// opens as fast as a small one.
class OutlineView : public Form
{
    Q_OBJECT

public:
    // What a view says: its caption, tooltips and the message when nothing is to view.
    struct Texts
    {
        const char *caption;
        const char *expandTip;
        const char *collapseTip;
        const char *expandTipDesigned;
        const char *allTipDesigned; // nullptr: none
        const char *allTipLoaded;
        const char *letterTip;
        const char *outlineTip;
        const char *emptyMessage;
    };

    ~OutlineView() override;

    QFrame *pnlMain = nullptr;
    Outline *Outline1 = nullptr;
    DragBar *Picture1 = nullptr;
    FlexGrid *Grid1 = nullptr;
    QFrame *pnlButtons = nullptr;
    QList<RibbonButton *> grp; // "A" to "Z", then "ALL"
    QPushButton *cmdExpand = nullptr;
    QPushButton *cmdClose = nullptr;
    PictureClip PicClip1; // the letters
    PictureClip PicClip2; // "ALL"

    // Tree mode while "ALL" is down, letter mode while a letter is.
    bool treeMode() const;
    // The details of the item last picked are held.
    bool detailSetOpen() const { return DetailSetOpen; }
    // A control's place and size in twips, as the window last set them.
    QRect twipsGeometry(const QWidget *control) const;
    int colWidthTwips(int col) const;

protected:
    OutlineView(const char *name, const Texts &texts, const ItemSource &items, const ResizeMetrics &metrics,
                const char *listPanelName);

    QFrame *listPanel() const { return m_listPanel; }
    const Database &db() const;

    // The view's detail grid: its empty look, its fill from DetailSet, and the column
    // widths a resize gives.
    virtual void ResetDetailGrid() = 0;
    virtual void FillDetailGrid() = 0;
    virtual void resizeColumns() = 0;
    // What the picked item shows, read: the item's own value (an ID or a stored name), and
    // its rows (none: nothing to show in place of what stands, the item gone since the
    // list was read).
    virtual Result<std::optional<DetailRows>> readDetail(const QVariant &item) const = 0;
    // A read of an item's rows as readDetail gives it.
    static Result<std::optional<DetailRows>> listed(Result<DetailRows> rows);
    // The user told that the details could not be read.
    virtual void tellDetailUnreadable(const DbError &error) const;
    // The details of the item picked read again now, told each time they cannot be (the
    // user asked for them).
    void rereadDetail();
    // The track view closes when a rebuild finds nothing left to list.
    virtual bool closesWhenTreeEmpty() const { return false; }

    // Holds a pick's rows and fills the grid, or empties it when there are none (or nullptr).
    void showDetail(DetailRows rows);
    void resetGrid(int cols, const QList<int> &widths, const QStringList &headings);
    // Widths empty: the columns keep theirs, column 0 apart (it follows the row count).
    void fillGrid(int cols, const QList<int> &widths, const QStringList &headings, int firstNumber);
    void setColWidths(const QList<int> &widths, int fromCol = 0);
    int gridWidth() const;

    void placeTwips(QWidget *control, int left, int top, int width, int height);
    void placeTwips(QWidget *control, const QRect &r) { placeTwips(control, r.x(), r.y(), r.width(), r.height()); }
    // The tab order, over the controls that take the focus; the window opens with the focus
    // on the first of them that can take it, passing over the detail grid while it shows
    // nothing.
    void setTabStops(const QList<QWidget *> &chain);
    QList<QWidget *> letterButtons() const;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(bool &cancel) override;

    void Outline1_Click();

    DetailRows DetailSet;
    bool DetailSetOpen = false;

private:
    void buildControls(const QString &listPanelName);
    void grp_Click(int index);
    void cmdExpand_Click();
    void cmdClose_Click() { Unload(); }
    void Outline1_DblClick();
    void Outline1_KeyPress(int &keyAscii);
    void Outline1_DragDrop(int x);
    void Grid1_DragDrop(int x);
    void Picture1_Dropped(const QPoint &position);
    using Groups = std::array<bool, OutlineGroups::kCount>;
    // The letters afresh; false when the window closed itself because nothing is left to
    // list. The engine's error, untold, when they cannot be read: the list stays as it is.
    Result<bool> BuildLetterTree();
    bool showLetterTree(const Groups &groups);
    // A letter's first page of items, and what reads the rest as they come into view.
    struct LetterPage
    {
        QList<OutlineItem> first; // none: the letter has no items
        Outline::ItemPages more = {};
    };
    Result<LetterPage> readLetter(int index) const;
    // False when the letter has no items: the list stays as it is.
    bool showLetter(const LetterPage &page);
    // The letter's items afresh, a page at a time: false when it has none. The engine's
    // error, untold, when they cannot be read: the list stays as it is.
    Result<bool> ShowLetter(int index);
    // The list as the catalogue is now, in the mode the user left it: the letters that
    // hold items, and the first page of the letter pressed (none in the tree, or while no
    // letter is pressed).
    struct ListRead
    {
        bool tree = false;
        Groups groups = {};
        std::optional<LetterPage> letter = std::nullopt;
    };
    Result<ListRead> readList() const;
    // The tree, or the letter pressed (the letter buttons following the change); the window
    // may close itself.
    void showList(const ListRead &list);
    // Where the list stands before it is shown again, and what puts it back after: the
    // letters open, the items read, the scroll and the item picked, found where it now
    // stands; an item detailed that is listed no more takes its details with it.
    std::function<void()> keepListPlace();
    // The details of the item detailed, as stored now (none while none is detailed, or while
    // the list cannot be read: what it showed stands, its details included), and shown in
    // place. Unreadable, the grid stands empty under the item (it shows no rows of another,
    // nor old ones), and they are read again on the next notice or as the window comes to
    // the front, until they can be.
    Result<std::optional<DetailRows>> readItemDetail() const;
    void showItemDetail(const std::optional<DetailRows> &rows);
    void clearDetail();
    // The item with that value listed, its letter opened and its letter's items read as far
    // as it when it is stored under one; its list index, -1 when it cannot be listed. The
    // engine's error, untold, when where it stands cannot be read.
    Result<int> ShowItem(const QVariant &item);
    // Where the items stand: under their letters in the tree, alone in a letter's list.
    int itemLevel() const { return treeMode() ? 2 : 1; }
    // Enables the letters that hold an item.
    void enableLetters(const std::array<bool, OutlineGroups::kCount> &groups);
    void ExpandAll();
    void ArrangeListAndGrid();
    void applyColWidths();

    Texts m_texts;
    const ItemSource *m_items;
    ResizeMetrics m_metrics;
    QFrame *m_listPanel = nullptr;
    QHash<const QWidget *, QRect> m_twips;
    QList<QWidget *> m_tabChain;
    bool m_focusPlaced = false;
    QList<int> m_colWidths;
    QVariant m_detailItem;  // the item whose details the grid shows
    QVariant m_detailShown; // the item whose details were shown last
    // The list, read again on each change to its items, its place kept; then the details
    // of the item picked, read after it, following the tables their read reads.
    FollowedList m_list{*this,
                        [this] { return readList(); },
                        [this](const ListRead &list) { showList(list); },
                        {.keepPlace = [this] { return keepListPlace(); }}};
    Showing m_detail{*this, [this] { return readItemDetail(); },
                     [this](const std::optional<DetailRows> &rows) { showItemDetail(rows); },
                     Showing::About{.whileUnreadable = [this] { clearDetail(); },
                                    .tell = [this](const DbError &error) { tellDetailUnreadable(error); }}};
};
