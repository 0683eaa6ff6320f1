#pragma once

#include "RecordGridWindow.h"

#include "platform/grid/FollowedList.h"

class GridBinding;
class FlexGrid;
class QueryRowSource;

// The grid as the Grids menu opens it: a new one for each request, beside those open.
struct ArtistGridRequest
{
    static constexpr const char *kWindow = "frmArtistGrid";
    static constexpr bool kNewEach = true;
};

// The artist grid: every artist of the catalogue (or of the current selection) in a
// read-only grid of six columns. A new window opens on every menu choice.
class frmArtistGrid : public RecordGridWindow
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
    // The rows read again from the catalogue the windows show now.
    Result<std::shared_ptr<QueryRowSource>> readRows() const;
    void showRows(const std::shared_ptr<QueryRowSource> &rows);

    // The grid follows the catalogue: its artist kept, its rows counted again.
    FollowedList m_rows{*this,
                        [this] { return readRows(); },
                        [this](const std::shared_ptr<QueryRowSource> &rows) { showRows(rows); },
                        {.grids = {&Grid1}, .counted = [this] { showCount(); }}};
};
