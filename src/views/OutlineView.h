#pragma once

#include "OutlineGeometry.h"
#include "OutlineQueries.h"

#include "platform/forms/Form.h"
#include "platform/grid/FollowedList.h"
#include "platform/outline/PictureClip.h"

#include <QHash>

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
class OutlineView : public Form, public FollowedList::RowsReader, private Follower::Reader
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
    // What the picked item shows, given to takeDetail (or, unreadable, detailUnreadable);
    // the item's own value (an ID or a stored name).
    virtual void fillDetail(const QVariant &item) = 0;
    // The track view closes when a rebuild finds nothing left to list.
    virtual bool closesWhenTreeEmpty() const { return false; }

    // A pick's rows as read: rows that cannot be read are no rows of the item (see
    // detailUnreadable, told the engine's error); rows read are shown.
    void takeDetail(Result<DetailRows> read);
    // Holds a pick's rows and fills the grid, or empties it when there are none (or nullptr).
    void showDetail(DetailRows rows);
    // The item's details cannot be read: the grid stands empty under the item (it shows no
    // rows of another, nor old ones), and they are read again on the next notice or as the
    // window comes to the front, until they can be. The user is told (by tell) once: as the
    // pick finds it, not again as the details are read again.
    void detailUnreadable(const std::function<void()> &tell);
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
    void buildControls();
    void grp_Click(int index);
    void cmdExpand_Click();
    void cmdClose_Click() { Unload(); }
    void Outline1_DblClick();
    void Outline1_KeyPress(int &keyAscii);
    void Outline1_DragDrop(int x);
    void Grid1_DragDrop(int x);
    void Picture1_Dropped(const QPoint &position);
    // The letters afresh; false when the window closed itself because nothing is left to
    // list. The engine's error, untold, when they cannot be read: the list stays as it is.
    Result<bool> BuildLetterTree();
    // The letter's items afresh, a page at a time: false when it has none. The engine's
    // error, untold, when they cannot be read: the list stays as it is.
    Result<bool> ShowLetter(int index);
    // The list read again as the catalogue is now, in the mode the user left it: the tree,
    // or the letter pressed (the letter buttons following the change). The engine's error,
    // untold, when it cannot be read; the window may have closed itself.
    Outcome RereadList();
    // Where the list stands before it is read again, and what puts it back after: the
    // letters open, the items read, the scroll and the item picked, found where it now
    // stands; an item detailed that is listed no more takes its details with it.
    std::function<void()> keepListPlace();
    Outcome readRows() override { return RereadList(); }
    std::function<void()> keepPlace() override { return keepListPlace(); }
    // The details read again for the item they detail, the grid back at its place.
    void followDetail();
    // The details follow the tables they hang on, read again after the list: a detail that
    // cannot be read is told and read again by the window itself.
    Result<Follower::State> readFollowed(const QVariant &) override
    {
        followDetail();
        return Follower::State::Shown;
    }
    void showState(Follower::State) override {}
    void tellUnreadable(const DbError &) override {}
    // The details read again while they could not be read.
    void readDetailAgain();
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
    QVariant m_detailItem;       // the item whose details the grid shows
    bool m_detailUnread = false; // its details could not be read: read again until they can
    bool m_picking = false;      // the user picks: an unreadable pick is told each time
    // The list, read again on each change to its items, its place kept.
    FollowedList m_list{*this};
    std::optional<Follower> m_detail;
};
