/*
 * A form listing a catalogue's items under letter groups in an outline, with a drag bar and a
 * detail grid beside it. The constructor builds every control in twips, and each placement is
 * recorded so later layout reads exact twips. Form_Load closes the window when nothing is listed;
 * otherwise it presses the "All" button, which builds the tree of letters. Letter buttons show one
 * group's items a page at a time, and picking an item stores m_detailItem and reads its rows into
 * the grid. keepListPlace returns a closure that puts the list, pick and details back after a
 * reread.
 */
#include "OutlineView.h"

#include "LetterPictures.h"

#include "platform/fields/ControlEvents.h"
#include "platform/forms/Busy.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPlacement.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberedRows.h"
#include "platform/grid/PlaceKeeper.h"
#include "platform/outline/DragBar.h"
#include "platform/outline/Outline.h"
#include "platform/outline/OutlinePlace.h"
#include "platform/outline/RibbonButton.h"
#include "shell/AppState.h"

#include <QButtonGroup>
#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// cmdExpand's caption is also its state: grp_Click and cmdExpand_Click compare its text with these
// two.
const QString kCollapse = QStringLiteral("&Collapse");
const QString kExpand = QStringLiteral("&Expand");

constexpr int kBarWidth = 120;

} // namespace

// Controls come first so the pictures can be set on the buttons' clips and the tab chain can list
// them.
OutlineView::OutlineView(const char *name, const Texts &texts, const ItemSource &items, const ResizeMetrics &metrics,
                         const char *listPanelName)
    : Form(QString::fromLatin1(name)), m_texts(texts), m_items(&items), m_metrics(metrics)
{
    setCaption(QString::fromLatin1(texts.caption));
    setClientSizeTwips(9090, 5790);
    buildControls(QString::fromLatin1(listPanelName));
    PicClip1.setPicture(letterStrip());
    PicClip2.setPicture(allStrip());

    // Form_Activate walks this chain to find the first control that can take the focus.
    QList<QWidget *> chain{pnlButtons};
    chain << letterButtons() << grp[26] << pnlMain << cmdClose << cmdExpand << Picture1 << m_listPanel << Outline1
          << Grid1;
    setTabStops(chain);
}

OutlineView::~OutlineView() = default;

