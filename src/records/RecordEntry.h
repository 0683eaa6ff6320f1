#pragma once

#include "RecordTexts.h"
#include "platform/db/DbError.h"
#include "platform/db/Result.h"
#include "platform/db/Rows.h"
#include "platform/forms/Follower.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <type_traits>

// The entry of a record window, without the window: browsing, or adding or editing one
// record, begun, saved, cancelled or dropped as the window closes, and Delete run as the
// window declared it, the same way whichever window it is. What each step does to the
// window's fields, its records and its file is the window's (its Side); what the user is
// told, the window says in its own words.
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

    // Why an entry shows the record as stored now: a write reached the window while it goes
    // on (this program's own or another's), or Save was refused, the user told.
    enum class StoredNow { Followed, Refused };

    // How Delete deletes, declared as data that the entry runs: what the user is asked
    // about, captured from what is shown as Delete begins; the question asked of it; and
    // the store's remove of exactly that, which deletes only while it is still what the
    // question named (the record or entry read again while the question is open puts no
    // other in its place). Delete is on only where one is declared: by default while a
    // record is shown.
    enum class Deleted { Deleted, Declined };
    // The record on show as Delete asks about it: its ID, and what says which record it is
    // as the window shows it (its declared identity; none: the row of its ID).
    struct AskedRecord
    {
        qint64 id = 0;
        ColumnValues shown = {};
    };
    // What a remove gave: done, declined for a reason of the window's own (it said why), or
    // the engine's error (RecordDeleted when it has gone, RecordChanged when it is no longer
    // what was shown, or any other): a store's Outcome reads as done or its error.
    struct Removed : Result<Deleted>
    {
        Removed(Deleted deleted) : Result<Deleted>(deleted) {}
        Removed(DbError error) : Result<Deleted>(std::move(error)) {}
        Removed(const Outcome &removed)
            : Result<Deleted>(removed ? Result<Deleted>(Deleted::Deleted) : Result<Deleted>(removed.error()))
        {}
    };
    // How the user answered, once the remove (if any) ran: No, deleted, or not deleted (the
    // catalogue refused, or the remove declined).
    enum class Answer { No, Deleted, Refused };
    template<class Asked = AskedRecord> struct Deletion
    {
        // What the question names, as shown now; none: nothing to delete (the window said why,
        // where it says anything). Not given for the record on show (AskedRecord): it is read
        // again first, and one gone meanwhile is said to be gone, never asked about.
        std::function<std::optional<Asked>()> asked = {};
        // The question; none: deleted without one. Answered Yes where `yesByDefault`.
        std::function<QString(const Asked &)> question = {};
        std::function<Removed(const Asked &)> remove = {};
        // What the window does once answered (its boxes emptied, its list read again).
        std::function<void(Answer)> answered = {};
        bool yesByDefault = false;
        std::function<bool()> when = {}; // on while this holds; none: while a record is shown
        // Whether Delete removes the record on show (the first one left shows then), or an
        // entry that hangs on it (the window stays on its record).
        bool removesShown = true;
        // A Delete that asks more than one question (a cascade with questions of its own):
        // Deleted, or Declined (the user said no, or the window said why it would not); the
        // engine's error when the catalogue refused. The rest above then goes unused.
        std::function<Result<Deleted>()> own = {};
    };

    // What the entry asks of its window: what each step does to the window's fields, its
    // records and its file, and what the user is told. The record window implements it; a
    // window overrides the record window's hooks of these names where its records need.
    class Side
    {
    public:
        using Mode = RecordEntry::Mode;
        using End = RecordEntry::End;
        using Stored = RecordEntry::Stored;
        using StoredNow = RecordEntry::StoredNow;

        virtual ~Side() = default;

        // The record on show as the entry begins.
        virtual QVariant shownId() const = 0;
        // The entry made (the pending row, the lists it chooses from): false refuses it, the
        // window having said why; the engine's error refuses it too.
        virtual Result<bool> startEntry(Mode mode) = 0;
        // The entry shows.
        virtual void entryShown(Mode mode) = 0;
        // Save's checks: false keeps the entry open (a refusal said so); an error fails the
        // save as a store would.
        virtual Result<bool> checkSave() = 0;
        virtual Result<Stored> storeEntry() = 0;
        // The record shown as stored now, the entry going on: what the user left as shown
        // takes the stored values, what the user typed stays. Refused (Save was refused:
        // another program changed the record, or the one a new record hangs on, since it was
        // shown), the next Save is written over the record as shown now, and the fields that
        // the user and the other program both changed come back with what the other program
        // stored there; the engine's error when it cannot be read now (the entry then stays
        // as it was).
        virtual Result<QList<FieldClash>> showStoredInEntry(StoredNow why) = 0;
        // Nothing stored: what was pending let go.
        virtual void dropEntry() = 0;
        // Browsing again: the window shows the record with that ID (invalid: the first).
        virtual void entryEnded(End end, const QVariant &show) = 0;
        virtual void tell(const Telling &telling) = 0;

        // ---- Delete ---------------------------------------------------------------------

        // What says which record is shown, as the window shows it (none: the row of its ID).
        virtual ColumnValues shownAs() const { return {}; }
        // The record on show read again as Delete acts on it, and what is shown now.
        virtual Follower::State shownStateNow() { return Follower::State::Shown; }
        // The question asked of the user: true for yes.
        virtual bool confirm(const QString & /*question*/, bool /*yesByDefault*/) { return false; }
        // Something was deleted: the record on show (`removedShown`), or an entry beside it.
        virtual void deleted(bool /*removedShown*/) {}
    };

    explicit RecordEntry(Side &side) : m_side(side) {}

    void declare(const Policy &policy) { m_policy = policy; }
    const Policy &policy() const { return m_policy; }
    template<class Asked = AskedRecord> void declareDelete(Deletion<Asked> declared);
    // Whether a Delete is declared, and on now (`recordShown`: a record is on show).
    bool deletes() const { return m_deletion.declared(); }
    bool deleteOn(bool recordShown) const { return deletes() && (m_deletion.when ? m_deletion.when() : recordShown); }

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
    // What Delete asks and removes, once what is asked about is captured.
    struct Asking
    {
        std::optional<QString> question;
        std::function<Removed()> remove;
    };
    // The declaration with what is asked about kept inside each capture.
    struct Declared
    {
        std::function<std::optional<Asking>()> ask = {};
        bool asksRecordOnShow = false;
        std::function<void(Answer)> answered = {};
        bool yesByDefault = false;
        std::function<Result<Deleted>()> own = {};
        std::function<bool()> when = {};
        bool removesShown = true;
        bool declared() const { return own || ask; }
    };

    void end(End end, const QVariant &stored);
    Result<Deleted> removeAsked();

    Side &m_side;
    Policy m_policy;
    Declared m_deletion;
    Mode m_mode = Mode::Browsing;
    QVariant m_began; // the record shown as the entry began
    // Save said the record edited is no longer recorded: this entry never writes to its ID.
    bool m_editedGone = false;
};

template<class Asked> void RecordEntry::declareDelete(Deletion<Asked> declared)
{
    Declared deletion{.answered = std::move(declared.answered),
                      .yesByDefault = declared.yesByDefault,
                      .own = std::move(declared.own),
                      .when = std::move(declared.when),
                      .removesShown = declared.removesShown};
    std::function<std::optional<Asked>()> asked = std::move(declared.asked);
    if constexpr (std::is_same_v<Asked, AskedRecord>) {
        // The record on show, by its ID and as the window shows it.
        if (!asked) {
            deletion.asksRecordOnShow = true;
            asked = [this] { return AskedRecord{m_side.shownId().toLongLong(), m_side.shownAs()}; };
        }
    }
    if (asked && declared.remove)
        deletion.ask = [asked = std::move(asked), question = std::move(declared.question),
                        remove = std::move(declared.remove)]() -> std::optional<Asking> {
            const std::optional<Asked> now = asked();
            if (!now)
                return std::nullopt;
            return Asking{question ? std::optional<QString>(question(*now)) : std::nullopt,
                          [remove, now = *now] { return remove(now); }};
        };
    m_deletion = std::move(deletion);
}

using EntryPolicy = RecordEntry::Policy;
