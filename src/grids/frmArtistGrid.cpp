/*
 * Shows the catalogue's artists in a grid bound to a query, with the Sort, Select, Close, Next and
 * Find buttons it inherits from RecordGridWindow. The constructor builds and binds the grid.
 * Form_Load sets the query and catalogue and reads through the follower m_rows, leaving when
 * leaveWhenEmpty says so. SelectRecords and SortRecords replace the bound query and read again,
 * and each display of rows is followed by FormatGrid. showCount rebuilds the caption from the
 * binding's count, including when the binding signals that the rows are counted.
 */
#include "frmArtistGrid.h"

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

const GridButtonPanel kPanel{5325,
                             375,
                             0,
                             "&Sort...",
                             "Use to Select Data for the Grid",
                             "Use to Order the Data in the Grid",
                             " Use to Find Albums in Grid "};

} // namespace

frmArtistGrid::frmArtistGrid() : RecordGridWindow(kName, kPanel)
{
    setCaption(QStringLiteral(" Artists (Grid)"));
    setClientSizeTwips(8385, 5775);
    Controls::make<&frmArtistGrid::Grid1>(this, {75, 75, 8205, 5115});
    Grid1->setFollowsKeyboard(true);
    Data1 = new GridBinding(this, QStringLiteral("Data1"));
    Data1->bindGrid(Grid1);
    connect(Data1, &GridBinding::RowsCounted, this, &frmArtistGrid::showCount);
    Controls::tabChain({cmdSort, cmdSelect, cmdClose, Grid1, cmdNext, cmdFind});
}

// The catalogue path is set again before each read, so a reread by the follower uses the catalogue
// the application names now. Showing the rows is left to showRows.
Result<std::shared_ptr<QueryRowSource>> frmArtistGrid::readRows() const
{
    Data1->setDatabaseName(App().CatalogPathAndName);
    return Data1->readRows();
}

void frmArtistGrid::showRows(const std::shared_ptr<QueryRowSource> &rows)
{
    Data1->showRows(rows);
    FormatGrid();
}

void frmArtistGrid::Form_Load()
{
    std::optional<WaitText> wait(std::in_place,
                                 QStringLiteral(" Please wait while the Artist Grid Screen is loading..."));
    // Below the minimum height: the first resize raises it.
    resizeTwips(9000, 5784);
    CenterForm(this);
    Data1->setGridQuery(ArtistGrid::query());
    Data1->setDatabaseName(App().CatalogPathAndName);
    // The outcome is not told here: leaveWhenEmpty gets it with the binding and the wait text, and
    // when it returns true the count and focus below are skipped.
    const Outcome read = m_rows.readOwn([this] { return refresh(); });
    if (GridKit::leaveWhenEmpty(this, *Data1, read, QStringLiteral("The database holds no records for Artists."), wait))
        return;
    showCount();
    cmdSort->setFocus(Qt::OtherFocusReason);
}

// The layout is applied even after a failed read. Form_Load passes the outcome to leaveWhenEmpty,
// and SortRecords passes it to tellIfUnreadable.
Outcome frmArtistGrid::refresh()
{
    const Outcome read = Data1->refresh(); // told by the caller
    FormatGrid();
    return read;
}

// Rows whose count the first screen did not wait for fill it when they are counted.
void frmArtistGrid::showCount() { setCaption(GridKit::caption(QStringLiteral("Artists"), *Data1)); }

void frmArtistGrid::FormatGrid()
{
    applyLayout(Grid1, ArtistGrid::layout(), Data1->gridQuery().order);
    Grid1->setFixedAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
}

void frmArtistGrid::SelectRecords()
{
    // Built on the grid's bare statement: a selection replaces the one before, never narrows it.
    const auto narrowTo = [this](const GridKit::Criteria &criteria) {
        return Data1->refreshUnlessEmpty(Data1->gridQuery().with(criteria));
    };
    if (!GridKit::chooseSelection(Ask(ArtistSelectionRequest{}), narrowTo))
        return;
    FormatGrid();
    showCount();
}

void frmArtistGrid::SortRecords()
{
    // When no order is chosen, the query stays untouched. A chosen order is set on the bound query
    // and the grid is read again, with any failure told to the user.
    if (const auto order = GridKit::chooseOrder(ArtistGrid::sortKeys(), Data1->gridQuery().order)) {
        Data1->setGridQuery(Data1->gridQuery().orderedBy(*order));
        GridKit::tellIfUnreadable(refresh());
    }
}

// No ORDER BY here: OrderByText gives it separately, and the WHERE's values stay in GridParams
// rather than in the text.
QString frmArtistGrid::GridSql() const
{
    const GridQuery &query = Data1->gridQuery();
    return query.selectText() + query.whereText();
}

QVariantList frmArtistGrid::GridParams() const { return Data1->gridQuery().criteria.params; }

QString frmArtistGrid::OrderByText() const { return Data1->gridQuery().orderText(); }

void frmArtistGrid::Form_Resize()
{
    if (!GridKit::keepMinimumSize(this))
        return;
    // A height of 6000 twips gives a grid 4935 high from top 75 and puts the panel's top at 5145,
    // 135 below the grid's bottom.
    const int gridHeight = heightTwips() - 1065;
    place(Grid1, 75, 75, widthTwips() - 300, gridHeight);
    place(pnlButtons, widthTwips() - 8430, gridHeight + 210, 8265, 375);
}
