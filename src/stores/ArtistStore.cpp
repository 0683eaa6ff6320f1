/*
 * Reads and writes the artists table: checks whether any artist exists, looks up names, builds the
 * name-ordered choice list, finds an artist by name regardless of case, and saves an artist.
 * Saving hands KeptById::save a step to run before it writes. That step adds the sound-alike code
 * and, when a name is edited, gives the albums' and tracks' copies of the old name the new one.
 * Photos go through the StoreRows attachment helpers.
 */
#include "ArtistStore.h"

#include "AlbumStore.h"
#include "Tables.h"
#include "TrackStore.h"

#include "platform/db/JetLike.h"
#include "platform/text/PlainText.h"

#include <algorithm>

namespace {

namespace Col = Column::Artists;

// Both queries that use this select the ID first and the name second.
ArtistStore::Choice choiceOf(const QVariantList &row) { return {row.value(0).toLongLong(), row.value(1).toString()}; }

} // namespace

Result<bool> ArtistStore::hasArtists() const
{
    return StoreRows::exists(m_db, QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(Table::Artists));
}

Lookup<QString> ArtistStore::name(qint64 artistId) const
{
    // The IS NOT NULL condition makes an artist without a name read the same as a missing row.
    return StoreRows::first<QString>(
        m_db,
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %1 IS NOT NULL").arg(Col::Artist, Table::Artists, Col::ID),
        {artistId}, [](const QVariantList &row) { return row.value(0).toString(); });
}

Result<QList<ArtistStore::Choice>> ArtistStore::choices() const
{
    return StoreRows::all<Choice>(
        m_db, QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %2").arg(Col::ID, Col::Artist, Table::Artists), {},
        choiceOf);
}

Lookup<ArtistStore::Choice> ArtistStore::byName(const QString &name) const
{
    // A catalogue written before names were compared so may hold two such artists: the
    // one written as asked keeps its own albums.
    const JetCondition same = jetLikeCondition(Col::Artist, literalPattern(name));
    // Among the case-insensitive matches, the exact-case match sorts first, then the lowest ID.
    // For example, asking for "abba" when row 7 holds "ABBA" and row 3 holds "Abba" gives 3. The
    // exact name is appended after the condition's values because the placeholders bind in order.
    return StoreRows::first<Choice>(
        m_db,
        QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 ORDER BY %2 = ? COLLATE BINARY DESC, %1 LIMIT 1")
            .arg(Col::ID, Col::Artist, Table::Artists, same.sql),
        same.values + QVariantList{name}, choiceOf);
}

const QStringList &ArtistStore::identity()
{
    static const QStringList columns{Col::Artist};
    return columns;
}

Result<StoreRows::Saved> ArtistStore::save(const Entry &artist) const
{
    // A name left as it was shown is not written, and its copies stay as they are.
    const auto named = std::find_if(artist.typed.cbegin(), artist.typed.cend(),
                                    [](const auto &typed) { return typed.first == Col::Artist; });
    const auto before = [&](ColumnValues &values) -> Outcome {
        // The code is always computed from the name as the entry ends, even if the name was not
        // typed.
        values.append({Col::Soundex, QVariant(SoundexCode(TrimBlanks(artist.name)))});
        if (named == artist.typed.cend())
            return {};
        const QString newName = named->second.toString();
        // An old name that cannot be read fails the save: its copies would keep it.
        const Lookup<QString> oldName = artist.id ? name(*artist.id) : Lookup<QString>(std::nullopt);
        if (!oldName)
            return oldName.error();
        if (!*oldName)
            return {};
        // Albums are renamed before tracks, and an album failure returns before any track is
        // touched.
        if (const Outcome albums = AlbumStore(m_db).renameArtistCopies(**oldName, newName); !albums)
            return albums;
        return TrackStore(m_db).renameArtistCopies(**oldName, newName);
    };
    // Only the primary category is checked against the categories the catalogue records.
    return KeptById::save({artist.id, artist.typed, artist.shown},
                          {before, {}, {{Col::PrimaryCategory, Table::Categories, Column::Categories::Category}}});
}

Lookup<Attachment> ArtistStore::photo(qint64 artistId) const
{
    return StoreRows::attachment(m_db, Table::Artists, Col::Artist, Attached::Photo, artistId);
}

Outcome ArtistStore::setPhoto(qint64 artistId, const QString &path) const
{
    return StoreRows::setAttachment(m_db, Table::Artists, Attached::Photo, artistId, path);
}
