/*
 * Puts together the GridQuery each grid hands to its data control: the table, the columns shown,
 * the first sort order, and the indexes Schema::orderedReads lists for that table. The album,
 * artist and track grids take their columns from the caller. The custom grid has either a fixed
 * set of first columns with headings of their own, or the title plus the columns the user ticked;
 * both sort by artist, album title and title. AlbumGridReads::tracks is the one read run here,
 * fetching one album's tracks for the tracks pane.
 */
#include "GridReads.h"

#include "Schema.h"
#include "StoreRows.h"
#include "Tables.h"

namespace {

namespace Col = Column::Tracks;
namespace Attached = Column::Common;
namespace AlbumCol = Column::Albums;
namespace ArtistCol = Column::Artists;

using Shown = GridQuery::Column;

// Turns bare column names into grid columns with no heading of their own. Only the chart date
// column is flagged as a date, as the fixed custom grid also flags it.
QList<Shown> plain(const QStringList &columns)
{
    QList<Shown> shown;
    for (const QString &c : columns)
        shown << Shown{.column = c, .date = c == Col::ChartDate};
    return shown;
}

} // namespace

GridQuery AlbumGridReads::query(QList<GridQuery::Column> columns)
{
    return {.table = Table::Albums,
            .columns = std::move(columns),
            .order = {{AlbumCol::Title}},
            .indexes = Schema::orderedReads(Table::Albums)};
}

// The album is bound as a parameter, and only column names are spliced into the text. The ID is
// appended last, so columns {Title, Side} give rows of Title, Side, ID.
Result<Rows> AlbumGridReads::tracks(const QVariant &album, const QStringList &columns, bool alphabetical) const
{
    // By side and position, side comes first, so every track of one side precedes the next side's
    // tracks.
    const QString order = alphabetical ? GridReads::orderBy(Col::Title)
                                       : GridReads::orderBy({{Col::Side}, {Col::Position}});
    return m_db.query(QStringLiteral("SELECT ") + StoreRows::list(columns + QStringList{Col::ID})
                          + QStringLiteral(" FROM ") + Table::Tracks + QStringLiteral(" WHERE ") + Col::Album
                          + QStringLiteral(" = ?") + order,
                      {album});
}

namespace ArtistGridReads {

GridQuery query(QList<GridQuery::Column> columns)
{
    return {.table = Table::Artists,
            .columns = std::move(columns),
            .order = {{ArtistCol::Artist}},
            .indexes = Schema::orderedReads(Table::Artists)};
}

} // namespace ArtistGridReads

namespace TrackGridReads {

GridQuery query(QList<GridQuery::Column> columns)
{
    return {.table = Table::Tracks,
            .columns = std::move(columns),
            .order = {{Col::Title}},
            .indexes = Schema::orderedReads(Table::Tracks)};
}

} // namespace TrackGridReads

namespace CustomGridReads {

namespace {

// The custom grid's own order.
GridQuery inFirstOrder(GridQuery q)
{
    // Replaces any order and indexes the query came with, so both custom queries sort alike and
    // read through the track table's ordered indexes.
    q.order = {{Col::Artist}, {Col::AlbumTitle}, {Col::Title}};
    q.indexes = Schema::orderedReads(Table::Tracks);
    return q;
}

} // namespace

// Built once on the first call and returned by copy after that. The chart date's third field marks
// it as a date, the same flag plain sets.
GridQuery query()
{
    // The grid's first columns carry names of their own, which its headings show.
    static const GridQuery q = inFirstOrder({.table = Table::Tracks,
                                             .columns = {{Col::Artist},
                                                         {Col::AlbumTitle, QStringLiteral("Album")},
                                                         {Col::Title, QStringLiteral("Track")},
                                                         {Col::RecordedAs, QStringLiteral("Credit")},
                                                         {Col::Chart},
                                                         {Col::ChartDate, {}, true},
                                                         {Col::ChartWeek, QStringLiteral("Week")},
                                                         {Col::ChartYear, QStringLiteral("Year")},
                                                         {Col::Position},
                                                         {Col::Side},
                                                         {Col::Minutes, QStringLiteral("Mins")},
                                                         {Col::Seconds, QStringLiteral("Secs")},
                                                         {Col::MusicBy, QStringLiteral("Music")},
                                                         {Col::LyricsBy, QStringLiteral("Lyrics")},
                                                         {Attached::Video},
                                                         {Attached::Sound}}});
    return q;
}

GridQuery query(const QStringList &columns)
{
    // The title always leads, so ticking {Chart, Side} gives the columns Title, Chart, Side.
    return inFirstOrder({.table = Table::Tracks, .columns = plain(QStringList{Col::Title} + columns)});
}

// The whole order is compared against the fixed query's order, column by column and direction by
// direction. Only an exact match takes the mixed-case keyword, so the same columns with one of
// them descending count as the user's order.
QString orderText(const QList<SortField> &order)
{
    // The grid's own order is spelt as the grid writes it; an order the user chose, as the
    // sort dialog writes it.
    return GridQuery::orderText(order,
                                order == query().order ? QStringLiteral("ORDER By") : QStringLiteral("ORDER BY"));
}

// The fixed query's order, which orderText matches and so spells with the mixed-case keyword.
QString firstOrder() { return orderText(query().order); }

} // namespace CustomGridReads
