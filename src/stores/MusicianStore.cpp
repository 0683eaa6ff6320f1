/*
 * Reads and writes the musicians of one kind of owner, album or track, in the table chosen by the
 * owner kind given at construction. table() and ownerColumn() pick the table and key column that
 * every statement is built from, so one store only ever works on one table. addToStored runs add
 * inside a transaction that first checks that the owner row is still there. remove leaves the
 * match against the entry as shown to StoreRows::removeShown.
 */
#include "MusicianStore.h"

#include "Tables.h"

#include "platform/db/Transaction.h"

namespace Col = Column::Musicians;

const QString &MusicianStore::table() const
{
    // Any owner other than Album reads the track table; the enum holds only these two values.
    return m_owner == Owner::Album ? Table::AlbumMusicians : Table::TrackMusicians;
}

const QString &MusicianStore::ownerColumn() const { return m_owner == Owner::Album ? Col::AlbumID : Col::TrackID; }

Result<QList<MusicianStore::Musician>> MusicianStore::musicians(qint64 ownerId) const
{
    return StoreRows::all<Musician>(
        m_db,
        QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 = ? ORDER BY %2")
            .arg(Column::Rowid, Col::Name, Col::Instrument, table(), ownerColumn()),
        {ownerId}, [](const QVariantList &row) {
            // Values are read by position in SELECT order: row id, name, instrument.
            return Musician{row.value(0).toLongLong(), row.value(1).toString(), row.value(2).toString()};
        });
}

Outcome MusicianStore::add(qint64 ownerId, const Entry &entry) const
{
    // The four listed columns must stay in the order of the four placeholders and of the
    // parameters: owner key, name, instrument, soundex.
    return StoreRows::run(m_db,
                          QStringLiteral("INSERT INTO %1 (%2) VALUES (?, ?, ?, ?)")
                              .arg(table(), StoreRows::list({ownerColumn(), Col::Name, Col::Instrument, Col::Soundex})),
                          {ownerId, entry.name, entry.instrument, entry.soundex});
}

Outcome MusicianStore::addToStored(qint64 ownerId, const Entry &entry) const
{
    const bool album = m_owner == Owner::Album;
    static const QString ownerRow = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?");
    // The transaction is opened before the owner check, so the check and the insert run in the one
    // transaction.
    Transaction tx(m_db, Transaction::Lock::AtStart);
    if (const Outcome open = tx.opened(); !open)
        return open;
    const Result<bool> stored = StoreRows::exists(
        m_db, ownerRow.arg(album ? Table::Albums : Table::Tracks, album ? Column::Albums::ID : Column::Tracks::ID),
        {ownerId});
    if (!stored.ok())
        return stored.error();
    // The owner row is gone: nothing is added, and the transaction ends without a commit.
    if (!*stored)
        return DbError::make(DbError::RecordDeleted);
    // add runs on the same m_db inside the open transaction; a failed insert returns before the
    // commit.
    if (const Outcome added = add(ownerId, entry); !added)
        return added;
    return tx.commit();
}

Outcome MusicianStore::removeAllOf(const KeySet &owners) const
{
    return StoreRows::removeIn(m_db, table(), ownerColumn(), owners);
}

Outcome MusicianStore::remove(qint64 ownerId, const Musician &shown) const
{
    // A musician is who played: the record's entry at that row still naming them, with
    // another instrument, is theirs changed; one naming another is another musician's.
    return StoreRows::removeShown(m_db, {table(),
                                         shown.rowId,
                                         ownerColumn(),
                                         ownerId,
                                         {{Col::Name, shown.name}, {Col::Instrument, shown.instrument}},
                                         {Col::Name}});
}
