/*
 * Shows albums and tracks in a grid of sixteen columns bound to a query, which the user changes
 * through sort and column choices; columns can also be reordered by dragging a heading. Form_Load
 * reads through the follower m_rows and leaves when leaveWhenEmpty says so. SortRecords queries
 * again at once, while ChooseColumns only stores the new query for the next sort or refresh. A
 * drag is a MouseDown on the heading row that records the column, then a MouseUp that moves it.
 * Activation, deactivation and unload are each reported to the forms runtime.
 */
#include "frmCustomGrid.h"

#include "CustomGridRules.h"
#include "GridKit.h"
#include "frmCustomColumns.h"
#include "frmCustomSort.h"

#include "platform/forms/Asked.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/WindowPlacement.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/GridBinding.h"
#include "shell/AppState.h"
#include "shell/WaitText.h"
#include "stores/GridReads.h"

#include <QFrame>
#include <QPushButton>

#include <optional>

namespace {

constexpr int kColumns = 16;

} // namespace

frmCustomGrid::frmCustomGrid() : Form(QString::fromLatin1(kName))
{
    setCaption(QStringLiteral(" Custom Viewing Grid  ( Albums & Tracks )"));
    setClientSizeTwips(8385, 5775);
    Controls::make<&frmCustomGrid::grd>(this, {75, 150, 8205, 5115});
    Data1 = new GridBinding(this, QStringLiteral("Data1"));
    Data1->bindGrid(grd);
    Controls::make<&frmCustomGrid::pnlButtons>(this, {75, 5325, 8265, 375});
    Controls::make<&frmCustomGrid::cmdRefresh>(this, {0, 0, 1455, 360, pnlButtons}, QStringLiteral("&Refresh"))
        ->setToolTip(QStringLiteral(" Use to Refresh the Grid Display "));
    Controls::make<&frmCustomGrid::cmdColumns>(this, {1760, 0, 1455, 360, pnlButtons}, QStringLiteral("Co&lumns..."))
        ->setToolTip(QStringLiteral(" Use to Select which Columns appear in the Grid "));
    Controls::make<&frmCustomGrid::cmdSelect>(this, {3390, 0, 1455, 360, pnlButtons}, QStringLiteral("&Select..."))
        ->setToolTip(QStringLiteral(" Use to Select Data for the Grid "));
    Controls::make<&frmCustomGrid::cmdSort>(this, {5025, 0, 1455, 360, pnlButtons}, QStringLiteral("&Sort..."))
        ->setToolTip(QStringLiteral(" Use to Order the Data in the Grid "));
    Controls::make<&frmCustomGrid::cmdClose>(this, {6750, 0, 1455, 360, pnlButtons}, QStringLiteral("&Close"))
        ->setToolTip(QStringLiteral(" Use to Close this Screen "));
    // Nothing ever shows these three; their actions stand ready all the same.
    for (QPushButton *hidden : {cmdRefresh, cmdColumns, cmdSelect})
        hidden->hide();
    setCancelButton(cmdClose);
    connect(cmdRefresh, &QPushButton::clicked, this, &frmCustomGrid::cmdRefresh_Click);
    connect(cmdColumns, &QPushButton::clicked, this, &frmCustomGrid::ChooseColumns);
    connect(cmdSort, &QPushButton::clicked, this, &frmCustomGrid::SortRecords);
    setCloseButton(cmdClose);
    setWindowMenus(WindowMenus::WhileInFront);
    connect(grd, &FlexGrid::MouseDown, this, &frmCustomGrid::grd_MouseDown);
    connect(grd, &FlexGrid::MouseUp, this, &frmCustomGrid::grd_MouseUp);
    Controls::tabChain({grd, cmdClose, cmdSort});
}

void frmCustomGrid::Form_Load()
{
    std::optional<WaitText> wait(std::in_place,
                                 QStringLiteral(" Please wait while the Custom Grid Screen is loading..."));
    // The column count is set before the first read, and the merge loop below covers the same
    // count.
    grd->setCols(kColumns);
    Data1->setDatabaseName(App().CatalogPathAndName);
    Data1->setGridQuery(CustomGridReads::query());
    const Outcome read = m_rows.readOwn([this] { return refreshGrid(); });
    if (GridKit::leaveWhenEmpty(this, *Data1, read, QStringLiteral("The database holds no records to display."), wait))
        return;
    // Reached only when the window stays: merging is then turned on for all sixteen columns.
    for (int c = 0; c < kColumns; ++c)
        grd->setMergeCol(c, true);
    // Below the minimum height: the first resize raises it.
    resizeTwips(GridKit::kMinWidthTwips, 6180);
    CenterForm(this);
}

