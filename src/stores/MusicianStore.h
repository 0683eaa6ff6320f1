#pragma once

#include "StoreRows.h"

#include <QString>

#include <optional>

// The musicians of albums and of tracks (AlbumMusicians, TrackMusicians): one table per
// kind of owner, each keyed by its owner's ID. An entry is found by its row id, so that
// one of two identical entries can go alone.
class MusicianStore
{
public:
    enum class Owner { Album, Track };

    MusicianStore(Database db, Owner owner) : m_db(std::move(db)), m_owner(owner) {}

    struct Musician
    {
        qint64 rowId = 0;
        QString name;
        QString instrument;
    };
    // The owner's musicians in name order.
    [[nodiscard]] Result<QList<Musician>> musicians(qint64 ownerId) const;
    // A new entry as stored: the caller trims it and gives the name's sound-alike code.
    struct Entry
    {
        QString name;
        QString instrument;
        QString soundex;
    };
    [[nodiscard]] Outcome add(qint64 ownerId, const Entry &entry) const;
    // The same, only while the album or track is stored, looked up in the one transaction
    // with the add: RecordDeleted when it has gone (the entry would belong to nothing).
    [[nodiscard]] Outcome addToStored(qint64 ownerId, const Entry &entry) const;
    // Deletes the one entry shown, by its row id, only while it is still that owner's and
    // holds the name and instruments shown: RecordChanged when it still names the musician
    // shown with another instrument, RecordDeleted when it has gone meanwhile (its row id
    // may since have been given to another entry).
    [[nodiscard]] Outcome remove(qint64 ownerId, const Musician &shown) const;
    // Deletes every entry of the owners of the set.
    [[nodiscard]] Outcome removeAllOf(const KeySet &owners) const;

private:
    const QString &table() const;
    const QString &ownerColumn() const;

    Database m_db;
    Owner m_owner;
};
