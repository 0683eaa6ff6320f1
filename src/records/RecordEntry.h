#pragma once

#include "platform/db/DbError.h"
#include "platform/db/Result.h"

#include <QString>
#include <QVariant>

#include <functional>

// The entry of a record window, without the window: browsing, or adding or editing one
// record, begun, saved, cancelled or dropped as the window closes, the same way whichever
// window it is. What each step does to the window's fields, its records and its file is
// the window's (the hooks); what the user is told, the window says in its own words.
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
        };
        What what;
        bool adding = false;
        DbError error = {};
        QString owner = {};
    };

    struct Hooks
    {
        std::function<QVariant()> shownId; // the record on show as the entry begins
        // The entry made (the pending row, the lists it chooses from): false refuses it, the
        // window having said why; the engine's error refuses it too.
        std::function<Result<bool>(Mode)> start;
        std::function<void(Mode)> started; // the entry shows
        // Save's checks: false keeps the entry open (a refusal said so); an error fails the
        // save as a store would.
        std::function<Result<bool>()> check;
        std::function<Result<Stored>()> store;
        std::function<void()> drop; // nothing stored: what was pending let go
        std::function<QVariant(End, const QVariant &stored, const QVariant &began)> shownAfter;
        // Browsing again: the window shows the record with that ID (invalid: the first).
        std::function<void(End, const QVariant &show)> ended;
        std::function<void(const Telling &)> tell;
    };

    explicit RecordEntry(Hooks hooks) : m_hooks(std::move(hooks)) {}

    Mode mode() const { return m_mode; }
    bool isEntering() const { return m_mode != Mode::Browsing; }
    // Starts an add or an edit while browsing; false when it did not start.
    bool begin(Mode mode);
    void save();
    void cancel();
    // The window closes during an entry: it is dropped, never stored, and said so.
    void dropOnClose();

private:
    void end(End end, const QVariant &stored);

    Hooks m_hooks;
    Mode m_mode = Mode::Browsing;
    QVariant m_began; // the record shown as the entry began
    // Save said the record edited is no longer recorded: this entry never writes to its ID.
    bool m_editedGone = false;
};
