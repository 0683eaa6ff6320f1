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

GridQuery AlbumGridReads::query(bool week)
{
    // The chart's date, or its week and year, in the same place.
    const auto layout = [](const QStringList &chart) {
        return GridQuery{
            .table = Table::Albums,
            .columns = plain(QStringList{AlbumCol::ID, AlbumCol::Loan, AlbumCol::Title, AlbumCol::Artist,
                                         AlbumCol::Category, AlbumCol::Medium, AlbumCol::Chart}
                             + chart
                             + QStringList{AlbumCol::Sound, AlbumCol::Video, AlbumCol::CatalogNumber,
                                           AlbumCol::Condition, AlbumCol::Rating, AlbumCol::ReplacementCost,
                                           AlbumCol::Label, AlbumCol::YearReleased, AlbumCol::CountryReleased,
                                           AlbumCol::Location}),
            .order = {{AlbumCol::Title}}};
    };
    static const GridQuery date = layout({AlbumCol::ChartDate});
    static const GridQuery weekly = layout({AlbumCol::ChartWeek, AlbumCol::ChartYear});
    return week ? weekly : date;
}

Result<Rows> AlbumGridReads::tracks(const QVariant &album, bool alphabetical) const
{
    static const QString base = QStringLiteral("SELECT ")
                                + StoreRows::list({Col::Title, Col::Artist, Col::RecordedAs, Col::Position, Col::Side,
                                                   Col::Minutes, Col::Seconds, Col::ID})
                                + QStringLiteral(" FROM ") + Table::Tracks + QStringLiteral(" WHERE ") + Col::Album
                                + QStringLiteral(" = ?");
    static const QString byTitle = base + GridReads::orderBy(Col::Title);
    static const QString bySide = base + GridReads::orderBy({{Col::Side}, {Col::Position}});
    return m_db.query(alphabetical ? byTitle : bySide, {album});
}

namespace ArtistGridReads {

GridQuery query()
{
    static const GridQuery q{.table = Table::Artists,
                             .columns = plain({ArtistCol::Artist, ArtistCol::AKA, ArtistCol::PrimaryRole,
                                               ArtistCol::PrimaryCategory, ArtistCol::Definition, ArtistCol::Photo}),
                             .order = {{ArtistCol::Artist}}};
    return q;
}

} // namespace ArtistGridReads

namespace TrackGridReads {

GridQuery query(bool week)
{
    // The chart's date, or its week and year, in the same place.
    const auto layout = [](const QStringList &chart) {
        return GridQuery{.table = Table::Tracks,
                         .columns = plain(QStringList{Col::Title, Col::Artist, Col::Chart} + chart
                                          + QStringList{Col::RecordedAs, Col::AlbumTitle, Col::Side, Col::Position,
                                                        Col::Minutes, Col::Seconds, Attached::Video, Attached::Sound}),
                         .order = {{Col::Title}}};
    };
    static const GridQuery date = layout({Col::ChartDate});
    static const GridQuery weekly = layout({Col::ChartWeek, Col::ChartYear});
    return week ? weekly : date;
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
