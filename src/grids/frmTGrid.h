#pragma once

#include "GridKit.h"
#include "RecordGridWindow.h"

#include "platform/grid/FollowedList.h"

class GridBinding;
class FlexGrid;

// The grid as the Grids menu opens it: a new one for each request, beside those open.
struct TrackGridRequest
{
    static constexpr const char *kWindow = "frmTGrid";
    static constexpr bool kNewEach = true;
};

// The track grid: every track of the catalogue (or of the current selection) in a
// read-only grid, in the chart-date and the chart-week layout at once, the flag
// GridShowsChartWeek choosing the one shown. A new window opens on every menu choice.
class frmTGrid : public RecordGridWindow
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmTGrid";
    frmTGrid();

    FlexGrid *grdDate = nullptr;
    FlexGrid *grdWeek = nullptr;
    GridBinding *datDate = nullptr;
    GridBinding *datWeek = nullptr;

    // The selection's values and the order both layouts show: those of the queries the
    // layouts hold.
    QVariantList WhereParams() const;
    QString OrderClause() const;

    void SelectRecords() override;
    void SortRecords() override;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void afterActivate() override { showLayout(); }

    FlexGrid *searchedGrid() const override;
    QStringList searchItems() const override;
    SearchColumn searchColumn(const QString &item) const override;
    QString searchWord() const override { return QStringLiteral("Track"); }
    QString searchCaption() const override { return QStringLiteral(" Search Grid (TRACKS)"); }

private:
    void FormatDateGrid();
    void FormatWeekGrid();
    void showLayout();
    GridKit::LayoutPair layouts() const;
    Outcome refresh();
    void showCount();

    // Both layouts are read again from the catalogue the windows show now, each back on its
    // track where it is still listed, and counted.
    FollowedList m_rows{*this,
                        [this] { return layouts().readRows(); },
                        [this](const GridKit::LayoutPair::Rows &rows) {
                            layouts().showRows(rows);
                            showLayout();
                        },
                        {.grids = {&grdDate, &grdWeek}, .counted = [this] { showCount(); }}};
};
