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

// The entry of a record window (browsing, adding or editing), begun, saved, cancelled or
// dropped as the window closes, and Delete as the window declared it, the same way in every
// window. What each step does is the window's (its hooks), and so are the words.
class RecordEntry
{
public:
    enum class Mode { Browsing, Adding, Editing };
    enum class End { Added, AddDropped, Edited, EditDropped };
    static bool stored(End end) { return end == End::Added || end == End::Edited; }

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

    // The record shown once an entry ends, chosen for each way of ending.
    enum class Back { Stored, Began, First, BeganOrStored };
    struct ShownAfter
    {
        Back added = Back::Stored;
        Back addDropped = Back::Began;
        Back edited = Back::Began;
        Back editDropped = Back::Began;
        QVariant choose(End end, const QVariant &stored, const QVariant &began) const;
    };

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
            // Nothing was deleted: the catalogue refused, the record left it meanwhile, or
            // another program wrote to it since it was shown (the error says which).
            DeleteFailed,
        };
        What what;
        bool adding = false;
        DbError error = {};
        QString owner = {};
        // ChangedAtSave: the fields the other program changed as the user did.
        QList<FieldClash> alsoChanged = {};
    };

    struct Policy
    {
        ShownAfter shownAfter = {};
        // An entry adds a row that hangs on the record shown (a track to the album), not one
        // of the data control's: the fields are that row's, shown by the window, and the
        // data control collects what is typed in them but neither shows them nor starts a row.
        bool addsToShown = false;
        bool closeWhileEntering = false; // Close on during an entry too, which it drops
        // Delete acts on an entry chosen beside the record and is on during an entry too.
        bool deleteWhileEntering = false;
    };

    // How Delete deletes, declared by the window: what the user is asked about, captured as
    // Delete begins; the question; and the store's remove of exactly that, which deletes
    // only while it is still what the question named (a read while the question is open
    // puts no other in its place).
    enum class Deleted {
        Deleted,
        Declined,
        // The store deletes it only once asked again (an artist who has albums).
        AsksMore,
    };
    // The record on show as Delete asks about it: its ID and its declared identity as shown.
    struct AskedRecord
    {
        qint64 id = 0;
        ColumnValues shown = {};
    };
    // Done, declined (the window said why), or the engine's error (RecordDeleted,
    // RecordChanged, any other); a store's Outcome reads as done or its error.
    struct Removed : Result<Deleted>
    {
        Removed(Deleted deleted) : Result<Deleted>(deleted) {}
        Removed(DbError error) : Result<Deleted>(std::move(error)) {}
        Removed(const Outcome &removed)
            : Result<Deleted>(removed ? Result<Deleted>(Deleted::Deleted) : Result<Deleted>(removed.error()))
        {}
    };
    // How the user answered, once the remove (if any) ran.
    enum class Answer { No, Deleted, Refused };
    // The window's members that do each part; what the question names is `Asked`.
    template<class W, class Asked = AskedRecord> struct Deletion
    {
        // None: nothing to delete. Not given for the record on show, which is read again
        // first: one gone meanwhile is said to be gone, never asked about.
        std::optional<Asked> (W::*asked)() const = nullptr;
        // The question; none: deleted without one. Answered Yes where `yesByDefault`.
        QString (W::*question)(const Asked &) const = nullptr;
        Removed (W::*remove)(const Asked &) = nullptr;
        // Where the remove asks more: the next question (a warning answered No by default;
        // none: declined), and the remove once it is answered Yes.
        std::optional<QString> (W::*further)(const Asked &) = nullptr;
        Removed (W::*removeFurther)(const Asked &) = nullptr;
        void (W::*answered)(Answer) = nullptr;
        bool (W::*when)() const = nullptr;
        bool yesByDefault = false;
        // The record on show (the first one left shows then), not an entry that hangs on it.
        bool removesShown = true;
    };

    explicit RecordEntry(RecordWindow &window) : m_window(window) {}

    void declare(const Policy &policy) { m_policy = policy; }
    template<class W, class Asked> void declareDelete(W &window, Deletion<W, Asked> declared);
    bool deletes() const { return bool(m_deletion.askAndRemove); }
    bool deleteOn(bool recordShown) const { return deletes() && m_deletion.on(recordShown); }

    Mode mode() const { return m_mode; }
    bool isEntering() const { return m_mode != Mode::Browsing; }
    // False when it did not start.
    bool begin(Mode mode);
    void save();
    void cancel();
    void dropOnClose();
    // True when something was deleted; a failure is told.
    bool remove();

private:
    struct Deleting
    {
        std::function<bool(bool recordShown)> on;
        bool asksRecordOnShow = true;
        bool removesShown = true;
        std::function<Result<Deleted>()> askAndRemove;
    };

    void end(End end, const QVariant &stored);
    Result<Deleted> removeAsked();
    enum class Asking { Question, Warning };
    static bool confirm(const QString &question, Asking asking, bool yesByDefault);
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
    m_deletion.askAndRemove = [&window, declared]() -> Result<Deleted> {
        std::optional<Asked> now;
        if (declared.asked)
            now = (window.*declared.asked)();
        else if constexpr (std::is_same_v<Asked, AskedRecord>)
            now = AskedRecord{window.shownId().toLongLong(), window.shownAs()};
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
