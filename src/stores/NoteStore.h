#pragma once

#include "StoreRows.h"

#include "platform/db/RecordSource.h"

#include <QVariant>

#include <optional>

// The notes of albums, artists and loans (AlbumNotes, ArtistNotes, LoanNotes): one table
// per kind of owner, each keyed by its owner's ID. A loan's notes carry the ID of the
// album that is lent.
class NoteStore
{
public:
    enum class Owner { Album, Artist, Loan };

    NoteStore(Database db, Owner owner) : m_db(std::move(db)), m_owner(owner) {}

    // The owner's notes table, and the column that holds the owner's key there.
    static const QString &table(Owner owner);
    static const QString &keyColumn(Owner owner);
    // The owner's notes as an updatable record source (record order is the engine's own).
    static RecordSource recordSource(Owner owner, const QVariant &ownerKey);

    // One note as the notes lists show it, with its row id.
    struct Line
    {
        QVariant rowId;
        QVariant dateAdded;
        QVariant title;
    };
    // The owner's notes in the order they were stored.
    [[nodiscard]] Result<QList<Line>> lines(const QVariant &ownerKey) const;
    // One note as the notes window shows it: its row id and the texts shown (the dates as
    // stored).
    struct Shown
    {
        qint64 rowId = 0;
        QString title;
        QString note;
        QString dateAdded;
        QString lastUpdate;
    };
    // Deletes the note shown, only while it is still the owner's and holds what was shown:
    // RecordDeleted when it has gone meanwhile, or its row holds another note now.
    [[nodiscard]] Outcome remove(const QVariant &ownerKey, const Shown &shown) const;
    // Deletes every note of the owner.
    [[nodiscard]] Outcome removeAllOf(qint64 ownerKey) const;
    // Deletes every note of the owners of the set; a catalogue without the notes table
    // has none to delete.
    [[nodiscard]] Outcome removeAllOf(const KeySet &owners) const;

private:
    Database m_db;
    Owner m_owner;
};
