#pragma once

#include "platform/db/Result.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class CatalogChanges;
class DataControl;

// Keeps what a window shows (one record, or a list read whole) as the catalogue holds it
// while other windows (or other programs) write. Browsing, a record is read again when its
// row changed (or, with none shown, when its table changed: a new row may be the one to
// show), a list when one of its tables changed; entering, what the user typed stays and
// only what hangs beside it is read again, for Save to check against; a record deleted
// elsewhere leaves nothing of it on show and nothing that acts on it, until a move shows a
// record again. A catalogue that cannot be read is never shown as one without records or
// rows: the window shows it cannot read, says so once, and reads again on the next notice,
// move or look until it can. One follower serves every window; each window only says, as
// its reader, how it reads and how it shows each state.
class Follower
{
public:
    enum class State {
        Shown,      // the record (or, with none asked for, the first; or the list) is on show
        Gone,       // the record on show was deleted: nothing of it stays
        Empty,      // the table holds no record
        Unreadable, // the catalogue could not be read: what is shown cannot be trusted
    };
    // How a read that fails is said: told once as the window finds it cannot read, or
    // each time when the user asked for the read (a move); never when it was only read
    // again on its own (a notice, the window coming to the front) and still cannot be.
    enum class Telling { OnChange, Always };

    // What the follower asks of the window that shows what it follows.
    class Reader
    {
    public:
        virtual ~Reader() = default;
        // Reads the record with that ID again (the first when the ID is invalid; a list:
        // the whole list); the engine's error when the catalogue could not be read.
        virtual Result<State> readFollowed(const QVariant &id) = 0;
        // Shows a state: what acts on the record or list on or off, and what hangs on it
        // shown or cleared.
        virtual void showState(State state) = 0;
        // Says that the catalogue could not be read.
        virtual void tellUnreadable(const DbError &error) = 0;
        // The ID of the record on show; invalid when none is (a list: always).
        virtual QVariant shownId() const { return {}; }
        // An add or edit under way.
        virtual bool entering() const { return false; }
        // A notice that did not read the record again: entering, the lists the entry
        // chooses from are read again; browsing a record that did not change itself, what
        // hangs on it (its artist's name, its notes) where the notice touches it.
        virtual void changedBeside(const CatalogChanges &changes, bool entering)
        {
            Q_UNUSED(changes);
            Q_UNUSED(entering);
        }
    };

    // Follows the rows of `tables` the reader shows: a record's one table, its rows named
    // by their ID.
    Follower(Reader &reader, QStringList tables) : m_reader(&reader), m_tables(std::move(tables)) {}
    // Follows the tables a list read whole is read from, as its reads read them
    // (TablesRead): never a list of them kept apart from the query that reads them. Until a
    // read has run to its end, every notice concerns it (it has not been read yet, or could
    // not be); a read that read no table (nothing chosen to list yet) follows none.
    struct TablesItReads
    {};
    Follower(Reader &reader, TablesItReads) : m_reader(&reader), m_learns(true) {}

    const QStringList &tables() const { return m_tables; }
    // What the window read for the list itself, outside a reread (as it loads, or as the
    // user chooses whose rows it shows): the tables it read are followed from now on too,
    // and the list has been read.
    void ownRead(const QStringList &tables);
    // Whether it has been read at all (a reread, or the window's own read).
    bool hasRead() const { return m_read; }
    // Whether a notice touches what is shown: the row on show, or with none shown any row
    // of the tables followed.
    bool concerns(const CatalogChanges &changes) const;
    void follow(const CatalogChanges &changes);
    // After a move: a window whose record was gone shows a record again; true when it did
    // (its state changed, for the window to report). The moves of the follower's own reread
    // are none: the reread decides what is shown.
    bool moved();
    bool isGone() const { return m_gone; }
    bool isUnreadable() const { return m_unreadable; }
    // Whether a reread is under way (its own moves are part of it).
    bool isRereading() const { return m_rereading; }
    // Reads the record with that ID again now (the first when the ID is invalid) and shows
    // the state found, as after a notice: an entry that ended shows the record as stored.
    // The engine's error when it could not be read (the window then shows Unreadable).
    Result<State> reread(const QVariant &id, Telling telling = Telling::OnChange);
    // A window that could not read reads again what it was showing; false when it could
    // read before, and nothing was read.
    bool retry(Telling telling);

    // The reread of a window whose fields a data control binds: its record set opened
    // again, on the catalogue the windows show now (another may have been opened in its
    // place), and moved back to the row with the ID; a row gone leaves the bound fields
    // empty and the record set standing where the row stood, so that Next and Previous go
    // to its neighbours.
    static Result<State> readFrom(DataControl *data, const QVariant &id);

private:
    // Whether a notice touches the tables followed (with none learnt yet: every notice), or
    // the row on show where one is.
    bool touches(const CatalogChanges &changes, const QVariant &shown) const;
    void learn(const QStringList &tables);

    Reader *m_reader;
    QStringList m_tables;
    bool m_learns = false; // the tables are those its reads read
    bool m_learnt = false; // a read has run to its end: the tables are known
    bool m_read = false;
    bool m_gone = false;
    bool m_unreadable = false;
    QVariant m_goneId;  // the record that went, while the window shows none
    QVariant m_retryId; // the record to read again once the catalogue can be read
    bool m_rereading = false;
};
