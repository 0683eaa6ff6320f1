#pragma once

#include "KeptById.h"
#include "Tables.h"

#include "platform/db/RecordSource.h"
#include "platform/db/Result.h"

#include <QStringList>
#include <QVariant>

#include <optional>

// The albums of a catalogue (Albums). Every read that can fail says so: a catalogue that
// cannot be read is never taken for one without albums. Albums are kept by ID, their
// titles free to repeat: whether an album is still stored is that of every such table. An
// album is deleted with what hangs on it (CascadeDeletes), never alone, and has no name of
// its own: of the base it takes the save and the look-up only.
class AlbumStore : private KeptById
{
public:
    explicit AlbumStore(Database db) : KeptById(std::move(db), Table::Albums, Column::Albums::ID) {}
    using KeptById::isStored;

    // Whether the catalogue holds any album.
    [[nodiscard]] Result<bool> hasAlbums() const;
    // Whether any album is linked to the artist.
    [[nodiscard]] Result<bool> hasAlbumsBy(qint64 artistId) const;

    // An album as the windows that hang on it head it: its title as stored, its artist's
    // name as the artist table has it now (the album's own copy when the artist is gone),
    // and its medium.
    struct Heading
    {
        QVariant title;
        QVariant artist;
        QVariant medium;
        // What says which album it is (identity()), read with the heading: what a window
        // that shows the heading shows of the album.
        ColumnValues identity = {};
    };
    [[nodiscard]] Lookup<Heading> heading(qint64 albumId) const;

    // The titles of the artist's albums, in title order.
    [[nodiscard]] Result<QStringList> titlesBy(qint64 artistId) const;
    // The same albums each with its ID, so that a list of them knows each line's album
    // whatever its title becomes.
    struct Titled
    {
        qint64 id = 0;
        QString title;
    };
    [[nodiscard]] Result<QList<Titled>> albumsBy(qint64 artistId) const;

    // Every album, to be chosen from a list of them all: its ID, its title and its own copy
    // of the artist's name, in the order of the album's line (Column::Albums::ListLine), for
    // a list that reads them a screen at a time along that line's index.
    static RecordSource listed();

    // What says which album a row is: its title and its artist (the link). A row of the
    // album's ID holding others is not the album a window showed, whatever else it holds.
    static const QStringList &identity();

    // An album as an entry ends: the album edited, or a new one.
    struct Entry
    {
        std::optional<qint64> id; // the album edited; none: a new album
        ColumnValues typed;       // what was typed: the columns an edit changed, or an add filled
        qint64 artistId = 0;      // the artist recorded under the name chosen
        QString artist;           // and that name, the album's own copy of it
        // The album edited as the window showed it: its identity's columns with their
        // values. None: the row of that ID is the album, whatever it holds.
        ColumnValues shown = {};
    };
    // Stores the album with what follows from it, all or nothing: the artist chosen (its
    // ID and its name) where it is not the artist the album was shown with, its stored
    // title's sound-alike code, and on an edit that title on every track's copy, so that no
    // track shows the album under its old title. An edit writes what the user changed and
    // nothing else of the row, and only over the album shown. The album's ID, or the
    // engine's error: RecordDeleted when the album edited has gone meanwhile, RecordChanged
    // when the row of its ID holds another title or artist than shown (changed by another
    // program, or another album given its ID); nothing is written on an error. A category,
    // medium or artist written is one the catalogue records at that moment: one gone since it
    // was chosen stores nothing, and the answer names its column (an artist: Artist, the
    // name it was chosen by).
    [[nodiscard]] Result<StoreRows::Saved> save(const Entry &album) const;

    // Every album's copy of an artist's old name takes the new one (names are unique, so a
    // copy equal to the old name is that artist's).
    [[nodiscard]] Outcome renameArtistCopies(const QString &oldName, const QString &newName) const;

    // One album, and every album linked to an artist, as a set that the deletes of what
    // hangs on albums name.
    static KeySet one(qint64 albumId);
    static KeySet ofArtist(qint64 artistId);
    // Deletes the albums of the set (their rows alone).
    [[nodiscard]] Outcome removeAll(const KeySet &albums) const;

    // The condition on an album's row that it is lent ("Loan <> 0"), or that it is not.
    static QString lentCondition(bool lent);
    // The album's Loan flag set, where it is not set already: true when it was set, false
    // when the album is already lent or no longer stored.
    [[nodiscard]] Result<bool> markLent(qint64 albumId) const;
    // The album's Loan flag cleared.
    [[nodiscard]] Outcome markReturned(qint64 albumId) const;

    // Every album's replacement cost that is not empty becomes `function`(cost, factor), in
    // one statement: `function` is an SQL function of the connection, registered by the
    // caller, and the factor its decimal text.
    [[nodiscard]] Outcome adjustReplacementCosts(const QString &function, const QString &factor) const;

    // The album's title and one of its attachments; and attaching or removing one.
    [[nodiscard]] Lookup<Attachment> attachment(qint64 albumId, Attached kind) const;
    [[nodiscard]] Outcome setAttachment(qint64 albumId, Attached kind, const QString &path) const;
};