// Every control is placed through placeTwips, so twipsGeometry later gives back exactly the twips
// set rather than a rounded pixel size.
void OutlineView::buildControls(const QString &listPanelName)
{
    Controls::make<&OutlineView::pnlMain>(this, {});
    placeTwips(pnlMain, 150, 150, 8865, 4515);

    // The list panel keeps the outline inside a 30-twip margin, whatever its size.
    m_listPanel = Controls::make<QFrame>(pnlMain, listPanelName, {});
    m_listPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_listPanel->setLineWidth(1);
    auto *layout = new QVBoxLayout(m_listPanel);
    layout->setContentsMargins(1, 1, 1, 1);
    placeTwips(m_listPanel, 0, 0, 3690, 4515);
    Controls::make<&OutlineView::Outline1>(this, {.on = m_listPanel});
    Outline1->setToolTip(QString::fromLatin1(m_texts.outlineTip));
    // The outline takes the button face's colours for its background and text.
    QPalette look = Outline1->palette();
    look.setColor(QPalette::Base, look.color(QPalette::Button));
    look.setColor(QPalette::Text, look.color(QPalette::ButtonText));
    Outline1->setPalette(look);
    layout->addWidget(Outline1);
    // Opening a letter of the tree reads its items in pages; the letter's data is its group index,
    // which showLetterTree gives it.
    Outline1->setSubItemLoader([this](const OutlineItem &letter) {
        return Outline::ItemPages(GroupPages(db(), *m_items, letter.data.toInt()));
    });

    Controls::make<&OutlineView::Picture1>(this, {.on = pnlMain});
    Picture1->setToolTip(QStringLiteral(" Drag this Bar to Size List and Grid "));
    Picture1->setAutoFillBackground(true);
    QPalette bar = Picture1->palette();
    bar.setColor(QPalette::Window, bar.color(QPalette::Inactive, QPalette::Mid));
    Picture1->setPalette(bar);
    placeTwips(Picture1, 3750, 0, kBarWidth, 4515);

    Controls::make<&OutlineView::Grid1>(this, {.on = pnlMain});
    Grid1->setFixedRows(1);
    placeTwips(Grid1, 3840, 0, 5010, 4515);

    Controls::make<&OutlineView::pnlButtons>(this, {});
    placeTwips(pnlButtons, 150, 4800, 8790, 915);
    // Exclusive, so pressing one letter or "All" releases the rest: treeMode reads grp[26]'s
    // value, and readList takes the first letter whose value is set.
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    // Buttons 0 to 25 are letters in two rows of 13, 450 twips apart: button 14 sits at (450,
    // 450). Button 26 is "All". Letters start disabled until enableLetters finds items under them.
    for (int i = 0; i <= 26; ++i) {
        RibbonButton *b = Controls::make<&OutlineView::grp>(this, i, {.on = pnlButtons});
        if (i < 26) {
            placeTwips(b, 450 * (i % 13), i < 13 ? 0 : 450, 465, 465);
            b->setEnabled(false);
        } else {
            placeTwips(b, 6000, 0, 920, 920);
        }
        group->addButton(b, i);
        connect(b, &RibbonButton::Click, this, [this, i] { grp_Click(i); });
    }
    if (m_texts.allTipDesigned)
        grp[26]->setToolTip(QString::fromLatin1(m_texts.allTipDesigned));

    Controls::make<&OutlineView::cmdExpand>(this, {.on = pnlButtons}, kExpand)
        ->setToolTip(QString::fromLatin1(m_texts.expandTipDesigned));
    placeTwips(cmdExpand, 7275, 0, 1455, 360);
    Controls::make<&OutlineView::cmdClose>(this, {.on = pnlButtons}, QStringLiteral("&Close"))
        ->setToolTip(QStringLiteral(" Use to Close this Screen "));
    placeTwips(cmdClose, 7275, 540, 1455, 360);
    setCancelButton(cmdClose);
    setWindowMenus(WindowMenus::WhileOpen);

    connect(cmdExpand, &QPushButton::clicked, this, &OutlineView::cmdExpand_Click);
    connect(cmdClose, &QPushButton::clicked, this, &OutlineView::cmdClose_Click);
    connect(Outline1, &Outline::Click, this, &OutlineView::Outline1_Click);
    connect(Outline1, &Outline::DblClick, this, &OutlineView::Outline1_DblClick);
    ControlEvents::of(Outline1)->KeyPress += [this](int &keyAscii) { Outline1_KeyPress(keyAscii); };
    connect(Picture1, &DragBar::dropped, this, &OutlineView::Picture1_Dropped);
}

const Database &OutlineView::db() const { return database(); }

// With "All" pressed, letters are first-level rows and items sit under them; otherwise one
// letter's items stand at the first level.
bool OutlineView::treeMode() const { return grp[26]->value(); }

QList<QWidget *> OutlineView::letterButtons() const
{
    QList<QWidget *> letters;
    for (int i = 0; i < 26; ++i)
        letters << grp[i];
    return letters;
}

// A control never placed through placeTwips falls back to its pixel geometry converted to twips.
QRect OutlineView::twipsGeometry(const QWidget *control) const
{
    const auto it = m_twips.constFind(control);
    if (it != m_twips.constEnd())
        return *it;
    const QRect g = control ? control->geometry() : QRect();
    return QRect(Twips::fromPx(g.x()), Twips::fromPx(g.y()), Twips::fromPx(g.width()), Twips::fromPx(g.height()));
}

// The twips are recorded before placing, so later reads such as drag drops and resizes start from
// the values set, not from pixels.
void OutlineView::placeTwips(QWidget *control, int left, int top, int width, int height)
{
    m_twips.insert(control, QRect(left, top, width, height));
    place(control, left, top, width, height);
}

void OutlineView::setTabStops(const QList<QWidget *> &chain)
{
    m_tabChain = chain;
    Controls::tabChain(chain);
}

int OutlineView::gridWidth() const { return twipsGeometry(Grid1).width(); }

