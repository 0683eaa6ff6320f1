/*
 * Runs the album grid window, which has two panes, one for the chart-date layout and one for the
 * chart-week layout. Each pane holds an album grid above a tracks grid, divided by a draggable
 * bar. The two layouts' bindings are read, narrowed and ordered together through LayoutPair, and
 * the date binding's query supplies the count, order and criteria text. Clicking an album reads
 * its tracks, by the ID its row keeps, into m_tracks and fills the tracks grid. readPaneTracks,
 * showPaneTracks and keepTracksPlace let that pane follow the album after the data changes, and
 * Select and Sort redraw the layout and hide the tracks.
 */
#include "frmAGrid.h"

#include "GridKit.h"
#include "platform/db/ChangeNotices.h"
#include "platform/forms/Asked.h"
#include "platform/forms/Busy.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/WindowPlacement.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/GridBinding.h"
#include "platform/grid/PlaceKeeper.h"
#include "shell/AppState.h"
#include "shell/WaitText.h"
#include "stores/AlbumStore.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <optional>

namespace {

// The buttons start 375 below the panel's top, which leaves that strip for the count label and the
// two check boxes that buildButtonPanel places at top 0.
const GridButtonPanel kPanel{4950,
                             735,
                             375,
                             "So&rt...",
                             " Use to Select Data for the Grid ",
                             " Use to Order the Data in the Grid ",
                             " Use to Find Albums in Grid "};

} // namespace

// The rectangle is stored before the control is placed, and later layout arithmetic reads it from
// here. Only the widget's size is clamped at 0; the stored width and height keep any negative
// value.
void frmAGrid::Placed::move(int l, int t, int w, int h)
{
    left = l;
    top = t;
    width = w;
    height = h;
    Form::place(control, l, t, qMax(0, w), qMax(0, h));
}

bool frmAGrid::App_ShowsWeek() { return App().GridShowsChartWeek; }

frmAGrid::frmAGrid() : RecordGridWindow(kName, kPanel)
{
    setCaption(QStringLiteral(" Albums (Grid)"));
    setClientSizeTwips(8385, 5730);
    // Both panes are built alike. The week pane's frame is hidden at once, so the date pane is the
    // one visible at first.
    buildPane(m_date, "fraDate", "grdDate", "picDate", "grdDateTracks");
    buildPane(m_week, "fraWeek", "grdWeek", "picWeek", "grdWeekTracks");
    fraDate = static_cast<QFrame *>(m_date.frame.control);
    grdDate = m_date.albumGrid;
    picDate = static_cast<QFrame *>(m_date.bar.control);
    grdDateTracks = m_date.trackGrid;
    fraWeek = static_cast<QFrame *>(m_week.frame.control);
    grdWeek = m_week.albumGrid;
    picWeek = static_cast<QFrame *>(m_week.bar.control);
    grdWeekTracks = m_week.trackGrid;
    fraWeek->hide();
    // Each layout has its own binding over its own grid. Only the date binding's count drives the
    // caption and the total label.
    datDate = new GridBinding(this, QStringLiteral("datDate"));
    datDate->bindGrid(grdDate);
    datWeek = new GridBinding(this, QStringLiteral("datWeek"));
    datWeek->bindGrid(grdWeek);
    connect(datDate, &GridBinding::RowsCounted, this, &frmAGrid::showCount);
    buildButtonPanel();
    // m_buttons repeats kPanel's rectangle so that layOutPanes can move the panel while keeping
    // its width and height.
    m_buttons = {pnlButtons, 75, 4950, 8265, 735};
    Controls::tabChain({cmdSelect, cmdSort, cmdClose, chkTracks, chkAlphaTracks, grdDate, grdDateTracks, cmdNext,
                        cmdFind, grdWeekTracks, grdWeek});
}

