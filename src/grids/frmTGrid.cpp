/*
 * Shows every track in two grids laid over each other, one for each layout. Each grid has its own
 * GridBinding, and both are read and ordered together through LayoutPair. App().GridShowsChartWeek
 * picks the grid that is shown and searched. Form_Load gives both bindings their queries and the
 * catalogue, then reads rows through m_rows and leaves if there are none. Selecting and sorting go
 * through GridKit's dialogs and take the current criteria and order from datDate's query. The
 * caption's count always comes from datDate.
 */
#include "frmTGrid.h"

#include "GridKit.h"

#include "platform/forms/Asked.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/WindowPlacement.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/GridBinding.h"
#include "shell/AppState.h"
#include "shell/WaitText.h"

#include <QFrame>
#include <QPushButton>

#include <optional>

namespace {

const GridButtonPanel kPanel{
    5550, 375, 0, "&Sort...", "Use to Select Data for the Grid", "Use to Order the Data in the Grid", nullptr};

// Both grids follow the keyboard. The grid is returned so that the call can wrap Controls::make.
FlexGrid *makeGrid(FlexGrid *grid)
{
    grid->setFollowsKeyboard(true);
    return grid;
}

} // namespace

frmTGrid::frmTGrid() : RecordGridWindow(kName, kPanel)
{
    setCaption(QStringLiteral(" Tracks (Grid)"));
    setClientSizeTwips(8385, 6000);
    // Both grids take the same rectangle. grdWeek starts hidden until showLayout picks the grid to
    // show.
    makeGrid(Controls::make<&frmTGrid::grdDate>(this, {75, 75, 8205, 5340}));
    makeGrid(Controls::make<&frmTGrid::grdWeek>(this, {75, 75, 8205, 5340}));
    grdWeek->hide();
    datDate = new GridBinding(this, QStringLiteral("datDate"));
    datDate->bindGrid(grdDate);
    datWeek = new GridBinding(this, QStringLiteral("datWeek"));
    datWeek->bindGrid(grdWeek);
    // Only datDate's count reaches the caption, so rows counted later update it through this
    // signal.
    connect(datDate, &GridBinding::RowsCounted, this, &frmTGrid::showCount);
    Controls::tabChain({cmdClose, cmdSelect, cmdSort, grdDate, cmdFind, cmdNext, grdWeek});
}

void frmTGrid::Form_Load()
{
    // The wait text lives in an optional so that leaveWhenEmpty can be handed it along with the
    // read's outcome.
    std::optional<WaitText> wait(std::in_place,
                                 QStringLiteral(" Please wait while the Track Grid Screen is loading..."));
    resizeTwips(9000, 6405);
    CenterForm(this);
    // The query built with false goes to the date layout and the one built with true to the week
    // layout, matching TrackGrid::layout(false) and layout(true) below.
    layouts().take(TrackGrid::query(false), TrackGrid::query(true));
    datDate->setDatabaseName(App().CatalogPathAndName);
    datWeek->setDatabaseName(App().CatalogPathAndName);
    const Outcome read = m_rows.readOwn([this] { return refresh(); });
    // When leaveWhenEmpty reports true, loading stops here, before any grid is formatted or
    // counted.
    if (GridKit::leaveWhenEmpty(this, *datDate, read, QStringLiteral("The database holds no records for Tracks."),
                                wait))
        return;
    showLayout();
    showCount();
}

GridKit::LayoutPair frmTGrid::layouts() const { return {datDate, datWeek}; }

Outcome frmTGrid::refresh() { return layouts().refresh(); }

QVariantList frmTGrid::WhereParams() const { return datDate->gridQuery().criteria.params; }

QString frmTGrid::OrderClause() const { return datDate->gridQuery().orderText(); }

void frmTGrid::showLayout()
{
    GridKit::LayoutPair::show(
        grdDate, grdWeek, [this] { FormatDateGrid(); }, [this] { FormatWeekGrid(); });
}

// Both layouts are formatted with datDate's order, so the week grid marks the same sort keys as
// the date grid.
void frmTGrid::FormatDateGrid() { applyLayout(grdDate, TrackGrid::layout(false), datDate->gridQuery().order); }

void frmTGrid::FormatWeekGrid() { applyLayout(grdWeek, TrackGrid::layout(true), datDate->gridQuery().order); }

// The count is the chart-date layout's, whichever layout is shown. Rows whose count the
// first screen did not wait for fill it when they are counted.
void frmTGrid::showCount() { setCaption(GridKit::caption(QStringLiteral("Tracks"), *datDate)); }

// Searches act on whichever grid the flag shows, so changing the flag changes the grid searched.
FlexGrid *frmTGrid::searchedGrid() const { return App().GridShowsChartWeek ? grdWeek : grdDate; }

QStringList frmTGrid::searchItems() const { return TrackGrid::searchItems(App().GridShowsChartWeek); }

SearchColumn frmTGrid::searchColumn(const QString &item) const
{
    return TrackGrid::searchColumn(item, App().GridShowsChartWeek);
}

void frmTGrid::SelectRecords()
{
    // A chosen selection narrows both layouts at once, through LayoutPair's refreshWithRows.
    const auto narrowTo = [this](const GridKit::Criteria &criteria) { return layouts().refreshWithRows(criteria); };
    // When chooseSelection returns false, the grids and the caption are left as they were.
    if (!GridKit::chooseSelection(Ask(TrackSelectionRequest{}), narrowTo))
        return;
    showLayout();
    showCount();
}

void frmTGrid::SortRecords()
{
    // The dialog opens on datDate's current order; an empty result means nothing is reordered.
    const auto order = GridKit::chooseOrder(TrackGrid::sortKeys(), datDate->gridQuery().order);
    if (!order)
        return;
    layouts().orderBy(*order);
    // A failed refresh is reported, yet the layout is still shown again under the new order.
    GridKit::tellIfUnreadable(refresh());
    showLayout();
}

void frmTGrid::Form_Resize()
{
    // Placement is skipped whenever keepMinimumSize returns false.
    if (!GridKit::keepMinimumSize(this))
        return;
    // The grids leave 1065 twips of the client height below them. With a height of 6000 the grids
    // are 4935 high and the panel top is at 5145. The panel's right edge stays 165 twips inside
    // the client's right edge.
    const int gridHeight = heightTwips() - 1065;
    for (FlexGrid *grid : {grdDate, grdWeek})
        place(grid, 75, 75, widthTwips() - 300, gridHeight);
    place(pnlButtons, widthTwips() - 8430, gridHeight + 210, 8265, 375);
}
