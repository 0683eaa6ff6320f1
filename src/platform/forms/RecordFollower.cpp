#include "RecordFollower.h"

#include "DataControl.h"
#include "Forms.h"
#include "platform/db/ChangeNotices.h"

void RecordFollower::follow(const CatalogChanges &changes)
{
    if (m_window.entering && m_window.entering()) {
        if (m_window.refreshLists)
            m_window.refreshLists(changes);
        return;
    }
    // A window whose record is gone shows none and waits for the user to move; only when
    // everything is read again (another catalogue opened, another program wrote) does it
    // look for that record once more, and shows it only if it is there again, never
    // another record in its place.
    if (m_unreadable) {
        // Any notice of its table (or of everything) may mean the lock has gone.
        if (changes.everything || changes.touches(m_window.table))
            (void)reread(m_retryId);
        return;
    }
    const QVariant shown = m_gone ? m_goneId : m_window.shownId();
    const bool readAgain = changes.everything
                           || (!m_gone
                               && (shown.isValid() ? changes.touches(m_window.table, shown.toLongLong())
                                                   : changes.touches(m_window.table)));
    if (readAgain) {
        (void)reread(shown);
    } else if (shown.isValid() && !m_gone && m_window.refreshRelated) {
        m_window.refreshRelated(changes);
    }
}

Result<RecordFollower::State> RecordFollower::reread(const QVariant &id, Telling telling)
{
    m_rereading = true;
    const Result<State> state = m_window.reread(id);
    m_rereading = false;
    if (!state) {
        const bool wasReadable = !m_unreadable;
        m_unreadable = true;
        m_retryId = id;
        m_gone = false;
        m_goneId.clear();
        if ((wasReadable || telling == Telling::Always) && m_window.tell)
            m_window.tell(state.error());
        m_window.show(State::Unreadable);
        return state.error();
    }
    m_unreadable = false;
    m_retryId.clear();
    m_gone = *state == State::Gone;
    m_goneId = m_gone ? id : QVariant();
    m_window.show(*state);
    return *state;
}

bool RecordFollower::retry(Telling telling)
{
    if (!m_unreadable)
        return false;
    (void)reread(m_retryId, telling); // told and shown here
    return true;
}

bool RecordFollower::moved()
{
    if (!m_gone || m_rereading)
        return false;
    m_gone = false;
    m_goneId.clear();
    m_window.show(State::Shown);
    return true;
}

std::function<Result<RecordFollower::State>(const QVariant &)> RecordFollower::rereadOf(DataControl *data)
{
    return [data](const QVariant &id) -> Result<State> {
        data->setDatabaseName(Forms::runtime().notices().followedFile());
        if (const Outcome opened = data->Refresh(); !opened)
            return opened.error();
        if (!data->recordset().hasCurrent())
            return State::Empty;
        const Result<bool> found = id.isValid() ? data->findEqual(QStringLiteral("ID"), id) : Result<bool>(true);
        if (!found.ok())
            return found.error();
        if (!*found) {
            data->clearControls();
            // The moves go on from where the record stood, to its neighbours.
            data->recordset().standWhereGone(id.toLongLong());
            return State::Gone;
        }
        return State::Shown;
    };
}
