#pragma once

#include "RecordGridWindow.h"

#include "platform/grid/FollowedList.h"

class GridBinding;
class FlexGrid;

// The grid as the Grids menu opens it: a new one for each request, beside those open.
struct ArtistGridRequest
{
    static constexpr const char *kWindow = "frmArtistGrid";
    static constexpr bool kNewEach = true;
};

// The artist grid: every artist of the catalogue (or of the current selection) in a
// read-only grid of six columns. A new window opens on every menu choice.
class frmArtistGrid : public RecordGridWindow, public FollowedList::RowsReader
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmArtistGrid";
    frmArtistGrid();

    FlexGrid *Grid1 = nullptr;
    GridBinding *Data1 = nullptr;

    // The grid's SELECT with the selection's WHERE (its values in GridParams), and its order:
    // those of the query the grid holds.
    QString GridSql() const;
    QVariantList GridParams() const;
    QString OrderByText() const;

    void SelectRecords() override;
    void SortRecords() override;

protected:
    void Form_Load() override;
    void Form_Resize() override;

    FlexGrid *searchedGrid() const override { return Grid1; }
    QStringList searchItems() const override { return ArtistGrid::searchItems(); }
    SearchColumn searchColumn(const QString &item) const override { return ArtistGrid::searchColumn(item); }
    QString searchWord() const override { return QStringLiteral("Artist"); }
    QString searchCaption() const override { return QStringLiteral(" Search Grid (ARTISTS)"); }

private:
    void FormatGrid();
    Outcome refresh();
    void showCount();
    // The rows read again from the catalogue the windows show now, and counted.
    Outcome refreshRows() override;
    void rowsCounted() override { showCount(); }

    FollowedList m_rows{*this, {.grids = {&Grid1}}};
};
