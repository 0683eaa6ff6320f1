#pragma once

#include "platform/db/Database.h"
#include "platform/db/Result.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// What the grids read: the statements their data controls run, each over the catalogue's
// own table and column names, and the ORDER BY texts their sorts choose. A selection's
// condition is handed in with its values; no other text from outside reaches a statement.

// A column a grid orders by, ascending or not.
struct SortField
{
    QString column;
    bool ascending = true;
};

namespace GridReads {
// " ORDER BY a, b Desc": the columns in turn, each descending one marked; empty for none.
QString orderBy(const QList<SortField> &fields);
inline QString orderBy(const QString &column, bool ascending = true) { return orderBy({{column, ascending}}); }
// The date columns the grids show day-first.
const QStringList &dateColumns();
} // namespace GridReads

// The album grid: its two layouts' rows, and the tracks pane's rows of one album.
class AlbumGridReads
{
public:
    explicit AlbumGridReads(Database db) : m_db(std::move(db)) {}

    // The rows of the chart-date or the chart-week layout, without condition or order.
    static QString select(bool week);
    static QString firstOrder();

    // The album's tracks, each row carrying its track's ID in the last column: Title,
    // Artist, RecordedAs, Position, Side, Minutes, Seconds, ID; alphabetical by title, or
    // by side and position. The engine's error when they could not be read.
    [[nodiscard]] Result<Rows> tracks(const QVariant &album, bool alphabetical) const;

private:
    Database m_db;
};

// The artist grid's rows.
namespace ArtistGridReads {
QString select();
QString firstOrder();
} // namespace ArtistGridReads

// The track grid's rows, in the chart-date or the chart-week layout.
namespace TrackGridReads {
QString select(bool week);
QString firstOrder();
} // namespace TrackGridReads

// The custom grid's rows: the title and the columns ticked, of every track.
namespace CustomGridReads {
QString defaultSelect();
QString firstOrder();
// "SELECT Title" with each column, then the table.
QString select(const QStringList &columns);
} // namespace CustomGridReads
