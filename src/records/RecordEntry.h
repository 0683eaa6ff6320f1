#pragma once

#include "RecordTexts.h"
#include "platform/db/DbError.h"
#include "platform/db/Result.h"
#include "stores/KeptById.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class RecordSide;

// The entry of a record window, without the window: browsing, or adding or editing one
// record, begun, saved, cancelled or dropped as the window closes, and the record shown
// deleted, the same way whichever window it is. What each step does to the window's fields, its records and its file is
// the window's (its RecordSide); what the user is told, the window says in its own words.
class RecordEntry
{
public:
    enum class Mode { Browsing, Adding, Editing };
    // How an entry ended: an add or an edit, stored or not (Cancel, or a refusal for good).
    enum class End { Added, AddDropped, Edited, EditDropped };
    static bool stored(End end) { return end == End::Added || end == End::Edited; }
    static bool added(End end) { return end == End::Added || end == End::AddDropped; }

    // What became of an entry Save handed to the store, or did not hand for a reason of
    // the window's own.
    struct Stored
    {
        enum class Fate {
            Stored,    // the record `id` is stored
            Dropped,   // the window refused the entry for good and said why: not kept
            OwnerGone, // the record it hangs on left the catalogue meanwhile: kept in entry
        };
        QVariant id = {};
        Fate fate = Fate::Stored;
        QString owner = {}; // OwnerGone: the record that left, where the window names it
    };

    // The record shown once an entry ends: the one stored, the one shown as it began, or
    // the first; or the one shown as it began where there was one, else the one stored.
    // Each way of ending chooses.
    enum class Back { Stored, Began, First, BeganOrStored };
    struct ShownAfter
    {
        Back added = Back::Stored;
        Back addDropped = Back::Began;
        Back edited = Back::Began;
        Back editDropped = Back::Began;
        QVariant choose(End end, const QVariant &stored, const QVariant &began) const;
    };

    // What the user is to be told.
    struct Telling
    {
        enum What {
            CannotRead,      // an entry could not start: what it reads could not be read
            SaveFailed,      // the store (or a check) failed: the entry stays
            GoneAtSave,      // the record edited left the catalogue meanwhile: the entry stays
            ChangedAtSave,   // another program wrote to it since it was shown: the entry stays
            OwnerGoneAtSave, // the record it hangs on left meanwhile: the entry stays
            Cancelled,       // Cancel dropped the entry
            Closed,          // the window closed on the entry, which was dropped
            DeleteFailed,    // the catalogue refused the delete: nothing was deleted
            GoneAtDelete,    // the record to delete left the catalogue meanwhile
            ChangedAtDelete, // another program wrote to it since it was shown: not deleted
        };
        What what;
        bool adding = false;
        DbError error = {};
        QString owner = {};
        // ChangedAtSave: the fields the other program changed as the user did, with what it
        // stored there; what was typed in them kept.
        QList<FieldClash> alsoChanged = {};
    };

    // What a window declares of its entries, as data.
    struct Policy
    {
        ShownAfter shownAfter = {}; // the record shown once an entry ends
        // An entry adds a row that hangs on the record shown (a track to the album shown),
        // not a record of the data control's own: the fields are that row's, shown by the
        // window itself, and the data control collects what is typed in them but neither
        // shows them nor starts a row. The window's store writes the row.
        bool addsToShown = false;
        bool closeWhileEntering = false; // Close on during an entry too, which it drops
        // Delete acts on an entry chosen beside the record (a row of the list shown) and
        // is on during an entry too, which goes on after it.
        bool deleteWhileEntering = false;
    };

    // How Delete deletes. A table kept by ID needs only its store and its question: the
    // question asked of the record shown, which is then deleted by its ID while its row still
    // holds what the window showed. A window whose Delete asks more, or deletes an entry
    // chosen beside the record, declares its own. Delete is on only where one is declared:
    // by default while a record is shown.
    enum class Deleted { Deleted, Declined };
    struct Deletion
    {
        std::function<KeptById()> keptById = {};
        std::function<QString()> question = {};
        // The window's own: Deleted, or Declined (the user said no, or the window said why
        // it would not); the engine's error when the catalogue refused (RecordDeleted,
        // RecordChanged, or any other).
        std::function<Result<Deleted>()> own = {};
        std::function<bool()> when = {}; // on while this holds; none: while a record is shown
        // Whether Delete removes the record on show (the first one left shows then), or an
        // entry that hangs on it (the window stays on its record).
        bool removesShown = true;
        bool declared() const { return own || (keptById && question); }
    };

    explicit RecordEntry(RecordSide &side) : m_side(side) {}

    void declare(const Policy &policy) { m_policy = policy; }
    const Policy &policy() const { return m_policy; }
    void declareDelete(Deletion deletion) { m_deletion = std::move(deletion); }
    const Deletion &deletion() const { return m_deletion; }

    Mode mode() const { return m_mode; }
    bool isEntering() const { return m_mode != Mode::Browsing; }
    // Starts an add or an edit while browsing; false when it did not start.
    bool begin(Mode mode);
    void save();
    void cancel();
    // The window closes during an entry: it is dropped, never stored, and said so.
    void dropOnClose();
    // Deletes as declared, the record shown or (where the window offers it during an entry)
    // an entry beside it: true when something was deleted; a failure is told.
    bool remove();

private:
    void end(End end, const QVariant &stored);
    Result<Deleted> removeKeptById();

    RecordSide &m_side;
    Policy m_policy;
    Deletion m_deletion;
    Mode m_mode = Mode::Browsing;
    QVariant m_began; // the record shown as the entry began
    // Save said the record edited is no longer recorded: this entry never writes to its ID.
    bool m_editedGone = false;
};

using EntryPolicy = RecordEntry::Policy;
