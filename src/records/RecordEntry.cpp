#include "RecordEntry.h"

#include "RecordWindow.h"

#include "platform/forms/MessageService.h"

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
    m_began = m_window.shownId();
    m_mode = mode;
    m_editedGone = false;
    const Result<bool> started = m_window.startEntry(mode);
    if (!started.ok() || !*started) {
        m_mode = Mode::Browsing;
        if (!started.ok())
            m_window.tell({Telling::CannotRead, mode == Mode::Adding, started.error()});
        return false;
    }
    m_window.entryShown(mode);
    return true;
}

void RecordEntry::save()
{
    if (!isEntering())
        return;
    const bool adding = m_mode == Mode::Adding;
    // The record edited was said to have left the catalogue: its ID may since name a record
    // the user never saw.
    if (m_editedGone) {
        m_window.tell({Telling::GoneAtSave, adding, DbError::make(DbError::RecordDeleted)});
        return;
    }
    const Result<bool> checked = m_window.checkSave();
    if (checked.ok() && !*checked)
        return;
    const Result<Stored> stored = checked.ok() ? m_window.storeEntry() : Result<Stored>(checked.error());
    // Nothing stored: what was typed stays, to be saved again, copied or cancelled.
    if (!stored) {
        const int number = stored.error().number;
        m_editedGone = number == DbError::RecordDeleted && !adding;
        // A refusal is a way on: the record another program changed is shown as it is now,
        // what was typed kept; one that cannot be read now stays as it was.
        QList<FieldClash> alsoChanged;
        if (number == DbError::RecordChanged)
            alsoChanged = m_window.m_shown->showRefused().value_or({});
        m_window.tell({number == DbError::RecordDeleted   ? Telling::GoneAtSave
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
        m_window.dropEntry();
        end(adding ? End::AddDropped : End::EditDropped, {});
        return;
    case Stored::Fate::OwnerGone: m_window.tell({Telling::OwnerGoneAtSave, adding, {}, stored->owner}); return;
    case Stored::Fate::Refused: return;
    }
}

void RecordEntry::cancel()
{
    if (!isEntering())
        return;
    const bool adding = m_mode == Mode::Adding;
    m_window.dropEntry();
    end(adding ? End::AddDropped : End::EditDropped, {});
    m_window.tell({Telling::Cancelled, adding});
}

void RecordEntry::dropOnClose()
{
    if (!isEntering())
        return;
    const bool adding = m_mode == Mode::Adding;
    m_window.dropEntry();
    m_mode = Mode::Browsing;
    m_began.clear();
    m_editedGone = false;
    m_window.tell({Telling::Closed, adding});
}

void RecordEntry::end(End end, const QVariant &stored)
{
    // What is shown next is chosen while the entry still stands, as the window shows it.
    const QVariant show = m_policy.shownAfter.choose(end, stored, m_began);
    m_mode = Mode::Browsing;
    m_began.clear();
    m_editedGone = false;
    m_window.entryEnded(end, show);
}

bool RecordEntry::remove()
{
    if (!deletes())
        return false;
    const Result<Deleted> removed = removeAsked();
    if (!removed) {
        m_window.tell({Telling::DeleteFailed, false, removed.error()});
        return false;
    }
    if (*removed != Deleted::Deleted)
        return false;
    m_window.deleted(m_deletion.removesShown);
    return true;
}

Result<RecordEntry::Deleted> RecordEntry::removeAsked()
{
    // A record another program has deleted is not asked about.
    if (m_deletion.asksRecordOnShow)
        switch (m_window.shownStateNow()) {
        case RecordState::Shown: break;
        case RecordState::Gone: return DbError::make(DbError::RecordDeleted);
        case RecordState::Empty:
        case RecordState::Unreadable: return Deleted::Declined;
        }
    return m_deletion.askAndRemove();
}

bool RecordEntry::confirm(const QString &question, Asking asking, bool yesByDefault)
{
    const int icon = asking == Asking::Warning ? Vb::Exclamation : Vb::Question;
    return MsgBox(question, icon | Vb::YesNo | (yesByDefault ? Vb::DefaultButton1 : Vb::DefaultButton2)) == Vb::Yes;
}
