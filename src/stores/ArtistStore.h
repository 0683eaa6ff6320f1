#pragma once

#include "KeptById.h"
#include "Tables.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// The artists of a catalogue (Artists), kept by ID and recorded once by name: whether an
// artist is still stored, and the artist deleted (RecordDeleted when none was there), are
// those of every such table.
class ArtistStore : public KeptById
{
public:
    explicit ArtistStore(Database db)
        : KeptById(std::move(db), Table::Artists, Column::Artists::ID, Column::Artists::Artist)
    {}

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
    // Another artist recorded under a name (otherNamed) is compared as byName compares it.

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
    // another program, or another artist given its ID); nothing is written on an error. A
    // primary category written is one the catalogue records at that moment: one gone since
    // it was chosen stores nothing, and the answer names its column.
    [[nodiscard]] Result<StoreRows::Saved> save(const Entry &artist) const;
    // Deleting the artist's row (remove) leaves its notes and albums to their stores.

    // The artist's name and photo; and attaching or removing one.
    [[nodiscard]] Lookup<Attachment> photo(qint64 artistId) const;
    [[nodiscard]] Outcome setPhoto(qint64 artistId, const QString &path) const;
};