void frmAGrid::buildPane(Pane &pane, const char *frame, const char *grid, const char *bar, const char *tracks)
{
    // Each pane starts at the first client size: a frame of 8205 by 4770, albums to 2265, a
    // 60-high bar at 2325 and tracks from 2400. layOutPanes later replaces all of these.
    auto *f = Controls::make<QFrame>(this, QString::fromLatin1(frame), {});
    pane.frame = {f};
    pane.frame.move(75, 75, 8205, 4770);
    pane.albumGrid = Controls::make<FlexGrid>(f, QString::fromLatin1(grid), {});
    pane.albumGrid->setFollowsKeyboard(true);
    pane.albums = {pane.albumGrid};
    pane.albums.move(0, 0, 8205, 2265);
    pane.bar = {Controls::make<GridKit::SplitterBar>(f, QString::fromLatin1(bar), {})};
    pane.bar.move(0, 2325, 8205, 60);
    pane.trackGrid = Controls::make<FlexGrid>(f, QString::fromLatin1(tracks), {});
    pane.trackGrid->hide();
    pane.tracks = {pane.trackGrid};
    pane.tracks.move(0, 2400, 8205, 2340);
    // The handlers capture the window's member pane by reference, so each one acts on the pane it
    // was built for.
    connect(pane.albumGrid, &FlexGrid::Click, this, [this, &pane] { albumClicked(pane); });
    connect(pane.albumGrid, &FlexGrid::DragDrop, this,
            [this, &pane](QWidget *, int, int y) { albumsDragDrop(pane, y); });
    connect(pane.trackGrid, &FlexGrid::DragDrop, this,
            [this, &pane](QWidget *, int, int y) { tracksDragDrop(pane, y); });
}

void frmAGrid::buildButtonPanel()
{
    Controls::make<&frmAGrid::lblTotal>(this, {75, 0, 510, 195, pnlButtons});
    lblTotal->setToolTip(QStringLiteral(" Total Number of Tracks "));
    Controls::make<&frmAGrid::chkTracks>(this, {3375, 0, 1560, 195, pnlButtons}, QStringLiteral("Show Tracks"))
        ->setToolTip(QStringLiteral(" Use to Display Tracks Grid "));
    Controls::make<&frmAGrid::chkAlphaTracks>(this, {5325, 0, 2085, 195, pnlButtons},
                                              QStringLiteral("Tracks Alpha Sort"))
        ->setToolTip(QStringLiteral(" Use to Sort Tracks Alphabetically  "));
    // Alphabetical track order is on at first. tracksOf and FormatTracksGrid read the box each
    // time they run.
    chkAlphaTracks->setChecked(true);
    // A change of value by code shows or hides the pane as a click does.
    connect(chkTracks, &QCheckBox::toggled, this, &frmAGrid::chkTracks_Click);
}

void frmAGrid::Form_Load()
{
    std::optional<WaitText> wait(std::in_place,
                                 QStringLiteral(" Please wait while the Album Grid Screen is loading..."));
    resizeTwips(GridKit::kMinWidthTwips, GridKit::kMinHeightTwips);
    CenterForm(this);
    // Both layouts take their first queries before either binding is given the database.
    layouts().take(AlbumGrid::query(false), AlbumGrid::query(true));
    datDate->setDatabaseName(App().CatalogPathAndName);
    datWeek->setDatabaseName(App().CatalogPathAndName);
    // The read goes through m_albums, whose unreadable state later stops the tracks pane from
    // following an album (see followsTracks).
    const Outcome read = m_albums.readOwn([this] { return refresh(); });
    // When leaveWhenEmpty answers true, the load stops before any layout is drawn or count shown.
    if (GridKit::leaveWhenEmpty(this, *datDate, read, QStringLiteral("The database holds no records for Albums."),
                                wait))
        return;
    showLayout();
    // Only a change of state reaches chkTracks_Click, through the toggled signal.
    chkTracks->setChecked(false);
    showCount();
}

GridKit::LayoutPair frmAGrid::layouts() const { return {datDate, datWeek}; }

Outcome frmAGrid::refresh() { return layouts().refresh(); }

QString frmAGrid::WhereText() const { return datDate->gridQuery().whereText(); }

QVariantList frmAGrid::WhereParams() const { return datDate->gridQuery().criteria.params; }

QString frmAGrid::OrderByText() const { return datDate->gridQuery().orderText(); }

QString frmAGrid::DateGridSql() const { return datDate->gridQuery().sql(); }

QString frmAGrid::WeekGridSql() const { return datWeek->gridQuery().sql(); }

// Rows whose count the first screen did not wait for fill it when they are counted.
void frmAGrid::showCount()
{
    setCaption(GridKit::caption(QStringLiteral("Albums"), *datDate));
    const bool counted = !datDate->gridCountPending();
    // While the count is pending, the label is emptied rather than showing a partial number. For
    // example, 1234 counted rows show "(1234 Albums)".
    lblTotal->setText(counted ? QStringLiteral("(%1 Albums)").arg(datDate->gridRowCount()) : QString());
    lblTotal->adjustSize(); // as wide as the count needs
}

