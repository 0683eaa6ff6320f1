#pragma once

#include "StoreRows.h"

#include "platform/db/RecordSource.h"

#include <QDate>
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
    // A note as typed: its title and its text, each stored as given.
    struct Entry
    {
        QString title;
        QString note;
    };
    // Adds the note to the owner, added and last updated on `today`: the new note's row id;
    // none, nothing added, when the owner is no longer stored (a note of nobody would never
    // be shown again).
    [[nodiscard]] Result<std::optional<qint64>> add(qint64 ownerKey, const Entry &entry, const QDate &today) const;
    // Writes the entry over the note shown, last updated on `today`, only while it is still
    // the owner's and holds what was shown: RecordChanged when another program wrote to it
    // meanwhile, RecordDeleted when it has gone (its row id may since have been given to
    // another note).
    [[nodiscard]] Outcome update(qint64 ownerKey, const Shown &shown, const Entry &entry, const QDate &today) const;
    // Deletes the note shown, only while it is still the owner's and holds what was shown:
    // RecordChanged when another program wrote to it meanwhile, RecordDeleted when it has
    // gone (its row id may since have been given to another note).
    [[nodiscard]] Outcome remove(const QVariant &ownerKey, const Shown &shown) const;
    // Deletes every note of the owner.
    [[nodiscard]] Outcome removeAllOf(qint64 ownerKey) const;
    // Deletes every note of the owners of the set; a catalogue without the notes table
    // has none to delete.
    [[nodiscard]] Outcome removeAllOf(const KeySet &owners) const;

private:
    // The note shown, where it belongs.
    StoreRows::ShownRow shownRow(const QVariant &ownerKey, const Shown &shown) const;

    Database m_db;
    Owner m_owner;
};
