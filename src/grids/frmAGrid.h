#pragma once

#include "GridKit.h"
#include "RecordGridWindow.h"

#include "platform/db/Database.h"
#include "platform/db/Result.h"
#include "platform/grid/FollowedList.h"

class GridBinding;
class FlexGrid;
class QCheckBox;
class QLabel;

// The grid as the Grids menu opens it: a new one for each request, beside those open.
struct AlbumGridRequest
{
    static constexpr const char *kWindow = "frmAGrid";
    static constexpr bool kNewEach = true;
};

// The album grid: every album of the catalogue (or of the current selection) in a
// read-only grid, in the chart-date and the chart-week layout at once, the flag
// GridShowsChartWeek choosing the one shown. Below the albums a second grid can show the
// tracks of the album clicked. A new window opens on every menu choice.
class frmAGrid : public RecordGridWindow
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmAGrid";
    frmAGrid();

    QFrame *fraDate = nullptr;
    FlexGrid *grdDate = nullptr;
    QFrame *picDate = nullptr;
    FlexGrid *grdDateTracks = nullptr;
    QFrame *fraWeek = nullptr;
    FlexGrid *grdWeek = nullptr;
    QFrame *picWeek = nullptr;
    FlexGrid *grdWeekTracks = nullptr;
    GridBinding *datDate = nullptr;
    GridBinding *datWeek = nullptr;
    QLabel *lblTotal = nullptr;
    QCheckBox *chkTracks = nullptr;
    QCheckBox *chkAlphaTracks = nullptr;

    // The selection (its values bound in WhereParams) and the order both layouts show, and
    // their statements: those of the queries the layouts hold.
    QString WhereText() const;
    QVariantList WhereParams() const;
    QString OrderByText() const;
    QString DateGridSql() const;
    QString WeekGridSql() const;

    void SelectRecords() override;
    void SortRecords() override;

    // The tracks of the album last clicked, in the pane's order.
    const Rows &TracksRecordset() const { return m_tracks; }

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void afterActivate() override;

    FlexGrid *searchedGrid() const override;
    QStringList searchItems() const override;
    SearchColumn searchColumn(const QString &item) const override;
    bool nextAfterHit(const QString &item) const override { return AlbumGrid::nextAfterHit(item); }
    QString searchWord() const override { return QStringLiteral("Album"); }
    QString searchCaption() const override { return QStringLiteral(" Search Grid (ALBUMS)"); }

private:
    // A control placed in twips, whose measures are read back in twips as they were set.
    struct Placed
    {
        QWidget *control = nullptr;
        int left = 0, top = 0, width = 0, height = 0;
        void move(int l, int t, int w, int h);
    };
    // One layout's frame with its album grid, splitter bar and tracks grid.
    struct Pane
    {
        Placed frame, albums, bar, tracks;
        FlexGrid *albumGrid = nullptr;
        FlexGrid *trackGrid = nullptr;
    };

    void buildPane(Pane &pane, const char *frame, const char *grid, const char *bar, const char *tracks);
    void buildButtonPanel();
    Pane &shownPane() { return App_ShowsWeek() ? m_week : m_date; }
    static bool App_ShowsWeek();

    void FormatDateGrid();
    void FormatWeekGrid();
    // The frames by GridShowsChartWeek, then the column set-up of the layout shown first.
    void showLayout();
    GridKit::LayoutPair layouts() const;
    Outcome refresh();
    // Both layouts shown afresh once a selection (recounted) or a sort has queried them.
    void showRows(bool recount);
    void showCount();
    void layOutPanes(int outerWidth, int outerHeight, int innerWidth, int innerHeight);

    // The tracks pane.
    void chkTracks_Click(bool shown);
    void albumClicked(Pane &pane);
    void FormatTracksGrid(Pane &pane);
    void FillTracksGrid(Pane &pane);
    // The album's tracks, in the pane's order.
    Result<Rows> tracksOf(const QVariant &album) const;
    // Lays the pane out and lists the tracks read; false when there are none, and the pane
    // shows its headings alone.
    bool showTracks(Pane &pane, const Rows &tracks);
    // The tracks of the album the pane shows, as stored now: none while it follows none.
    struct PaneTracks
    {
        bool follows = false;
        bool albumGone = false; // which empties the pane
        Rows rows;
    };
    // The pane's tracks read again. The engine's error when they cannot be read: the pane
    // keeps the tracks it lists.
    Result<PaneTracks> readPaneTracks() const;
    void showPaneTracks(const PaneTracks &tracks);
    // Whether the pane follows the catalogue: it shows an album's tracks, and the albums
    // could be read.
    bool followsTracks() const;
    // The track the pane stands on, and what puts it back once its tracks are read again.
    std::function<void()> keepTracksPlace();
    void albumsDragDrop(Pane &pane, int y);
    void tracksDragDrop(Pane &pane, int y);
    void MoveSplitter();

    Pane m_date;
    Pane m_week;
    Placed m_buttons;
    Rows m_tracks;
    QVariant m_tracksAlbum; // the album whose tracks the pane shows
    // Both layouts are read again under the selection and order in use, each back on its
    // album where it is still listed.
    FollowedList m_albums{*this,
                          [this] { return layouts().readRows(); },
                          [this](const GridKit::LayoutPair::Rows &rows) {
                              layouts().showRows(rows);
                              showLayout();
                          },
                          {.grids = {&grdDate, &grdWeek}, .counted = [this] { showCount(); }}};
    // The tracks pane, followed beside the albums and read after them.
    FollowedList m_tracksPane{*this,
                              [this] { return readPaneTracks(); },
                              [this](const PaneTracks &tracks) { showPaneTracks(tracks); },
                              {.keepPlace = [this] { return keepTracksPlace(); }}};
};
