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
    const QVariant shown = m_gone ? m_goneId : m_window.shownId();
    const bool readAgain = changes.everything
        || (!m_gone
            && (shown.isValid() ? changes.touches(m_window.table, shown.toLongLong()) : changes.touches(m_window.table)));
    if (readAgain) {
        reread(shown);
    } else if (shown.isValid() && !m_gone && m_window.refreshRelated) {
        m_window.refreshRelated(changes);
    }
}

std::optional<RecordFollower::State> RecordFollower::reread(const QVariant &id)
{
    m_rereading = true;
    const std::optional<State> state = m_window.reread(id);
    m_rereading = false;
    if (!state)
        return state;
    m_gone = *state == State::Gone;
    m_goneId = m_gone ? id : QVariant();
    m_window.show(*state);
    return state;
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

std::function<std::optional<RecordFollower::State>(const QVariant &)> RecordFollower::rereadOf(DataControl *data)
{
    return [data](const QVariant &id) -> std::optional<State> {
        data->setDatabaseName(Forms::runtime().followedFile());
        if (!data->Refresh())
            return std::nullopt;
        if (data->recordset().recordCount() == 0)
            return State::Empty;
        if (id.isValid() && !data->findEqual(QStringLiteral("ID"), id)) {
            data->clearControls();
            // The moves go on from where the record stood, to its neighbours.
            data->recordset().standWhereGone(id.toLongLong());
            return State::Gone;
        }
        return State::Shown;
    };
}

QVariant RecordFollower::idOf(const QString &labelText)
{
    bool ok = false;
    const qint64 id = labelText.toLongLong(&ok);
    return ok ? QVariant(id) : QVariant();
}
