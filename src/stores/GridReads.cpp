#include "GridReads.h"

#include "StoreRows.h"
#include "Tables.h"

namespace {

namespace Col = Column::Tracks;
namespace Attached = Column::Common;
namespace AlbumCol = Column::Albums;
namespace ArtistCol = Column::Artists;

// "Title As Track": a column under the name the grid heads it with.
QString as(const QString &column, const char *name) { return column + QStringLiteral(" As ") + QLatin1String(name); }

QString selectFrom(const QString &columns, const QString &table)
{
    return QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + table;
}

} // namespace

namespace GridReads {

QString orderBy(const QList<SortField> &fields)
{
    QStringList terms;
    for (const SortField &f : fields)
        terms << (f.ascending ? f.column : f.column + QStringLiteral(" Desc"));
    return terms.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + terms.join(QStringLiteral(", "));
}

const QStringList &dateColumns()
{
    static const QStringList columns{Col::ChartDate};
    return columns;
}

} // namespace GridReads

QString AlbumGridReads::select(bool week)
{
    // The chart's date, or its week and year, in the same place.
    const auto layout = [](const QStringList &chart) {
        return selectFrom(
            StoreRows::list(QStringList{AlbumCol::ID, AlbumCol::Loan, AlbumCol::Title, AlbumCol::Artist,
                                        AlbumCol::Category, AlbumCol::Medium, AlbumCol::Chart}
                            + chart
                            + QStringList{AlbumCol::Sound, AlbumCol::Video, AlbumCol::CatalogNumber,
                                          AlbumCol::Condition, AlbumCol::Rating, AlbumCol::ReplacementCost,
                                          AlbumCol::Label, AlbumCol::YearReleased, AlbumCol::CountryReleased,
                                          AlbumCol::Location}),
            Table::Albums);
    };
    static const QString date = layout({AlbumCol::ChartDate});
    static const QString weekly = layout({AlbumCol::ChartWeek, AlbumCol::ChartYear});
    return week ? weekly : date;
}

QString AlbumGridReads::firstOrder() { return GridReads::orderBy(AlbumCol::Title); }

Result<Rows> AlbumGridReads::tracks(const QVariant &album, bool alphabetical) const
{
    static const QString base = selectFrom(StoreRows::list({Col::Title, Col::Artist, Col::RecordedAs, Col::Position,
                                                            Col::Side, Col::Minutes, Col::Seconds, Col::ID}),
                                           Table::Tracks)
                                + QStringLiteral(" WHERE ") + Col::Album + QStringLiteral(" = ?");
    static const QString byTitle = base + GridReads::orderBy(Col::Title);
    static const QString bySide = base + GridReads::orderBy({{Col::Side}, {Col::Position}});
    return m_db.query(alphabetical ? byTitle : bySide, {album});
}

namespace ArtistGridReads {

QString select()
{
    static const QString sql = selectFrom(
        StoreRows::list({ArtistCol::Artist, ArtistCol::AKA, ArtistCol::PrimaryRole, ArtistCol::PrimaryCategory,
                         ArtistCol::Definition, ArtistCol::Photo}),
        Table::Artists);
    return sql;
}

QString firstOrder() { return GridReads::orderBy(ArtistCol::Artist); }

} // namespace ArtistGridReads

namespace TrackGridReads {

QString select(bool week)
{
    // The chart's date, or its week and year, in the same place.
    const auto layout = [](const QStringList &chart) {
        return selectFrom(StoreRows::list(QStringList{Col::Title, Col::Artist, Col::Chart} + chart
                                          + QStringList{Col::RecordedAs, Col::AlbumTitle, Col::Side, Col::Position,
                                                        Col::Minutes, Col::Seconds, Attached::Video, Attached::Sound}),
                          Table::Tracks);
    };
    static const QString date = layout({Col::ChartDate});
    static const QString weekly = layout({Col::ChartWeek, Col::ChartYear});
    return week ? weekly : date;
}

QString firstOrder() { return GridReads::orderBy(Col::Title); }

} // namespace TrackGridReads

namespace CustomGridReads {

QString defaultSelect()
{
    // The grid's first columns carry names of their own, which its headings show.
    static const QString sql = selectFrom(
        StoreRows::list({Col::Artist, as(Col::AlbumTitle, "Album"), as(Col::Title, "Track"),
                         as(Col::RecordedAs, "Credit"), Col::Chart, Col::ChartDate, as(Col::ChartWeek, "Week"),
                         as(Col::ChartYear, "Year"), Col::Position, Col::Side, as(Col::Minutes, "Mins"),
                         as(Col::Seconds, "Secs"), as(Col::MusicBy, "Music"), as(Col::LyricsBy, "Lyrics"),
                         Attached::Video, Attached::Sound}),
        Table::Tracks);
    return sql;
}

QString firstOrder()
{
    static const QString order = QStringLiteral(" ORDER By ")
                                 + StoreRows::list({Col::Artist, Col::AlbumTitle, Col::Title});
    return order;
}

QString select(const QStringList &columns)
{
    return selectFrom(StoreRows::list(QStringList{Col::Title} + columns), Table::Tracks);
}

} // namespace CustomGridReads
