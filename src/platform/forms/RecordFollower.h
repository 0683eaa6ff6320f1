#pragma once

#include "platform/db/Result.h"

#include <QString>
#include <QVariant>

#include <functional>

class CatalogChanges;
class DataControl;

// Keeps a record window showing its record as the catalogue holds it while other windows
// (or other programs) write. Browsing, the record is read again when its row changed (or,
// with none shown, when its table changed: a new row may be the one to show); entering,
// what the user typed stays and only the lists the entry chooses from are read again, for
// Save to check against; a record deleted elsewhere leaves nothing of it on show and
// nothing that acts on it, until a move shows a record again. A catalogue that cannot be
// read (locked by another program, damaged) is never shown as one without records: the
// window shows it cannot read, and reads again on the next notice, move or look until it
// can. One follower serves every record window; each window only says how it shows each
// state.
class RecordFollower
{
public:
    enum class State {
        Shown,      // the record (or, with none asked for, the first) is on show
        Gone,       // the record on show was deleted: nothing of it stays
        Empty,      // the table holds no record
        Unreadable, // the catalogue could not be read: what is shown cannot be trusted
    };

    struct Window
    {
        QString table;                     // the record's table, its rows named by their ID
        std::function<QVariant()> shownId; // the ID on show; invalid when none is
        std::function<bool()> entering;    // an add or edit under way (none: never enters)
        // Reads the record with that ID again (the first when the ID is invalid); the
        // engine's error when the catalogue could not be read.
        std::function<Result<State>(const QVariant &id)> reread;
        // Shows a state: the record commands on or off, and what hangs on the record
        // beside the bound fields (names, notes) shown or cleared.
        std::function<void(State)> show;
        // While entering: the lists the entry chooses from, read again (may be empty).
        std::function<void(const CatalogChanges &)> refreshLists;
        // While browsing a record that did not change itself: what hangs on it (its
        // artist's name, its notes) read again where the notice touches it (may be empty).
        std::function<void(const CatalogChanges &)> refreshRelated;
        // Says that the catalogue could not be read (may be empty: said by the caller).
        std::function<void(const DbError &)> tell = {};
    };

    explicit RecordFollower(Window window) : m_window(std::move(window)) {}

    void follow(const CatalogChanges &changes);
    // After a move: a window whose record was gone shows a record again; true when it did
    // (its state changed, for the window to report). The moves of the follower's own reread
    // are none: the reread decides what is shown.
    bool moved();
    bool isGone() const { return m_gone; }
    bool isUnreadable() const { return m_unreadable; }
    // Whether a reread is under way (its own moves are part of it).
    bool isRereading() const { return m_rereading; }
    // How a read that fails is said: told once as the window finds it cannot read, or
    // each time when the user asked for the read (a move); never when it was only read
    // again on its own (a notice, the window coming to the front) and still cannot be.
    enum class Telling { OnChange, Always };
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
    static std::function<Result<State>(const QVariant &)> rereadOf(DataControl *data);

private:
    Window m_window;
    bool m_gone = false;
    bool m_unreadable = false;
    QVariant m_goneId;  // the record that went, while the window shows none
    QVariant m_retryId; // the record to read again once the catalogue can be read
    bool m_rereading = false;
};
