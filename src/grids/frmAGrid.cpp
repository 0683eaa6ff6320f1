#include "frmAGrid.h"

#include "GridKit.h"

#include "platform/db/ChangeNotices.h"
#include "platform/forms/Asked.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/WindowPlacement.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/GridBinding.h"
#include "shell/AppState.h"
#include "shell/WaitText.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <optional>

namespace {

const GridButtonPanel kPanel{4950,
                             735,
                             375,
                             "So&rt...",
                             " Use to Select Data for the Grid ",
                             " Use to Order the Data in the Grid ",
                             " Use to Find Albums in Grid "};

} // namespace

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
    datDate = new GridBinding(this, QStringLiteral("datDate"));
    datDate->bindGrid(grdDate);
    datWeek = new GridBinding(this, QStringLiteral("datWeek"));
    datWeek->bindGrid(grdWeek);
    connect(datDate, &GridBinding::RowsCounted, this, &frmAGrid::showCount);
    buildButtonPanel();
    m_buttons = {pnlButtons, 75, 4950, 8265, 735};
    Controls::tabChain({cmdSelect, cmdSort, cmdClose, chkTracks, chkAlphaTracks, grdDate, grdDateTracks, cmdNext,
                        cmdFind, grdWeekTracks, grdWeek});
}

void frmAGrid::buildPane(Pane &pane, const char *frame, const char *grid, const char *bar, const char *tracks)
{
    auto *f = new QFrame(this);
    f->setObjectName(QString::fromLatin1(frame));
    pane.frame = {f};
    pane.frame.move(75, 75, 8205, 4770);
    pane.albumGrid = new FlexGrid(f);
    pane.albumGrid->setObjectName(QString::fromLatin1(grid));
    pane.albumGrid->setFollowsKeyboard(true);
    pane.albums = {pane.albumGrid};
    pane.albums.move(0, 0, 8205, 2265);
    pane.bar = {new GridKit::SplitterBar(f, QString::fromLatin1(bar))};
    pane.bar.move(0, 2325, 8205, 60);
    pane.trackGrid = new FlexGrid(f);
    pane.trackGrid->setObjectName(QString::fromLatin1(tracks));
    pane.trackGrid->hide();
    pane.tracks = {pane.trackGrid};
    pane.tracks.move(0, 2400, 8205, 2340);
    connect(pane.albumGrid, &FlexGrid::Click, this, [this, &pane] { albumClicked(pane); });
    connect(pane.albumGrid, &FlexGrid::DragDrop, this,
            [this, &pane](QWidget *, int, int y) { albumsDragDrop(pane, y); });
    connect(pane.trackGrid, &FlexGrid::DragDrop, this,
            [this, &pane](QWidget *, int, int y) { tracksDragDrop(pane, y); });
}

void frmAGrid::buildButtonPanel()
{
    lblTotal = new QLabel(pnlButtons);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    lblTotal->setToolTip(QStringLiteral(" Total Number of Tracks "));
    place(lblTotal, 75, 0, 510, 195);
    const auto checkBox = [this](const char *name, const QString &caption, const QString &tip, int left, int width) {
        auto *box = new QCheckBox(caption, pnlButtons);
        box->setObjectName(QString::fromLatin1(name));
        box->setToolTip(tip);
        place(box, left, 0, width, 195);
        return box;
    };
    chkTracks = checkBox("chkTracks", QStringLiteral("Show Tracks"), QStringLiteral(" Use to Display Tracks Grid "),
                         3375, 1560);
    chkAlphaTracks = checkBox("chkAlphaTracks", QStringLiteral("Tracks Alpha Sort"),
                              QStringLiteral(" Use to Sort Tracks Alphabetically  "), 5325, 2085);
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
    layouts().take(AlbumGrid::query(false), AlbumGrid::query(true));
    datDate->setDatabaseName(App().CatalogPathAndName);
    datWeek->setDatabaseName(App().CatalogPathAndName);
    const Outcome read = m_albums.readOwn([this] { return requery(); });
    if (GridKit::leaveWhenEmpty(this, *datDate, read, QStringLiteral("The database holds no records for Albums."),
                                wait))
        return;
    showLayout();
    chkTracks->setChecked(false);
    showCount();
}

GridKit::LayoutPair frmAGrid::layouts() const { return {datDate, datWeek}; }

Outcome frmAGrid::readRows()
{
    return layouts().reread([this] { return requery(); }, [this] { showLayout(); });
}

Outcome frmAGrid::requery() { return layouts().requery(); }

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
    lblTotal->setText(counted ? QStringLiteral("(%1 Albums)").arg(datDate->gridRowCount()) : QString());
    lblTotal->adjustSize(); // as wide as the count needs
}

void frmAGrid::FormatDateGrid()
{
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

FlexGrid *frmAGrid::searchedGrid() const { return App().GridShowsChartWeek ? grdWeek : grdDate; }

QStringList frmAGrid::searchItems() const { return AlbumGrid::searchItems(App().GridShowsChartWeek); }

SearchColumn frmAGrid::searchColumn(const QString &item) const
{
    return AlbumGrid::searchColumn(item, App().GridShowsChartWeek);
}

void frmAGrid::SelectRecords()
{
    const auto narrowTo = [this](const GridKit::Criteria &criteria) { return layouts().requeryWithRows(criteria); };
    if (GridKit::chooseSelection(Ask(AlbumSelectionRequest{}), narrowTo))
        showRows(true);
}

void frmAGrid::SortRecords()
{
    const auto order = GridKit::chooseOrder(SortRequest::Grid::Albums, AlbumGrid::sortKeys(),
                                            datDate->gridQuery().order);
    if (!order)
        return;
    layouts().orderBy(*order);
    GridKit::tellIfUnreadable(requery());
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
    if (!GridKit::keepMinimumSize(this))
        return;
    layOutPanes(widthTwips(), heightTwips(), widthTwips() - kBorderWidthTwips, heightTwips() - kBorderHeightTwips);
}

void frmAGrid::layOutPanes(int outerWidth, int outerHeight, int innerWidth, int innerHeight)
{
    for (Pane *pane : {&m_date, &m_week}) {
        if (!chkTracks->isChecked()) {
            pane->frame.move(150, 150, innerWidth - 300, outerHeight - 1440);
            pane->bar.control->hide();
            pane->albums.move(0, 0, pane->frame.width, pane->frame.height);
            continue;
        }
        pane->frame.move(168, 168, innerWidth - 330, innerHeight - 1100);
        pane->bar.control->show();
        pane->albums.move(0, 0, pane->frame.width, pane->frame.height / 2 - 62);
        pane->bar.move(0, pane->albums.height + 1, pane->frame.width, 60);
        pane->tracks.move(0, pane->bar.top + 61, pane->frame.width, pane->frame.height - (pane->albums.height + 62));
    }
    // The buttons keep their size and follow the window's right edge.
    m_buttons.move(outerWidth - 8430, m_date.frame.height + 255, m_buttons.width, m_buttons.height);
}
