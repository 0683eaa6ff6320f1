#include "ArtistStore.h"

#include "Tables.h"

namespace {

namespace Col {
const QString ID = QStringLiteral("ID");
const QString Artist = QStringLiteral("Artist");
} // namespace Col

ArtistStore::Choice choiceOf(const QVariantList &row) { return {row.value(0).toLongLong(), row.value(1).toString()}; }

} // namespace

std::optional<bool> ArtistStore::isStored(qint64 artistId) const
{
    return m_db.hasRow(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(Table::Artists, Col::ID), {artistId});
}

std::optional<bool> ArtistStore::hasArtists() const
{
    return m_db.hasRow(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(Table::Artists));
}

Lookup<QString> ArtistStore::name(qint64 artistId) const
{
    return StoreRows::first<QString>(
        m_db,
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %1 IS NOT NULL").arg(Col::Artist, Table::Artists, Col::ID),
        {artistId}, [](const QVariantList &row) { return row.value(0).toString(); });
}

std::optional<QList<ArtistStore::Choice>> ArtistStore::choices() const
{
    return StoreRows::all<Choice>(
        m_db, QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %2").arg(Col::ID, Col::Artist, Table::Artists), {},
        choiceOf);
}

Lookup<ArtistStore::Choice> ArtistStore::byName(const QString &name) const
{
    return StoreRows::first<Choice>(
        m_db,
        QStringLiteral("SELECT %1, %2 FROM %3 WHERE %2 = ? COLLATE NOCASE ORDER BY %1 LIMIT 1")
            .arg(Col::ID, Col::Artist, Table::Artists),
        {name}, choiceOf);
}

bool ArtistStore::remove(qint64 artistId) const
{
    return m_db.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(Table::Artists, Col::ID), {artistId});
}

Lookup<Attachment> ArtistStore::photo(qint64 artistId) const
{
    return StoreRows::attachment(m_db, Table::Artists, Col::Artist, Attached::Photo, artistId);
}

bool ArtistStore::setPhoto(qint64 artistId, const QString &path) const
{
    return StoreRows::setAttachment(m_db, Table::Artists, Attached::Photo, artistId, path);
}
