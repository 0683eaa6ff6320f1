#include "Follower.h"

#include "DataControl.h"
#include "Forms.h"
#include "platform/db/ChangeNotices.h"
#include "platform/db/TablesRead.h"

#include <algorithm>
#include <optional>

namespace {

bool touchesAny(const CatalogChanges &changes, const QStringList &tables)
{
    return changes.everything || std::any_of(tables.begin(), tables.end(), [&changes](const QString &table) {
               return changes.touches(table);
           });
}

// The row on show, named by its ID in the record's table; with none, any row of the tables.
bool touchesShown(const CatalogChanges &changes, const QStringList &tables, const QVariant &shown)
{
    if (shown.isValid() && !tables.isEmpty())
        return changes.everything || changes.touches(tables.first(), shown.toLongLong());
    return touchesAny(changes, tables);
}

} // namespace

bool Follower::touches(const CatalogChanges &changes, const QVariant &shown) const
{
    if (m_learns && !m_learnt)
        return true;
    return touchesShown(changes, m_tables, shown);
}

bool Follower::concerns(const CatalogChanges &changes) const
{
    return (m_learns || !m_tables.isEmpty()) && touches(changes, m_reader->shownId());
}

void Follower::learn(const QStringList &tables)
{
    for (const QString &table : tables)
        if (!m_tables.contains(table, Qt::CaseInsensitive))
            m_tables << table;
}

void Follower::ownRead(const QStringList &tables)
{
    m_read = true;
    if (m_learns) {
        learn(tables);
        m_learnt = true;
    }
}

void Follower::follow(const CatalogChanges &changes)
{
    if (m_reader->entering()) {
        m_reader->changedBeside(changes, true);
        return;
    }
    // A window whose record is gone shows none and waits for the user to move; only when
    // everything is read again (another catalogue opened, another program wrote) does it
    // look for that record once more, and shows it only if it is there again, never
    // another record in its place.
    if (m_unreadable) {
        // Any notice of its tables (or of everything) may mean the lock has gone.
        if (touches(changes, {}))
            (void)reread(m_retryId);
        return;
    }
    const QVariant shown = m_gone ? m_goneId : m_reader->shownId();
    const bool touched = changes.everything || (!m_gone && touches(changes, shown));
    if (touched)
        (void)reread(shown);
    else if (shown.isValid() && !m_gone)
        m_reader->changedBeside(changes, false);
}

Result<Follower::State> Follower::reread(const QVariant &id, Telling telling)
{
    // The reread decides what is shown: a record that comes back after it had gone is the
    // record on show while it is read, so that what hangs on it is read for it, whole.
    m_gone = false;
    m_rereading = true;
    std::optional<TablesRead> reading;
    if (m_learns)
        reading.emplace();
    const Result<State> state = m_reader->readFollowed(id);
    m_rereading = false;
    m_read = true;
    if (reading) {
        learn(reading->tables());
        m_learnt = m_learnt || state.ok();
    }
    if (!state) {
        const bool wasReadable = !m_unreadable;
        m_unreadable = true;
        m_retryId = id;
        m_goneId.clear();
        if (wasReadable || telling == Telling::Always)
            m_reader->tellUnreadable(state.error());
        m_reader->showState(State::Unreadable);
        return state.error();
    }
    m_unreadable = false;
    m_retryId.clear();
    m_gone = *state == State::Gone;
    m_goneId = m_gone ? id : QVariant();
    m_reader->showState(*state);
    return *state;
}

bool Follower::retry(Telling telling)
{
    if (!m_unreadable)
        return false;
    (void)reread(m_retryId, telling); // told and shown here
    return true;
}

bool Follower::moved()
{
    if (!m_gone || m_rereading)
        return false;
    m_gone = false;
    m_goneId.clear();
    m_reader->showState(State::Shown);
    return true;
}

Result<Follower::State> Follower::readFrom(DataControl *data, const QVariant &id)
{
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
}