void frmAGrid::FormatDateGrid()
{
    // Headings are marked by the date binding's order, the order SortRecords reads and then sets
    // for both layouts. The ID column is as wide as five digits in the window's font.
    applyLayout(grdDate, AlbumGrid::layout(false, GridKit::textWidthTwips(this, QStringLiteral("12345"))),
                datDate->gridQuery().order);
}

void frmAGrid::FormatWeekGrid()
{
    applyLayout(grdWeek, AlbumGrid::layout(true, GridKit::textWidthTwips(this, QStringLiteral("12345"))),
                datDate->gridQuery().order);
}

void frmAGrid::showLayout()
{
    GridKit::LayoutPair::show(
        fraDate, fraWeek, [this] { FormatDateGrid(); }, [this] { FormatWeekGrid(); });
}

void frmAGrid::afterActivate() { showLayout(); }

// The grid searched is the one the app setting names at the moment of each call.
FlexGrid *frmAGrid::searchedGrid() const { return App().GridShowsChartWeek ? grdWeek : grdDate; }

QStringList frmAGrid::searchItems() const { return AlbumGrid::searchItems(App().GridShowsChartWeek); }

SearchColumn frmAGrid::searchColumn(const QString &item) const
{
    return AlbumGrid::searchColumn(item, App().GridShowsChartWeek);
}

void frmAGrid::SelectRecords()
{
    // Narrowing refreshes both layouts' rows, and success recounts them because their number may
    // have changed.
    const auto narrowTo = [this](const GridKit::Criteria &criteria) { return layouts().refreshWithRows(criteria); };
    if (GridKit::chooseSelection(Ask(AlbumSelectionRequest{}), narrowTo))
        showRows(true);
}

void frmAGrid::SortRecords()
{
    // chooseOrder starts from the current order. When no order comes back, the grid and its order
    // are left untouched.
    const auto order = GridKit::chooseOrder(AlbumGrid::sortKeys(), datDate->gridQuery().order);
    if (!order)
        return;
    layouts().orderBy(*order);
    // A failed read is reported, but the layout is still redrawn and the tracks hidden. There is
    // no recount, because ordering keeps the number of rows.
    GridKit::tellIfUnreadable(refresh());
    showRows(false);
}

void frmAGrid::showRows(bool recount)
{
    showLayout();
    chkTracks->setChecked(false); // which hides the tracks
    if (recount)
        showCount();
}

void frmAGrid::Form_Resize()
{
    // Nothing is laid out while keepMinimumSize answers false.
    if (!GridKit::keepMinimumSize(this))
        return;
    layOutPanes(widthTwips(), heightTwips(), widthTwips() - kBorderWidthTwips, heightTwips() - kBorderHeightTwips);
}

void frmAGrid::layOutPanes(int outerWidth, int outerHeight, int innerWidth, int innerHeight)
{
    // Both panes are laid out, whether shown or not.
    for (Pane *pane : {&m_date, &m_week}) {
        if (!chkTracks->isChecked()) {
            // Without tracks, the album grid fills the whole frame. For example, an inner width of
            // 8700 and an outer height of 6500 give a frame 8400 wide and 5060 high.
            pane->frame.move(150, 150, innerWidth - 300, outerHeight - 1440);
            pane->bar.control->hide();
            pane->albums.move(0, 0, pane->frame.width, pane->frame.height);
            continue;
        }
        pane->frame.move(168, 168, innerWidth - 330, innerHeight - 1100);
        pane->bar.control->show();
        // With tracks, take a frame 4000 high: albums get 1938, the bar sits at 1939, and tracks
        // start at 2000 with height 4000 − (1938 + 62) = 2000.
        pane->albums.move(0, 0, pane->frame.width, pane->frame.height / 2 - 62);
        pane->bar.move(0, pane->albums.height + 1, pane->frame.width, 60);
        pane->tracks.move(0, pane->bar.top + 61, pane->frame.width, pane->frame.height - (pane->albums.height + 62));
    }
    // The buttons keep their size and follow the window's right edge.
    m_buttons.move(outerWidth - 8430, m_date.frame.height + 255, m_buttons.width, m_buttons.height);
}

