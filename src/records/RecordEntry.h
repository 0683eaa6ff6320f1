#pragma once

#include "RecordState.h"
#include "RecordTexts.h"
#include "platform/db/DbError.h"
#include "platform/db/Result.h"
#include "platform/db/Rows.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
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
            Refused,   // the window refused it for now and said why: kept in entry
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

    // How Delete deletes, declared by the window as data that the entry runs: what the user
    // is asked about, captured from what is shown as Delete begins; the question asked of
    // it; and the store's remove of exactly that, which deletes only while it is still what
    // the question named (the record or entry read again while the question is open puts no
    // other in its place). Delete is on only where one is declared: by default while a
    // record is shown.
    enum class Deleted {
        Deleted,
        Declined,
        // The store deletes it only once asked again (an artist who has albums): the window
        // names the next question, and the remove it answers Yes to.
        AsksMore,
    };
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
    // The window's members that do each part, W being the window; what the question names
    // is `Asked`.
    template<class W, class Asked = AskedRecord> struct Deletion
    {
        // What the question names, as shown now; none: nothing to delete (the window said
        // why, where it says anything). Not given for the record on show (AskedRecord): it
        // is read again first, and one gone meanwhile is said to be gone, never asked about.
        std::optional<Asked> (W::*asked)() const = nullptr;
        // The question; none: deleted without one. Answered Yes where `yesByDefault`.
        QString (W::*question)(const Asked &) const = nullptr;
        Removed (W::*remove)(const Asked &) = nullptr;
        // Where the remove asks more: the next question (none: declined, the window having
        // said why), a warning answered No by default, and the remove once it is answered Yes.
        std::optional<QString> (W::*further)(const Asked &) = nullptr;
        Removed (W::*removeFurther)(const Asked &) = nullptr;
        // What the window does once answered (its boxes emptied, its list read again).
        void (W::*answered)(Answer) = nullptr;
        // On while this holds; none: while a record is shown.
        bool (W::*when)() const = nullptr;
        bool yesByDefault = false;
        // Whether Delete removes the record on show (the first one left shows then), or an
        // entry that hangs on it (the window stays on its record).
        bool removesShown = true;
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
        virtual RecordState shownStateNow() { return RecordState::Shown; }
        // The question asked of the user (a warning, where it asks more): true for yes.
        enum class Asking { Question, Warning };
        virtual bool confirm(const QString & /*question*/, Asking /*asking*/, bool /*yesByDefault*/) { return false; }
        // Something was deleted: the record on show (`removedShown`), or an entry beside it.
        virtual void deleted(bool /*removedShown*/) {}
    };

    explicit RecordEntry(Side &side) : m_side(side) {}

    void declare(const Policy &policy) { m_policy = policy; }
    const Policy &policy() const { return m_policy; }
    template<class W, class Asked> void declareDelete(W &window, Deletion<W, Asked> declared)
    {
        m_deletion = std::make_unique<DeletingBy<W, Asked>>(*this, window, declared);
    }
    // Whether a Delete is declared, and on now (`recordShown`: a record is on show).
    bool deletes() const { return m_deletion != nullptr; }
    bool deleteOn(bool recordShown) const { return m_deletion && m_deletion->on(recordShown); }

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
    // A Delete as the entry runs it, whatever it asks about.
    class Deleting
    {
    public:
        virtual ~Deleting() = default;
        virtual bool on(bool recordShown) const = 0;
        virtual bool asksRecordOnShow() const = 0;
        virtual bool removesShown() const = 0;
        // What is asked about captured, asked, and removed as declared.
        virtual Result<Deleted> askAndRemove() = 0;
    };
    template<class W, class Asked> class DeletingBy;

    void end(End end, const QVariant &stored);
    Result<Deleted> removeAsked();
    // Asks a question of the user and removes what it names, as a Delete declared it.
    template<class W, class Asked> Result<Deleted> run(W &window, const Deletion<W, Asked> &declared, const Asked &now);

    Side &m_side;
    Policy m_policy;
    std::unique_ptr<Deleting> m_deletion;
    Mode m_mode = Mode::Browsing;
    QVariant m_began; // the record shown as the entry began
    // Save said the record edited is no longer recorded: this entry never writes to its ID.
    bool m_editedGone = false;
};

template<class W, class Asked> class RecordEntry::DeletingBy final : public RecordEntry::Deleting
{
public:
    DeletingBy(RecordEntry &entry, W &window, const Deletion<W, Asked> &declared)
        : m_entry(entry), m_window(window), m_declared(declared)
    {}
    bool on(bool recordShown) const override { return m_declared.when ? (m_window.*m_declared.when)() : recordShown; }
    bool asksRecordOnShow() const override { return !m_declared.asked; }
    bool removesShown() const override { return m_declared.removesShown; }
    Result<Deleted> askAndRemove() override
    {
        // What the question names is captured before it is asked: another program's change
        // while it is open (a rename, another record or entry in its place) leaves it.
        std::optional<Asked> now;
        if (m_declared.asked)
            now = (m_window.*m_declared.asked)();
        else if constexpr (std::is_same_v<Asked, AskedRecord>)
            now = AskedRecord{m_entry.m_side.shownId().toLongLong(), m_entry.m_side.shownAs()};
        if (!now)
            return Deleted::Declined;
        return m_entry.run(m_window, m_declared, *now);
    }

private:
    RecordEntry &m_entry;
    W &m_window;
    Deletion<W, Asked> m_declared;
};

template<class W, class Asked>
Result<RecordEntry::Deleted> RecordEntry::run(W &window, const Deletion<W, Asked> &declared, const Asked &now)
{
    using Asking = Side::Asking;
    const auto answered = [&](Answer answer) {
        if (declared.answered)
            (window.*declared.answered)(answer);
    };
    if (declared.question
        && !m_side.confirm((window.*declared.question)(now), Asking::Question, declared.yesByDefault)) {
        answered(Answer::No);
        return Deleted::Declined;
    }
    Removed removed = (window.*declared.remove)(now);
    if (removed.ok() && *removed == Deleted::AsksMore) {
        const std::optional<QString> next = declared.further ? (window.*declared.further)(now) : std::nullopt;
        if (!next || !m_side.confirm(*next, Asking::Warning, false)) {
            answered(Answer::No);
            return Deleted::Declined;
        }
        removed = (window.*declared.removeFurther)(now);
    }
    answered(removed.ok() && *removed == Deleted::Deleted ? Answer::Deleted : Answer::Refused);
    return removed;
}

using EntryPolicy = RecordEntry::Policy;
