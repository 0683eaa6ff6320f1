#include "GridReads.h"

#include "StoreRows.h"
#include "Tables.h"

namespace {

namespace Col {
const QString ID = QStringLiteral("ID");
const QString Title = QStringLiteral("Title");
const QString Album = QStringLiteral("Album");
const QString Artist = QStringLiteral("Artist");
const QString ChartDate = QStringLiteral("ChartDate");
const QString Side = QStringLiteral("Side");
const QString Position = QStringLiteral("Position");
const QString AlbumTitle = QStringLiteral("AlbumTitle");
} // namespace Col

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
    static const QString date = selectFrom(
        QStringLiteral("ID, Loan, Title, Artist, Category, Medium, Chart, ChartDate, Sound, Video, CatalogNumber, "
                       "Condition, Rating, ReplacementCost, Label, YearReleased, CountryReleased, Location"),
        Table::Albums);
    static const QString weekly = selectFrom(
        QStringLiteral("ID, Loan, Title, Artist, Category, Medium, Chart, ChartWeek, ChartYear, Sound, Video, "
                       "CatalogNumber, Condition, Rating, ReplacementCost, Label, YearReleased, CountryReleased, "
                       "Location"),
        Table::Albums);
    return week ? weekly : date;
}

QString AlbumGridReads::firstOrder() { return GridReads::orderBy(Col::Title); }

Result<Rows> AlbumGridReads::tracks(const QVariant &album, bool alphabetical) const
{
    static const QString base = selectFrom(StoreRows::list({Col::Title, Col::Artist, QStringLiteral("RecordedAs"),
                                                            Col::Position, Col::Side, QStringLiteral("Minutes"),
                                                            QStringLiteral("Seconds"), Col::ID}),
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
        QStringLiteral("Artist, AKA, PrimaryRole, PrimaryCategory, Definition, Photo"), Table::Artists);
    return sql;
}

QString firstOrder() { return GridReads::orderBy(Col::Artist); }

} // namespace ArtistGridReads

namespace TrackGridReads {

QString select(bool week)
{
    static const QString date = selectFrom(QStringLiteral("Title, Artist, Chart, ChartDate, RecordedAs, AlbumTitle, "
                                                          "Side, Position, Minutes, Seconds, Video, Sound"),
                                           Table::Tracks);
    static const QString weekly = selectFrom(
        QStringLiteral("Title, Artist, Chart, ChartWeek, ChartYear, RecordedAs, "
                       "AlbumTitle, Side, Position, Minutes, Seconds, Video, Sound"),
        Table::Tracks);
    return week ? weekly : date;
}

QString firstOrder() { return GridReads::orderBy(Col::Title); }

} // namespace TrackGridReads

namespace CustomGridReads {

QString defaultSelect()
{
    // The grid's first columns carry names of their own, which its headings show.
    static const QString sql =
        QStringLiteral(
            "Select Artist, AlbumTitle As Album, Title As Track, RecordedAs As Credit, Chart, ChartDate, ChartWeek as "
            "Week, ChartYear as Year, Position, Side, Minutes as Mins, Seconds as Secs, MusicBy as Music, LyricsBy as "
            "Lyrics, Video, Sound FROM ")
        + Table::Tracks;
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
