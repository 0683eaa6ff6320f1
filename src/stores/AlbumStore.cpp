#include "AlbumStore.h"

#include "Schema.h"
#include "StoreRows.h"
#include "Tables.h"
#include "TrackStore.h"

#include "platform/text/PlainText.h"

#include <algorithm>

namespace {

namespace Col = Column::Albums;
namespace ArtistCol = Column::Artists;

} // namespace

Result<bool> AlbumStore::hasAlbums() const
{
    const Result<Rows> r = m_db.query(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(Table::Albums));
    if (!r.ok())
        return r.error();
    return !r->isEmpty();
}

Result<bool> AlbumStore::hasAlbumsBy(qint64 artistId) const
{
    const Result<Rows> r = m_db.query(
        QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(Table::Albums, Col::ArtistID), {artistId});
    if (!r.ok())
        return r.error();
    return !r->isEmpty();
}

Lookup<AlbumStore::Heading> AlbumStore::heading(qint64 albumId) const
{
    // The artist by the album's link; the album's own copy of the name where the link
    // finds no artist (or an artist without a name).
    static const QString sql = QStringLiteral("SELECT a.%1, coalesce(ar.%2, a.%3), a.%4, a.%8 FROM %5 a "
                                              "LEFT JOIN %6 ar ON ar.%7 = a.%8 WHERE a.%9 = ?")
                                   .arg(Col::Title, ArtistCol::Artist, Col::Artist, Col::Medium, Table::Albums,
                                        Table::Artists, ArtistCol::ID, Col::ArtistID, Col::ID);
    return StoreRows::first<Heading>(m_db, sql, {albumId}, [](const QVariantList &row) {
        return Heading{
            row.value(0), row.value(1), row.value(2), {{Col::Title, row.value(0)}, {Col::ArtistID, row.value(3)}}};
    });
}

Result<QStringList> AlbumStore::titlesBy(qint64 artistId) const
{
    const Result<QList<Titled>> albums = albumsBy(artistId);
    if (!albums)
        return albums.error();
    QStringList titles;
    titles.reserve(albums->size());
    for (const Titled &album : *albums)
        titles << album.title;
    return titles;
}

Result<QList<AlbumStore::Titled>> AlbumStore::albumsBy(qint64 artistId) const
{
    return StoreRows::all<Titled>(m_db,
                                  QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ? ORDER BY %2")
                                      .arg(Col::ID, Col::Title, Table::Albums, Col::ArtistID),
                                  {artistId}, [](const QVariantList &row) {
                                      return Titled{row.value(0).toLongLong(), row.value(1).toString()};
                                  });
}

RecordSource AlbumStore::listed()
{
    return {.table = Table::Albums,
            .order = {{Col::ListLine()}},
            .columns = StoreRows::list({Col::ID, Col::Title, Col::Artist}),
            .indexes = Schema::orderedReads(Table::Albums)};
}

const QStringList &AlbumStore::identity()
{
    static const QStringList columns{Col::Title, Col::ArtistID};
    return columns;
}

Result<StoreRows::Saved> AlbumStore::save(const Entry &album) const
{
    ColumnValues values = album.typed;
    // The artist the album was shown with, chosen again or left alone, is no change of the
    // user's: its link and its copy of the name stay as stored (a rename elsewhere gives
    // the copy its new name).
    const auto shownArtist = std::find_if(album.shown.cbegin(), album.shown.cend(),
                                          [](const auto &shown) { return shown.first == Col::ArtistID; });
    const bool sameArtist = album.id && shownArtist != album.shown.cend() && !shownArtist->second.isNull()
                            && shownArtist->second.toLongLong() == album.artistId;
    if (!sameArtist)
        values << ColumnValues{{Col::ArtistID, QVariant(album.artistId)}, {Col::Artist, QVariant(album.artist)}};
    // The code and the copies follow the title as stored now: an edit that left the title
    // untouched writes none, and another program may have changed it since it was shown.
    const auto after = [&](qint64 saved) -> Outcome {
        const Result<QVariant> title = m_db.scalar(
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(Col::Title, Table::Albums, Col::ID), {saved});
        if (!title)
            return title.error();
        const QString stored = title->toString();
        if (const Outcome coded = StoreRows::run(
                m_db, QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(Table::Albums, Col::Soundex, Col::ID),
                {SoundexCode(TrimBlanks(stored)), saved});
            !coded)
            return coded;
        if (!album.id)
            return {};
        return TrackStore(m_db).retitleAlbumCopies(*album.id, stored);
    };
    // Chosen from the lists as they were when the entry began: each must still be recorded.
    // An edit that leaves one as it was writes none, and one deleted meanwhile stays, as
    // deleting a category or a medium changes no album.
    const QList<StoreRows::Chosen> chosen{
        {Col::Category, Table::Categories, Column::Categories::Category},
        {Col::Medium, Table::Medium, Column::Medium::Code},
        {Col::ArtistID, Table::Artists, ArtistCol::ID},
    };
    Result<StoreRows::Saved> saved = KeptById::save({album.id, values, album.shown}, {{}, after, chosen});
    // The artist was chosen by its name.
    if (saved && saved->notRecorded == Col::ArtistID)
        saved->notRecorded = Col::Artist;
    return saved;
}

Outcome AlbumStore::renameArtistCopies(const QString &oldName, const QString &newName) const
{
    return StoreRows::run(m_db, QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(Table::Albums, Col::Artist),
                          {newName, oldName});
}

KeySet AlbumStore::one(qint64 albumId) { return {QStringLiteral("(?1)"), albumId}; }

KeySet AlbumStore::ofArtist(qint64 artistId)
{
    return {QStringLiteral("(SELECT %1 FROM %2 WHERE %3 = ?1)").arg(Col::ID, Table::Albums, Col::ArtistID), artistId};
}

Outcome AlbumStore::removeAll(const KeySet &albums) const
{
    return StoreRows::removeIn(m_db, Table::Albums, Col::ID, albums);
}

QString AlbumStore::lentCondition(bool lent)
{
    return Col::Loan + (lent ? QStringLiteral(" <> 0") : QStringLiteral(" = 0"));
}

Result<bool> AlbumStore::markLent(qint64 albumId) const
{
    const Result<Written> done = m_db.exec(
        QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ? AND %2 = ?").arg(Table::Albums, Col::Loan, Col::ID),
        {1, albumId, 0});
    if (!done)
        return done.error();
    return done->changes == 1;
}

Outcome AlbumStore::markReturned(qint64 albumId) const
{
    return StoreRows::run(
        m_db, QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(Table::Albums, Col::Loan, Col::ID), {0, albumId});
}

Outcome AlbumStore::adjustReplacementCosts(const QString &function, const QString &factor) const
{
    return StoreRows::run(m_db,
                          QStringLiteral("UPDATE %1 SET %2 = %3(%2, ?) WHERE %2 IS NOT NULL")
                              .arg(Table::Albums, Col::ReplacementCost, function),
                          {factor});
}

Lookup<Attachment> AlbumStore::attachment(qint64 albumId, Attached kind) const
{
    return StoreRows::attachment(m_db, Table::Albums, Col::Title, kind, albumId);
}

Outcome AlbumStore::setAttachment(qint64 albumId, Attached kind, const QString &path) const
{
    return StoreRows::setAttachment(m_db, Table::Albums, kind, albumId, path);
}
