#pragma once

#include "StoreRows.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// The artists of a catalogue (Artists).
class ArtistStore
{
public:
    explicit ArtistStore(Database db) : m_db(std::move(db)) {}

    // Whether the artist is still stored.
    [[nodiscard]] Result<bool> isStored(qint64 artistId) const;
    // Whether the catalogue holds any artist.
    [[nodiscard]] Result<bool> hasArtists() const;
    // The artist's name as stored now; none when there is no such artist, or it has no name.
    [[nodiscard]] Lookup<QString> name(qint64 artistId) const;

    // An artist as the artist lists offer it: its ID and its name.
    using Choice = std::pair<qint64, QString>;
    // Every artist, in name order.
    [[nodiscard]] Result<QList<Choice>> choices() const;
    // The artist of that name, compared whole and without regard to the case of any letter
    // (never as a pattern): the one written exactly so, else the first recorded.
    [[nodiscard]] Lookup<Choice> byName(const QString &name) const;
    // Another artist recorded under that name, compared as byName compares it ("Björk" and
    // "BJÖRK" are one name), than the one of exceptId: its ID, or none. An artist's name is
    // recorded once; the catalogue's own index tells apart the cases of letters beyond
    // ASCII, so this is asked before an artist is stored under a name.
    [[nodiscard]] Lookup<qint64> otherNamed(const QString &name, std::optional<qint64> exceptId) const;

    // What says which artist a row is: its name. A row of the artist's ID under another
    // name is not the artist a window showed, whatever else it holds.
    static const QStringList &identity();

    // An artist as an entry ends: the artist edited, or a new one.
    struct Entry
    {
        std::optional<qint64> id; // the artist edited; none: a new artist
        ColumnValues typed;       // what was typed: the columns an edit changed, or an add filled
        QString name;             // the name as the entry ends, typed or not
        // The artist edited as the window showed it: its identity's columns with their
        // values. None: the row of that ID is the artist, whatever it holds.
        ColumnValues shown = {};
    };
    // Stores the artist with what follows from it, all or nothing: its name's sound-alike
    // code, and where the entry names the artist (an add, or an edit of the name) the name
    // held against every other artist's as otherNamed holds it (DuplicateKey when another
    // has it), and on an edit given to every album's and track's copy of the old name as
    // stored now. An edit writes only over the artist shown. The artist's ID, or the
    // engine's error: RecordDeleted when the artist edited has gone meanwhile,
    // RecordChanged when the row of its ID holds another name than shown (renamed by
    // another program, or another artist given its ID); nothing is written on an error.
    [[nodiscard]] Result<qint64> save(const Entry &artist) const;

    // Deletes the artist's row (its notes and albums are their stores' to delete).
    [[nodiscard]] Outcome remove(qint64 artistId) const;

    // The artist's name and photo; and attaching or removing one.
    [[nodiscard]] Lookup<Attachment> photo(qint64 artistId) const;
    [[nodiscard]] Outcome setPhoto(qint64 artistId, const QString &path) const;

private:
    Database m_db;
};