// The block ends the wait cursor before the empty-list message appears.
void OutlineView::Form_Load()
{
    {
        WaitCursor wait;
        resizeTwips(kMinOuterWidth, kMinOuterHeight);
        CenterForm(this);
        // The clips' grids match the strips drawn: 13 x 6 letter cells and 2 x 1 "ALL" cells, read
        // by graphicCell index.
        PicClip1.setCols(13);
        PicClip1.setRows(6);
        PicClip2.setCols(2);
        PicClip2.setRows(1);
        DetailSetOpen = false;
        // The load reads the list itself: a view with nothing to list closes.
        const Result<bool> any = m_list.readOwn([this] { return hasAnyItem(db(), *m_items); });
        // A catalogue that cannot be read is told and closes the window, apart from the empty case
        // below.
        if (!any.ok()) {
            TellUnreadable(any.error());
            Unload();
            return;
        }
        if (*any) {
            grp[26]->setPictureUp(PicClip2.graphicCell(0));
            grp[26]->setPictureDown(PicClip2.graphicCell(1));
            grp[26]->setToolTip(QString::fromLatin1(m_texts.allTipLoaded));
            // Pressing "All" builds the tree, which may find nothing and close the window, so
            // isLoaded is checked before going on.
            m_list.readOwn([this] { grp[26]->setValue(true); }); // builds the tree
            if (!isLoaded())
                return;
            cmdClose->setEnabled(true);
            ResetDetailGrid();
            return;
        }
    }
    // Only reached when the first read found nothing to list.
    MsgBox(QString::fromLatin1(m_texts.emptyMessage), Vb::Information | Vb::OKOnly);
    Unload();
}

