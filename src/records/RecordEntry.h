#pragma once

#include "RecordState.h"
#include "RecordTexts.h"
#include "platform/db/DbError.h"
#include "platform/db/Result.h"
#include "platform/db/Rows.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <type_traits>

class RecordWindow;

// The entry of a record window: browsing, or adding or editing one record, begun, saved,
// cancelled or dropped as the window closes, and Delete run as the window declared it, the
// same way whichever window it is. What each step does to the window's fields, its records
// and its file is the window's (its hooks); what the user is told, the window says in its
// own words.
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

    explicit RecordEntry(RecordWindow &window) : m_window(window) {}

    void declare(const Policy &policy) { m_policy = policy; }
    const Policy &policy() const { return m_policy; }
    template<class W, class Asked> void declareDelete(W &window, Deletion<W, Asked> declared);
    // Whether a Delete is declared, and on now (`recordShown`: a record is on show).
    bool deletes() const { return bool(m_deletion.askAndRemove); }
    bool deleteOn(bool recordShown) const { return deletes() && m_deletion.on(recordShown); }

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
    struct Deleting
    {
        std::function<bool(bool recordShown)> on;
        bool asksRecordOnShow = true;
        bool removesShown = true;
        // What is asked about captured, asked, and removed as declared.
        std::function<Result<Deleted>()> askAndRemove;
    };

    void end(End end, const QVariant &stored);
    Result<Deleted> removeAsked();
    // The record on show, as Delete asks about it.
    AskedRecord recordOnShow() const;
    // The question asked of the user (a warning, where it asks more): true for yes.
    enum class Asking { Question, Warning };
    static bool confirm(const QString &question, Asking asking, bool yesByDefault);
    // Asks a question of the user and removes what it names, as a Delete declared it.
    template<class W, class Asked>
    static Result<Deleted> run(W &window, const Deletion<W, Asked> &declared, const Asked &now);

    RecordWindow &m_window;
    Policy m_policy;
    Deleting m_deletion;
    Mode m_mode = Mode::Browsing;
    QVariant m_began; // the record shown as the entry began
    // Save said the record edited is no longer recorded: this entry never writes to its ID.
    bool m_editedGone = false;
};

template<class W, class Asked> void RecordEntry::declareDelete(W &window, Deletion<W, Asked> declared)
{
    m_deletion.on = [&window, declared](bool recordShown) {
        return declared.when ? (window.*declared.when)() : recordShown;
    };
    m_deletion.asksRecordOnShow = !declared.asked;
    m_deletion.removesShown = declared.removesShown;
    // What the question names is captured before it is asked: another program's change
    // while it is open (a rename, another record or entry in its place) leaves it.
    m_deletion.askAndRemove = [this, &window, declared]() -> Result<Deleted> {
        std::optional<Asked> now;
        if (declared.asked)
            now = (window.*declared.asked)();
        else if constexpr (std::is_same_v<Asked, AskedRecord>)
            now = recordOnShow();
        if (!now)
            return Deleted::Declined;
        return run(window, declared, *now);
    };
}

template<class W, class Asked>
Result<RecordEntry::Deleted> RecordEntry::run(W &window, const Deletion<W, Asked> &declared, const Asked &now)
{
    const auto answered = [&](Answer answer) {
        if (declared.answered)
            (window.*declared.answered)(answer);
    };
    if (declared.question && !confirm((window.*declared.question)(now), Asking::Question, declared.yesByDefault)) {
        answered(Answer::No);
        return Deleted::Declined;
    }
    Removed removed = (window.*declared.remove)(now);
    if (removed.ok() && *removed == Deleted::AsksMore) {
        const std::optional<QString> next = declared.further ? (window.*declared.further)(now) : std::nullopt;
        if (!next || !confirm(*next, Asking::Warning, false)) {
            answered(Answer::No);
            return Deleted::Declined;
        }
        removed = (window.*declared.removeFurther)(now);
    }
    answered(removed.ok() && *removed == Deleted::Deleted ? Answer::Deleted : Answer::Refused);
    return removed;
}

using EntryPolicy = RecordEntry::Policy;
