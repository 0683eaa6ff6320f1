#pragma once

#include "platform/grid/GridRowSource.h"
#include "stores/GridReads.h"
#include "stores/Schema.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

#include <span>

class FlexGrid;

// What the album, artist and track grids decide without a window: the column each sort
// key orders by, their columns and headings, and the column each search item looks in.
// Their statements are read from the grids' read classes.

// A column of a grid layout. The heading carries a "*" while the grid is ordered by exactly
// the column's marking terms, every one ascending or every one descending.
struct GridColumn
{
    QString heading;
    int widthTwips;
    Qt::Alignment alignment;
    QList<SortField> marks = {}; // the terms (ascending) of the order that marks it; none: never marked
    bool whole = false;          // codes and short words (category, medium, condition, rating, place): shown whole
};

using GridLayout = QList<GridColumn>;

// One column of a grid, written once: the table's column its query selects, how the grid
// heads and shows it, and whether the grid search looks in it and a sort key orders by it.
// A grid's query, its headings, its search items and its sort keys all come from one list
// of these, in its order, so a heading never stands over a column it does not name and an
// item never looks in a column the grid does not show.
struct GridField
{
    enum Trait : unsigned {
        Plain = 0,
        Marked = 1,  // its heading is marked while the grid is ordered by it
        Whole = 2,   // codes and short words: shown whole
        Date = 4,    // a stored date, shown day-first
        Seconds = 8, // seconds, shown in two digits
    };
    // The layouts of a grid with a chart-date and a chart-week layout that show it.
    enum class In { Both, DateLayout, WeekLayout };

    const Schema::Column *column;
    const char *heading; // null: as the column's description calls it
    int widthTwips;      // 0: as wide as the window's font needs for five digits
    Qt::Alignment alignment;
    unsigned traits = Plain;
    In in = In::Both;
    const QString *thenBy = nullptr; // marked by an order by the column, then by this one
    // The grid search's item that looks in it (null: its heading), and how it compares.
    bool searchable = false;
    const char *searchItem = nullptr;
    GridMatch match = GridMatch::Contains;
    // Where its item looks while the chart-week layout shows, which does not show it (none:
    // in the first column, as any item the layout lacks).
    const QString *searchedInWeek = nullptr;
    // The sort dialog's key that orders the grid by it (none: no key does).
    const char *sortKey = nullptr;

    bool shownIn(bool week) const { return in == In::Both || (in == In::WeekLayout) == week; }
    QString shownHeading() const { return heading ? QString::fromLatin1(heading) : column->caption(); }
    QString item() const { return searchItem ? QString::fromLatin1(searchItem) : shownHeading(); }

    constexpr GridField searched(const char *item = nullptr, GridMatch how = GridMatch::Contains) const
    {
        GridField f = *this;
        f.searchable = true, f.searchItem = item;
        f.match = how;
        return f;
    }
    constexpr GridField searchedInWeekAt(const QString *weekColumn) const
    {
        GridField f = *this;
        f.searchedInWeek = weekColumn;
        return f;
    }
    constexpr GridField sortedAs(const char *key) const
    {
        GridField f = *this;
        f.sortKey = key;
        return f;
    }
};

// A column that is never marked.
GridColumn plainColumn(const QString &heading, int widthTwips, Qt::Alignment alignment);

QString shownHeading(const GridColumn &column, const QList<SortField> &order);

// Lays a grid's columns out: the column count, every width, the heading row's height,
// every alignment, then the headings (marked by the order) written cell by cell, so the
// current cell ends in the heading row's last column. No row is touched.
void applyLayout(FlexGrid *grid, const GridLayout &layout, const QList<SortField> &order);

// A sort key as the sort dialog names it, and the field it orders by.
struct SortKey
{
    QString key;
    QString field;
};

// The order for the key: by its field, ascending or descending; the current order when the
// key is none of the grid's (an emptied list). Only these fixed field names ever reach the
// statement.
QList<SortField> orderByFor(const QList<SortKey> &keys, const QString &key, bool ascending,
                            const QList<SortField> &current);

// Where an in-grid search looks and how it compares.
struct SearchColumn
{
    int col;
    GridMatch how;
};

inline const QString kNoMatchingRecords = QStringLiteral(
    "The database holds no records that match the selected criteria.");

// The questions of an in-grid search that found nothing: from the top, or further down.
QString notFoundQuestion(const QString &word, const QString &field, const QString &sought);
QString noFurtherQuestion(const QString &word, const QString &field, const QString &sought);

namespace AlbumGrid {
// The rows of the chart-date or the chart-week layout, in their first order.
GridQuery query(bool week);
// The layouts' columns, over the query's in the same order; the ID is as wide as the given
// width.
GridLayout layout(bool week, int idWidthTwips);
// The sort keys of its rows, each with the column it orders by.
const QList<SortKey> &sortKeys();
// The items the layout offers its search, in the alphabetical order of their captions, as
// the search dialog lists them.
QStringList searchItems(bool week);
// The column of the grid's query the item looks in; empty for no item of the grid's.
QString searchedColumn(const QString &item, bool week);
SearchColumn searchColumn(const QString &item, bool week);
// Every hit enables Next, but one on an album's ID, which is unique.
inline bool nextAfterHit(const QString &item) { return item != QLatin1String("Album ID"); }
// The tracks pane: the columns of the album's tracks it shows, and its columns after the
// running number, over those, marked by the order chosen.
QStringList tracksColumns();
GridLayout tracksLayout(bool alphabetical);
// A row of the pane: the running number, then the values of tracksColumns as it shows them.
QStringList tracksRow(int n, const QVariantList &values);
// The width of the tracks pane's number column for the number of rows.
int numberColumnTwips(int rows);
// The running number of a list row: at least three digits ("001", "1000").
QString rowNumber(int n);
// A track's seconds as the pane shows them: two digits; nothing when there is no value.
QString twoDigitSeconds(const QVariant &seconds);
} // namespace AlbumGrid

namespace ArtistGrid {
GridQuery query();
GridLayout layout();
const QList<SortKey> &sortKeys();
QStringList searchItems();
QString searchedColumn(const QString &item);
SearchColumn searchColumn(const QString &item);
} // namespace ArtistGrid

namespace TrackGrid {
GridQuery query(bool week);
GridLayout layout(bool week);
const QList<SortKey> &sortKeys();
QStringList searchItems(bool week);
QString searchedColumn(const QString &item, bool week);
SearchColumn searchColumn(const QString &item, bool week);
} // namespace TrackGrid