void OutlineView::Form_Activate()
{
    // Only the first activation places the focus; later ones leave it where the user put it.
    if (std::exchange(m_focusPlaced, true))
        return;
    for (QWidget *w : std::as_const(m_tabChain)) {
        // The grid is skipped while no detail rows are open.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible() && !(w == Grid1 && !DetailSetOpen)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// The detail rows are released as the window closes.
void OutlineView::Form_Unload(bool &)
{
    DetailSet.reset();
    DetailSetOpen = false;
}

// A window smaller than the minimum is set back to it, each side on its own, before the layout is
// worked out from the inner size in twips.
void OutlineView::Form_Resize()
{
    if (isMinimized())
        return;
    if (heightTwips() < kMinOuterHeight || widthTwips() < kMinOuterWidth)
        resizeTwips(qMax(widthTwips(), kMinOuterWidth), qMax(heightTwips(), kMinOuterHeight));
    const ResizeLayout r = layoutForSize(Twips::fromPx(width()), Twips::fromPx(height()), widthTwips(), kBarWidth,
                                         m_metrics);
    placeTwips(pnlMain, r.main);
    placeTwips(m_listPanel, r.list);
    placeTwips(Picture1, r.bar);
    placeTwips(Grid1, r.grid);
    const QRect buttons = twipsGeometry(pnlButtons);
    // The button panel keeps its size and only moves.
    placeTwips(pnlButtons, r.buttons.x(), r.buttons.y(), buttons.width(), buttons.height());
    resizeColumns();
}

// Every press clears the detail grid, as the item it showed may no longer be listed.
void OutlineView::grp_Click(int index)
{
    WaitCursor wait;
    ResetDetailGrid();
    if (index == 26) {
        const Result<bool> built = BuildLetterTree();
        if (!built.ok())
            TellUnreadable(built.error());
        if (!built.ok() || !*built)
            return;
        cmdExpand->setEnabled(true);
        // A tree that was expanded before the rebuild is expanded again, so the button's caption
        // stays true.
        if (cmdExpand->text() == kCollapse)
            ExpandAll();
        return;
    }
    // A letter that has lost its items since the tree was built leaves the list as it is;
    // one that cannot be read says so.
    if (const Result<bool> shown = ShowLetter(index); !shown.ok())
        TellUnreadable(shown.error());
}

// Reading and showing are split so readList can read a letter without touching the list until
// every read has worked.
Result<bool> OutlineView::ShowLetter(int index)
{
    const Result<LetterPage> page = readLetter(index);
    if (!page)
        return page.error();
    return showLetter(*page);
}

// The first page is read at once. An error counts only when nothing came, so a short page is kept
// as it is.
Result<OutlineView::LetterPage> OutlineView::readLetter(int index) const
{
    GroupPages pages(db(), *m_items, index);
    LetterPage page{pages(Outline::kPageSize)};
    if (page.first.isEmpty() && pages.error().isError())
        return pages.error();
    // Only a full page can have more behind it: the reader goes with the page so the outline reads
    // on from where it stopped.
    if (page.first.size() >= Outline::kPageSize)
        page.more = pages;
    return page;
}

// An empty page leaves the list untouched and gives false, as a letter that has lost its items
// since the tree was built.
bool OutlineView::showLetter(const LetterPage &page)
{
    if (page.first.isEmpty())
        return false;
    // In letter mode there is no tree to expand.
    cmdExpand->setEnabled(false);
    Outline1->clear();
    Outline1->addItems(page.first, page.more);
    return true;
}

// An empty optional means nothing to show, not a failure; readDetail does the read for the item
// picked.
Result<std::optional<DetailRows>> OutlineView::readItemDetail() const
{
    // A list that cannot be read has been told once and shows what it showed, its details
    // included; a window that closed itself shows nothing more.
    if (!isLoaded() || m_list.isUnreadable() || !m_detailItem.isValid())
        return std::optional<DetailRows>();
    return readDetail(m_detailItem);
}

// A missing optional leaves the grid as it is.
void OutlineView::showItemDetail(const std::optional<DetailRows> &rows)
{
    if (!rows)
        return;
    // Read again for the item they detail, the grid stays at its place; a pick shows them
    // from the top.
    const PlaceKeeper detail(Grid1, PlaceKeeper::By::Place);
    // Worked out before showDetail replaces the rows: true only when the grid already holds rows
    // for this same item.
    const bool again = DetailSetOpen && m_detailShown == m_detailItem;
    showDetail(*rows);
    m_detailShown = m_detailItem;
    // The place is put back only if rows are still open, as showDetail empties the grid when none
    // come.
    if (again && DetailSetOpen)
        detail.restore(Grid1);
}

// A good read always gives a present optional, so it is never taken for nothing to show.
Result<std::optional<DetailRows>> OutlineView::listed(Result<DetailRows> rows)
{
    if (!rows)
        return rows.error();
    return std::optional(std::move(rows).value());
}

void OutlineView::rereadDetail() { reread(m_detail, Showing::Telling::Always); }

void OutlineView::tellDetailUnreadable(const DbError &error) const { TellUnreadable(error); }

// The place is taken now, when this is called; the closure runs after the list has been read
// again.
std::function<void()> OutlineView::keepListPlace()
{
    return [this, place = OutlinePlace(Outline1)] {
        if (!isLoaded())
            return; // it closed itself: nothing is left to list
        place.reopen(Outline1);
        // The item picked is found where it now stands (a new name may list it under
        // another letter, which opens); an item gone takes its details with it.
        const Result<int> detailListed = DetailSetOpen || m_detail.isUnreadable() ? ShowItem(m_detailItem)
                                                                                  : Result<int>(0);
        // An item-level pick is searched for through ShowItem, which may open a letter and read
        // on; a letter pick is only looked up. A place that cannot be read counts as not found.
        const int picked = place.pickedLevel() == itemLevel()
                               ? ShowItem(place.picked()).value_or(-1)
                               : OutlinePlace::indexOf(Outline1, place.picked(), place.pickedLevel());
        place.restore(Outline1, picked);
        // An item gone takes its details with it; one whose place cannot be read is not
        // gone: its details are read after the list.
        if (detailListed.ok() && *detailListed < 0) {
            m_detailItem.clear();
            showDetail(nullptr);
        }
    };
}

// The item is found in the list if it is there already; otherwise the catalogue says which group
// holds it, and -1 means it is gone or not listable now.
Result<int> OutlineView::ShowItem(const QVariant &item)
{
    const int level = itemLevel();
    int found = OutlinePlace::indexOf(Outline1, item, level);
    if (found >= 0 || !item.isValid())
        return found;
    const Result<int> place = groupOfItem(db(), *m_items, item);
    if (!place)
        return place.error(); // the list stays as it is
    if (*place < 0)
        return -1; // gone
    const int group = *place;
    int letter = -1; // the list index of the group's letter; -1 in letter mode
    // In the tree the group's letter row is found by its data and opened; the letter row's index
    // anchors the search below.
    if (treeMode()) {
        letter = OutlinePlace::indexOf(Outline1, group, 1);
        if (letter < 0)
            return -1;
        Outline1->setItemExpanded(letter, true);
    } else if (group >= 26 || !grp[group]->value()) {
        return -1; // listed under a letter not shown
    }
    // Read on down the group's items, a page at a time, until the item comes.
    for (int before = -1;
         (found = OutlinePlace::indexOf(Outline1, item, level)) < 0 && before != Outline1->listCount();) {
        before = Outline1->listCount();
        int last = letter < 0 ? before - 1 : letter;
        // Under a letter at index 3 whose items fill rows 4 to 53 at indent 2, last becomes 53.
        while (letter >= 0 && Outline1->indent(last + 1) == 2)
            ++last;
        // Rows just added are laid out before scrolling, so the last one has a place to scroll to.
        Outline1->doItemsLayout();
        Outline1->scrollTo(Outline1->modelIndex(last), QAbstractItemView::PositionAtBottom);
    }
    return found;
}

// Everything is read before showList changes anything, so a failed read leaves the list as it was.
Result<OutlineView::ListRead> OutlineView::readList() const
{
    const auto groups = groupsWithItems(db(), *m_items);
    if (!groups)
        return groups.error();
    ListRead list{treeMode(), *groups};
    int letter = 0;
    while (letter < 26 && !grp[letter]->value())
        ++letter;
    // With no letter pressed, list.letter stays empty and showList clears the list.
    if (!list.tree && letter < 26) {
        Result<LetterPage> page = readLetter(letter);
        if (!page)
            return page.error();
        list.letter = std::move(page).value();
    }
    return list;
}

void OutlineView::showList(const ListRead &list)
{
    if (list.tree) {
        // A tree with nothing left to list may close the window: then there is no place
        // to put back.
        showLetterTree(list.groups);
        return;
    }
    // The letter buttons follow the change as the list does: a letter that has just gained
    // its first item can be pressed at once.
    enableLetters(list.groups);
    if (!list.letter || !showLetter(*list.letter))
        Outline1->clear(); // nothing is left under the letter
}

Result<bool> OutlineView::BuildLetterTree()
{
    const auto read = groupsWithItems(db(), *m_items);
    if (!read)
        return read.error(); // the list stays as it was: an unreadable catalogue is not one without items
    return showLetterTree(*read);
}

// Whether an empty tree closes the window is up to closesWhenTreeEmpty; when all 27 groups are
// empty it tells the user and unloads.
bool OutlineView::showLetterTree(const Groups &groups)
{
    if (closesWhenTreeEmpty() && std::find(groups.begin(), groups.end(), true) == groups.end()) {
        MsgBox(QString::fromLatin1(m_texts.emptyMessage), Vb::Information | Vb::OKOnly);
        Unload();
        return false;
    }
    QList<OutlineItem> letters;
    for (int i = 0; i < OutlineGroups::kCount; ++i) {
        if (i < 26) {
            // Each letter takes three cells of the strip, a cell at each colour: "C" takes cell 2
            // black when up, 54 blue when down and 28 grey when disabled.
            grp[i]->setPictureUp(PicClip1.graphicCell(i));
            grp[i]->setPictureDown(PicClip1.graphicCell(i + 52));
            grp[i]->setPictureDisabled(PicClip1.graphicCell(i + 26));
            grp[i]->setToolTip(QString::fromLatin1(m_texts.letterTip));
        }
        // A letter is listed also when nothing is under it; "Others" only when something is.
        if (i < 26 || groups[size_t(i)])
            letters.append({OutlineGroups::caption(i), i, groups[size_t(i)]});
    }
    enableLetters(groups);
    Outline1->clear();
    Outline1->addItems(letters);
    return true;
}

void OutlineView::enableLetters(const std::array<bool, OutlineGroups::kCount> &groups)
{
    // Once enabled, a letter stays enabled while the window lives.
    for (int i = 0; i < 26; ++i)
        if (groups[size_t(i)])
            grp[i]->setEnabled(true);
}

// Only letters with items open; the list ends on its first row.
void OutlineView::ExpandAll()
{
    for (int i = 0; i < Outline1->listCount(); ++i) {
        if (Outline1->indent(i) == 1 && Outline1->hasSubItems(i))
            Outline1->setItemExpanded(i, true);
    }
    Outline1->setListIndex(0);
}

void OutlineView::cmdExpand_Click()
{
    ResetDetailGrid();
    if (cmdExpand->text() == kExpand) {
        ExpandAll();
        cmdExpand->setText(kCollapse);
        cmdExpand->setToolTip(QString::fromLatin1(m_texts.collapseTip));
        return;
    }
    // Collapsing rebuilds the tree, which lists its letters closed.
    const Result<bool> built = BuildLetterTree();
    if (!built.ok())
        TellUnreadable(built.error());
    if (!built.ok() || !*built)
        return;
    cmdExpand->setText(kExpand);
    cmdExpand->setToolTip(QString::fromLatin1(m_texts.expandTip));
}

void OutlineView::Outline1_Click()
{
    const int i = Outline1->listIndex();
    // In the tree only rows under a letter (indent 2) are items; letter rows are ignored here.
    if (i < 0 || (treeMode() && Outline1->indent(i) != 2))
        return;
    m_detailItem = Outline1->itemData(i);
    // Clearing what was shown makes showItemDetail treat this as a new pick and show the rows from
    // the top, even when the same item is clicked again.
    m_detailShown.clear();
    rereadDetail();
}

void OutlineView::Outline1_DblClick()
{
    const int i = Outline1->listIndex();
    if (i >= 0)
        Outline1->setItemExpanded(i, !Outline1->isItemExpanded(i));
}

void OutlineView::Outline1_KeyPress(int &keyAscii)
{
    // Enter acts on the item the focus frame marks, chosen or not yet: a letter of the tree
    // opens or closes, any other item is chosen as a click chooses it (in letter mode too,
    // where the items stand at the first level).
    if (keyAscii != 13 || !Outline1->chooseMarked())
        return;
    const int i = Outline1->listIndex();
    if (treeMode() && Outline1->indent(i) == 1)
        Outline1_DblClick();
    else
        Outline1_Click();
}

// The drop point, given in the bar's own pixels, is mapped through the main panel into the
// outline's and the grid's coordinates; a drop on neither does nothing.
void OutlineView::Picture1_Dropped(const QPoint &position)
{
    const QPoint inMain = Picture1->mapTo(pnlMain, position);
    const QPoint onOutline = Outline1->mapFrom(pnlMain, inMain);
    if (Outline1->rect().contains(onOutline))
        return Outline1_DragDrop(Twips::fromPx(onOutline.x()));
    const QPoint onGrid = Grid1->mapFrom(pnlMain, inMain);
    if (Grid1->rect().contains(onGrid))
        Grid1_DragDrop(Twips::fromPx(onGrid.x()));
}

// The bar's left edge moves to the drop point in the outline; a drop at 0 only rearranges.
void OutlineView::Outline1_DragDrop(int x)
{
    if (x > 0) {
        const QRect bar = twipsGeometry(Picture1);
        placeTwips(Picture1, x, bar.y(), bar.width(), bar.height());
    }
    ArrangeListAndGrid();
}

// The bar's right edge goes to the drop point: a grid at 3880, a drop at 1000 and a bar of 120 put
// the bar's left at 4760.
void OutlineView::Grid1_DragDrop(int x)
{
    const QRect grid = twipsGeometry(Grid1);
    if (x < grid.width()) {
        const QRect bar = twipsGeometry(Picture1);
        placeTwips(Picture1, grid.x() + x - bar.width(), bar.y(), bar.width(), bar.height());
    }
    ArrangeListAndGrid();
}

// The bar is kept inside the panel, the list ends a twip before it, and the grid starts after it;
// a size that would come out negative leaves that control as it is.
void OutlineView::ArrangeListAndGrid()
{
    const QRect panel = twipsGeometry(pnlMain);
    const QRect bar = twipsGeometry(Picture1);
    const SplitLayout s = arrangeSplit(panel.width(), panel.height(), bar.x(), bar.width());
    placeTwips(Picture1, s.barLeft, bar.y(), bar.width(), bar.height());
    if (s.listWidth) {
        const QRect list = twipsGeometry(m_listPanel);
        placeTwips(m_listPanel, list.x(), list.y(), *s.listWidth, list.height());
    }
    if (s.grid)
        placeTwips(Grid1, *s.grid);
}

// No rows, or none in the set, empty the grid and close the detail set; otherwise FillDetailGrid
// draws the set.
void OutlineView::showDetail(DetailRows rows)
{
    if (!rows || rows->rowCount() == 0) {
        ResetDetailGrid();
        DetailSet.reset();
        DetailSetOpen = false;
        return;
    }
    DetailSet = std::move(rows);
    DetailSetOpen = true;
    FillDetailGrid();
}

void OutlineView::clearDetail()
{
    ResetDetailGrid();
    DetailSet.reset();
    DetailSetOpen = false;
}

// A column never given a width gives -1.
int OutlineView::colWidthTwips(int col) const { return m_colWidths.value(col, -1); }

// The widths are recorded as well as set, so applyColWidths can reapply them; gaps are filled with
// -1: fromCol 2 on an empty record gives [-1, -1, w].
void OutlineView::setColWidths(const QList<int> &widths, int fromCol)
{
    for (int i = 0; i < widths.size(); ++i) {
        const int col = fromCol + i;
        while (m_colWidths.size() <= col)
            m_colWidths.append(-1);
        m_colWidths[col] = widths[i];
        Grid1->setColWidthTwips(col, widths[i]);
    }
}

void OutlineView::applyColWidths()
{
    // A change of the grid's rows or columns gives the columns their default widths back.
    for (int col = 0; col < m_colWidths.size(); ++col) {
        if (m_colWidths[col] >= 0)
            Grid1->setColWidthTwips(col, m_colWidths[col]);
    }
}

// Two rows, the headings and one blank row, so an empty detail grid still shows its columns.
void OutlineView::resetGrid(int cols, const QList<int> &widths, const QStringList &headings)
{
    WaitCursor wait;
    Grid1->setCols(cols);
    Grid1->setRows(2);
    applyColWidths();
    setColWidths(widths);
    Grid1->setRowHeightTwips(0, 450);
    // Headings start at column 1; column 0 numbers the rows.
    for (int c = 1; c < cols; ++c)
        Grid1->setTextMatrix(0, c, headings.value(c - 1));
    for (int c = 0; c < cols; ++c)
        Grid1->setTextMatrix(1, c, QString());
    Grid1->setRow(1);
    Grid1->setCol(1);
}

// Drawing is held off while columns and widths change, then turned back on once the row source is
// set.
void OutlineView::fillGrid(int cols, const QList<int> &widths, const QStringList &headings, int firstNumber)
{
    WaitCursor wait;
    Grid1->setUpdatesEnabled(false);
    Grid1->setCols(cols);
    Grid1->setRows(1);
    applyColWidths();
    setColWidths(widths);
    Grid1->setRowHeightTwips(0, 450);
    const int n = DetailSet->rowCount();
    // The number column widens for big sets: 12000 rows give 700 twips, 1500 give 600; fewer keep
    // the width recorded.
    setColWidths({numberColumnWidth(n, colWidthTwips(0))});
    for (int c = 1; c < cols; ++c)
        Grid1->setTextMatrix(0, c, headings.value(c - 1));
    // A pick's rows numbered: the grid asks only for the rows it draws, so a title on forty
    // thousand tracks costs no row of text more than a screen.
    Grid1->setRowSource(std::make_shared<NumberedRows>(DetailSet, QList<int>(), -1, firstNumber));
    Grid1->setRow(1);
    Grid1->setCol(1);
    Grid1->setUpdatesEnabled(true);
}
