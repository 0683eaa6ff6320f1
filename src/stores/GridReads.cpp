#include "GridReads.h"

#include "StoreRows.h"
#include "Tables.h"

namespace {

namespace Col = Column::Tracks;
namespace Attached = Column::Common;
namespace AlbumCol = Column::Albums;
namespace ArtistCol = Column::Artists;

using Shown = GridQuery::Column;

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
    return {.table = Table::Albums, .columns = std::move(columns), .order = {{AlbumCol::Title}}};
}

Result<Rows> AlbumGridReads::tracks(const QVariant &album, const QStringList &columns, bool alphabetical) const
{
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
    return {.table = Table::Artists, .columns = std::move(columns), .order = {{ArtistCol::Artist}}};
}

} // namespace ArtistGridReads

namespace TrackGridReads {

GridQuery query(QList<GridQuery::Column> columns)
{
    return {.table = Table::Tracks, .columns = std::move(columns), .order = {{Col::Title}}};
}

} // namespace TrackGridReads

namespace CustomGridReads {

namespace {

// The custom grid's own order, spelt as the grid writes it.
GridQuery inFirstOrder(GridQuery q)
{
    q.order = {{Col::Artist}, {Col::AlbumTitle}, {Col::Title}};
    q.orderWords = QStringLiteral("ORDER By");
    return q;
}

} // namespace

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
    return inFirstOrder({.table = Table::Tracks, .columns = plain(QStringList{Col::Title} + columns)});
}

QString firstOrder() { return query().orderText(); }

} // namespace CustomGridReads
