#pragma once

#include "platform/db/Database.h"
#include "platform/db/GridQuery.h"
#include "platform/db/Result.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// What the grids read: the queries their data controls run, each over the catalogue's own
// table and column names (the columns as each grid lists them), and the orders their sorts
// choose. A selection's condition is
// handed in with its values; no other text from outside reaches a statement.

// A column a grid orders by, ascending or not.
using SortField = GridQuery::Term;

namespace GridReads {
// " ORDER BY a, b Desc": the columns in turn, each descending one marked; empty for none.
inline QString orderBy(const QList<SortField> &fields) { return GridQuery::orderText(fields); }
inline QString orderBy(const QString &column, bool ascending = true) { return orderBy({{column, ascending}}); }
} // namespace GridReads

// The album grid: its two layouts' rows, and the tracks pane's rows of one album.
class AlbumGridReads
{
public:
    explicit AlbumGridReads(Database db) : m_db(std::move(db)) {}

    // The rows of the columns a layout shows, in their first order, without condition.
    static GridQuery query(QList<GridQuery::Column> columns);

    // The album's tracks: each row the columns given, then the track's ID; alphabetical by
    // title, or by side and position. The engine's error when they could not be read.
    [[nodiscard]] Result<Rows> tracks(const QVariant &album, const QStringList &columns, bool alphabetical) const;

private:
    Database m_db;
};

// The artist grid's rows of the columns it shows, in their first order.
namespace ArtistGridReads {
GridQuery query(QList<GridQuery::Column> columns);
} // namespace ArtistGridReads

// The track grid's rows of the columns a layout shows, in their first order.
namespace TrackGridReads {
GridQuery query(QList<GridQuery::Column> columns);
} // namespace TrackGridReads

// The custom grid's rows: the title and the columns ticked, of every track.
namespace CustomGridReads {
// Its first columns, which carry names of their own, in its first order.
GridQuery query();
// The title with each column, in the same order.
GridQuery query(const QStringList &columns);
// The order's text as the grid shows it: its first order " ORDER By Artist, AlbumTitle,
// Title", any other " ORDER BY ...".
QString orderText(const QList<SortField> &order);
// The first order's text.
QString firstOrder();
} // namespace CustomGridReads