// The album grid's tracks pane: shown and hidden by "Show Tracks", filled by a click on
// an album, divided by dragging the bar between the two grids.

void frmAGrid::chkTracks_Click(bool shown)
{
    // Acts only on the pane shownPane returns, and the other pane keeps its tracks grid as it was.
    Pane &pane = shownPane();
    if (shown) {
        pane.frame.control->show();
        // For example, with a frame 4770 high: albums get 2385, the bar sits at 2386, and tracks
        // start at 2447 with height 2385 − 61 = 2324.
        pane.albums.move(0, 0, pane.frame.width, pane.frame.height / 2);
        pane.bar.move(0, pane.albums.height + 1, pane.frame.width, 60);
        pane.tracks.move(0, pane.bar.top + 61, pane.albums.width, pane.albums.height - 61);
        pane.trackGrid->show();
        pane.bar.control->show();
        chkTracks->setToolTip(QStringLiteral(" Use to Hide Tracks Grid "));
        return;
    }
    pane.albums.move(0, 0, pane.frame.width, pane.frame.height);
    // Hiding forgets the album, so followsTracks turns false and data changes stop refilling the
    // pane. The tracks grid is then emptied to its heading row.
    m_tracksAlbum = QVariant();
    pane.trackGrid->hide();
    pane.bar.control->hide();
    FormatTracksGrid(pane);
    chkTracks->setToolTip(QStringLiteral(" Use to Display Tracks Grid "));
}

void frmAGrid::albumClicked(Pane &pane)
{
    // A click while the pane is hidden first checks Show Tracks, whose handler halves the album
    // grid.
    if (pane.trackGrid->isHidden())
        chkTracks->setChecked(true);
    FlexGrid *albums = pane.albumGrid;
    // The album is found by the ID its row keeps, never by the text of a cell.
    m_tracksAlbum = albums->row() >= albums->fixedRows() ? albums->rowData(albums->row()) : QVariant();
    // The pane follows the tables its tracks are read from.
    const Result<Rows> tracks = m_tracksPane.readOwn([this] { return tracksOf(m_tracksAlbum); });
    if (!tracks) {
        // Tracks that cannot be read are not an album without tracks: the user is told.
        FormatTracksGrid(pane);
        m_tracks = Rows();
        TellUnreadable(tracks.error());
        return;
    }
    // An album with no tracks leaves the pane with its headings only and skips the scroll below.
    if (!showTracks(pane, *tracks))
        return;
    // Halving the album grid may have hidden the album clicked: it becomes the second row shown.
    if (!albums->rowIsVisible(albums->row()))
        albums->setTopRow(albums->row() - 1);
}

Result<Rows> frmAGrid::tracksOf(const QVariant &album) const
{
    // Read fresh each time with the pane's columns, in alphabetical order while Tracks Alpha Sort
    // is checked.
    return AlbumGridReads(database()).tracks(album, AlbumGrid::tracksColumns(), chkAlphaTracks->isChecked());
}

bool frmAGrid::showTracks(Pane &pane, const Rows &tracks)
{
    FormatTracksGrid(pane);
    // With no rows, showTracks answers false and the grid keeps only its heading row.
    m_tracks = tracks.isEmpty() ? Rows() : tracks;
    if (m_tracks.isEmpty())
        return false;
    FillTracksGrid(pane);
    return true;
}

// Albums that cannot be read have been told once: the pane stays as it is too, as it does
// while it shows no album's tracks.
bool frmAGrid::followsTracks() const { return m_tracksAlbum.isValid() && !m_albums.isUnreadable(); }

Result<frmAGrid::PaneTracks> frmAGrid::readPaneTracks() const
{
    // A pane that follows no album returns before touching the database.
    if (!followsTracks())
        return PaneTracks();
    // A catalogue that cannot be read now is no album gone: the pane stays as it is.
    const Result<bool> stored = AlbumStore(database()).isStored(m_tracksAlbum.toLongLong());
    if (!stored.ok())
        return stored.error();
    // An album no longer stored is reported as followed and gone, so showPaneTracks forgets it and
    // leaves the pane with no tracks.
    if (!*stored)
        return PaneTracks{.follows = true, .albumGone = true, .rows = {}};
    Result<Rows> tracks = tracksOf(m_tracksAlbum);
    if (!tracks)
        return tracks.error(); // and the pane keeps the tracks it lists
    return PaneTracks{.follows = true, .albumGone = false, .rows = std::move(tracks).value()};
}

