#include "RecordEntry.h"

QVariant RecordEntry::ShownAfter::choose(End end, const QVariant &stored, const QVariant &began) const
{
    const Back back = end == End::Added        ? added
                      : end == End::AddDropped ? addDropped
                      : end == End::Edited     ? edited
                                               : editDropped;
    switch (back) {
    case Back::Stored: return stored;
    case Back::Began: return began;
    case Back::First: break;
    case Back::BeganOrStored: return began.isValid() ? began : stored;
    }
    return {};
}

bool RecordEntry::begin(Mode mode)
{
    if (isEntering() || mode == Mode::Browsing)
        return false;
    m_began = m_side.shownId();
    m_mode = mode;
    m_editedGone = false;
    const Result<bool> started = m_side.startEntry(mode);
    if (!started.ok() || !*started) {
        m_mode = Mode::Browsing;
        if (!started.ok())
            m_side.tell({Telling::CannotRead, mode == Mode::Adding, started.error()});
        return false;
    }
    m_side.entryShown(mode);
    return true;
}

void RecordEntry::save()
{
    if (!isEntering())
        return;
    const bool adding = m_mode == Mode::Adding;
    // The record edited was said to have left the catalogue: its ID may since name another
    // record, one the user never saw, and nothing typed for the record that left is written
    // over that one.
    if (m_editedGone) {
        m_side.tell({Telling::GoneAtSave, adding, DbError::make(DbError::RecordDeleted)});
        return;
    }
    const Result<bool> checked = m_side.checkSave();
    if (checked.ok() && !*checked)
        return;
    // A check that could not read what it checks against fails the save as a store would.
    const Result<Stored> stored = checked.ok() ? m_side.storeEntry() : Result<Stored>(checked.error());
    // Nothing was stored unless it says so: what was typed stays in entry, to be saved
    // again, copied or cancelled.
    if (!stored) {
        const int number = stored.error().number;
        m_editedGone = number == DbError::RecordDeleted && !adding;
        // A refusal is a way on: the record another program changed is shown as it is now,
        // what was typed kept, and the next Save is checked against what is shown then.
        // One that cannot be read now is shown as it was, and Save finds out again.
        QList<FieldClash> alsoChanged;
        if (number == DbError::RecordChanged)
            alsoChanged = m_side.showStoredInEntry(StoredNow::Refused).value_or({});
        m_side.tell({number == DbError::RecordDeleted   ? Telling::GoneAtSave
                     : number == DbError::RecordChanged ? Telling::ChangedAtSave
                                                        : Telling::SaveFailed,
                     adding,
                     stored.error(),
                     {},
                     alsoChanged});
        return;
    }
    switch (stored->fate) {
    case Stored::Fate::Stored: end(adding ? End::Added : End::Edited, stored->id); return;
    case Stored::Fate::Dropped:
        // The window refused the entry for good and said why: nothing of it is kept.
        m_side.dropEntry();
        end(adding ? End::AddDropped : End::EditDropped, {});
        return;
    case Stored::Fate::OwnerGone: m_side.tell({Telling::OwnerGoneAtSave, adding, {}, stored->owner}); return;
    case Stored::Fate::Refused: return;
    }
}

void RecordEntry::cancel()
{
    if (!isEntering())
        return;
    const bool adding = m_mode == Mode::Adding;
    m_side.dropEntry();
    end(adding ? End::AddDropped : End::EditDropped, {});
    m_side.tell({Telling::Cancelled, adding});
}

void RecordEntry::dropOnClose()
{
    if (!isEntering())
        return;
    const bool adding = m_mode == Mode::Adding;
    m_side.dropEntry();
    m_mode = Mode::Browsing;
    m_began.clear();
    m_editedGone = false;
    m_side.tell({Telling::Closed, adding});
}

void RecordEntry::end(End end, const QVariant &stored)
{
    // What is shown next is chosen while the entry still stands, as the window shows it.
    const QVariant show = m_policy.shownAfter.choose(end, stored, m_began);
    m_mode = Mode::Browsing;
    m_began.clear();
    m_editedGone = false;
    m_side.entryEnded(end, show);
}

bool RecordEntry::remove()
{
    if (!m_deletion)
        return false;
    const Result<Deleted> removed = removeAsked();
    if (!removed) {
        const int number = removed.error().number;
        m_side.tell({number == DbError::RecordDeleted   ? Telling::GoneAtDelete
                     : number == DbError::RecordChanged ? Telling::ChangedAtDelete
                                                        : Telling::DeleteFailed,
                     false, removed.error()});
        return false;
    }
    if (*removed != Deleted::Deleted)
        return false;
    m_side.deleted(m_deletion->removesShown());
    return true;
}

Result<RecordEntry::Deleted> RecordEntry::removeAsked()
{
    // A record another program has deleted is not asked about; one that cannot be read now
    // is not deleted (the window said so).
    if (m_deletion->asksRecordOnShow())
        switch (m_side.shownStateNow()) {
        case RecordState::Shown: break;
        case RecordState::Gone: return DbError::make(DbError::RecordDeleted);
        case RecordState::Empty:
        case RecordState::Unreadable: return Deleted::Declined;
        }
    return m_deletion->askAndRemove();
}