void frmCustomGrid::cmdRefresh_Click() { GridKit::tellIfUnreadable(refreshGrid()); }

// The heading row is set to 450 twips after each refresh, as showRows does after a follower's
// reread. The outcome goes back unreported.
Outcome frmCustomGrid::refreshGrid()
{
    const Outcome read = Data1->refresh(); // told by the caller
    grd->setRowHeightTwips(0, 450);
    return read;
}

Result<std::shared_ptr<QueryRowSource>> frmCustomGrid::readRows() const
{
    Data1->setDatabaseName(App().CatalogPathAndName);
    return Data1->readRows();
}

void frmCustomGrid::showRows(const std::shared_ptr<QueryRowSource> &rows)
{
    // The rows are shown as the grid shows them now: its columns stay where the user
    // dragged them (the current track and the scroll are kept by the follower).
    QStringList headings;
    // The headings are taken before the new rows are shown, in the order the user left them.
    for (int c = 0; c < grd->cols(); ++c)
        headings << grd->textMatrix(0, c);
    Data1->showRows(rows);
    grd->setRowHeightTwips(0, 450);
    // For each earlier position c, the old heading is searched for from c + 1 onward and moved
    // back to c. With old headings A,B,C and new columns C,A,B: c=0 finds A at 1, giving A,C,B;
    // c=1 finds B at 2, giving A,B,C. A heading already in place is not found, because the search
    // starts past c.
    for (int c = 0; c < headings.size() && c < grd->cols(); ++c) {
        for (int from = c + 1; from < grd->cols(); ++from) {
            if (grd->textMatrix(0, from) == headings[c]) {
                grd->moveColumn(from, c);
                break;
            }
        }
    }
}

void frmCustomGrid::SortRecords()
{
    const auto keys = Ask(CustomSortRequest{});
    if (!keys)
        return;
    // When there is no answer, the grid stays as it is; otherwise the keys chosen become the
    // query's order.
    Data1->setGridQuery(Data1->gridQuery().orderedBy(CustomGrid::sortOrder(*keys)));
    // The grid lays its columns out from the query again: a dragged order is gone.
    GridKit::tellIfUnreadable(refreshGrid());
}

void frmCustomGrid::ChooseColumns()
{
    const auto ticked = Ask(CustomColumnsRequest{});
    if (!ticked)
        return;
    // Shown at the next query: a sort or a refresh.
    const GridQuery &shown = Data1->gridQuery();
    // The new column set takes the current criteria and order, so only the columns change at the
    // next query.
    GridQuery next = CustomGrid::columnsQuery(*ticked).with(shown.criteria);
    next.order = shown.order;
    Data1->setGridQuery(next);
}

QString frmCustomGrid::ColumnsSql() const { return Data1->gridQuery().selectText(); }

// The order text comes from CustomGridReads, and GridSql appends it after the WHERE to give the
// whole statement.
QString frmCustomGrid::OrderSql() const { return CustomGridReads::orderText(Data1->gridQuery().order); }

QString frmCustomGrid::GridSql() const
{
    const GridQuery &query = Data1->gridQuery();
    return query.selectText() + query.whereText() + OrderSql();
}

void frmCustomGrid::grd_MouseDown()
{
    // Reset on every press, so a press below the heading row leaves the next release moving
    // nothing.
    m_dragFrom = -1;
    if (grd->mouseRow() == 0) {
        m_dragFrom = grd->mouseCol();
        setCursor(Qt::SizeHorCursor);
    }
}

void frmCustomGrid::grd_MouseUp()
{
    unsetCursor();
    // A release outside every column moves nothing.
    if (m_dragFrom >= 0)
        grd->moveColumn(m_dragFrom, grd->mouseCol());
}

// Activation reports the window to the forms runtime as in front. Deactivation and unload both go
// through leave to report it gone, and unload is never cancelled.
void frmCustomGrid::Form_Activate() { Forms::runtime().reportState(this, true); }

void frmCustomGrid::leave() { Forms::runtime().reportState(this, false); }

void frmCustomGrid::Form_Deactivate() { leave(); }

void frmCustomGrid::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    leave();
}

void frmCustomGrid::Form_Resize()
{
    if (!GridKit::keepMinimumSize(this))
        return;
    // The same placement as the artist grid: the panel sits 210 twips below where the grid's
    // height ends.
    const int gridHeight = heightTwips() - 1065;
    place(grd, 75, 75, widthTwips() - 300, gridHeight);
    place(pnlButtons, widthTwips() - 8430, gridHeight + 210, 8265, 375);
}