void frmAGrid::showPaneTracks(const PaneTracks &tracks)
{
    if (!tracks.follows)
        return;
    if (tracks.albumGone)
        m_tracksAlbum = QVariant();
    showTracks(shownPane(), tracks.rows);
}

// The callable is taken before the pane is refilled and run after it. It is empty when the pane
// follows no album.
std::function<void()> frmAGrid::keepTracksPlace()
{
    // The pane stays on its track, scrolled as it was, where the track is still listed.
    if (!followsTracks())
        return {};
    FlexGrid *tracks = shownPane().trackGrid;
    return [tracks, place = PlaceKeeper(tracks)] { place.restore(tracks); };
}

void frmAGrid::FormatTracksGrid(Pane &pane)
{
    FlexGrid *tracks = pane.trackGrid;
    // Cutting back to one row clears every track. The layout is then reapplied with an empty
    // order, so no heading carries a sort mark.
    tracks->setRows(1);
    applyLayout(tracks, AlbumGrid::tracksLayout(chkAlphaTracks->isChecked()), {});
    // Column 0's fixed cells are left-aligned, whatever the layout gives them.
    tracks->setFixedAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
}

void frmAGrid::FillTracksGrid(Pane &pane)
{
    const WaitCursor wait;
    FlexGrid *tracks = pane.trackGrid;
    const int count = int(m_tracks.rows.size());
    // The number column widens with the row count, since rowNumber uses at least three digits and
    // 1000 rows need four.
    tracks->setColWidthTwips(0, AlbumGrid::numberColumnTwips(count));
    // Each row holds the pane's columns, then the track's ID.
    std::vector<QStringList> rows;
    std::vector<QVariant> ids;
    rows.reserve(size_t(count));
    ids.reserve(size_t(count));
    int n = 0;
    for (const QVariantList &t : std::as_const(m_tracks.rows)) {
        rows.push_back(AlbumGrid::tracksRow(++n, t));
        // The last value of each track is its ID, which becomes the row's data.
        ids.push_back(t.last());
    }
    tracks->addRows(rows, ids);
    // Row 1 is the first track, under the single heading row.
    tracks->setRow(1);
    tracks->setCol(1);
}

void frmAGrid::albumsDragDrop(Pane &pane, int y)
{
    // A drop at or above the album grid's top is ignored.
    if (y <= 0)
        return;
    pane.bar.move(pane.bar.left, y, pane.bar.width, pane.bar.height);
    MoveSplitter();
}

void frmAGrid::tracksDragDrop(Pane &pane, int y)
{
    // y counts from the tracks grid's top, and a drop at or below its bottom edge is ignored.
    if (pane.tracks.height <= y)
        return;
    // The bar's lower edge lands on the point of the drop.
    pane.bar.move(pane.bar.left, pane.tracks.top + y - pane.bar.height, pane.bar.width, pane.bar.height);
    MoveSplitter();
}

void frmAGrid::MoveSplitter()
{
    Pane &pane = shownPane();
    // A bar past the frame's bottom is pulled back so that it ends one above the bottom. For
    // example, a frame 4770 high with a 60-high bar puts its top at 4709.
    if (pane.bar.top + pane.bar.height > pane.frame.height)
        pane.bar.move(pane.bar.left, pane.frame.height - pane.bar.height - 1, pane.bar.width, pane.bar.height);
    // Albums end one above the bar, and tracks start right below it, sized with the same 62 that
    // layOutPanes uses.
    pane.albums.move(pane.albums.left, pane.albums.top, pane.albums.width, pane.bar.top - 1);
    pane.tracks.move(pane.tracks.left, pane.bar.top + pane.bar.height, pane.tracks.width,
                     pane.frame.height - (pane.albums.height + 62));
    FlexGrid *albums = pane.albumGrid;
    const int row = albums->row();
    // If the row after the current album is hidden, or the current album itself is hidden when it
    // is the last row, the current row becomes the second row shown.
    if (row < albums->rows() - 1 ? !albums->rowIsVisible(row + 1) : !albums->rowIsVisible(row))
        albums->setTopRow(row - 1);
}
