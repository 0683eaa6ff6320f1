#include "ShownRecord.h"

#include "platform/db/ChangeNotices.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Forms.h"
#include "shell/AppState.h"
#include "stores/StoreRows.h"

ShownRecord::ShownRecord(Side &side, Declaration declaration) : m_side(side), m_declared(std::move(declaration))
{
    if (const std::optional<Declaration::Notes> &notes = m_declared.notes)
        m_notes.emplace(notes->list, notes->button, static_cast<const NotesList::Owner &>(*this));
    m_follower.emplace(static_cast<Follower::Reader &>(*this), QStringList{m_declared.table});
    if (m_declared.data)
        connect(m_declared.data, &DataControl::Reposition, this, [this] {
            if (m_side.isEntering())
                return;
            m_side.dataMoved();
            // A reread reads what hangs on the record itself, once it knows the state.
            if (m_follower->isRereading() || !m_declared.data->recordset().hasCurrent())
                return;
            if (!readRelated())
                reread(id(), Follower::Telling::Always);
        });
}

ShownRecord::~ShownRecord() = default;

Result<Follower::State> ShownRecord::readFollowed(const QVariant &shownId)
{
    const Result<Follower::State> now = m_side.readRecord(shownId);
    if (!now || *now != Follower::State::Shown || m_side.isEntering())
        return now;
    // What hangs on it is read with it: one that cannot be read makes the whole window one
    // that cannot read.
    if (const Outcome related = readRelated(); !related)
        return related.error();
    return now;
}

void ShownRecord::showState(Follower::State) { m_side.applyState(); }

void ShownRecord::tellUnreadable(const DbError &error) { m_side.tellUnreadable(error); }

bool ShownRecord::entering() const { return m_side.isEntering(); }

void ShownRecord::changedBeside(const CatalogChanges &changes, bool entering)
{
    if (entering) {
        followIdentity(changes);
        m_side.listsChanged(changes);
        (void)readBeside(changes, true);
        m_side.followStoredInEntry();
        return;
    }
    // The record read again has its notes read with it.
    if (readBeside(changes, false) && m_notes && m_notes->touchedBy(changes))
        fillNotes(state() == Follower::State::Shown);
}

bool ShownRecord::readBeside(const CatalogChanges &changes, bool entering)
{
    using When = Beside::When;
    for (const Beside &beside : std::as_const(m_declared.beside)) {
        if (beside.when != When::Always && (beside.when == When::Entering) != entering)
            continue;
        const std::optional<qint64> key = beside.key ? beside.key() : std::nullopt;
        if (beside.key ? !key || !changes.touches(beside.table, *key) : !changes.touches(beside.table))
            continue;
        if (!beside.read) {
            reread(id(), Follower::Telling::OnChange); // what cannot be read is told there
            return false;
        }
        // Browsing, what cannot be read is never shown as read: the record is read again,
        // and the window says it cannot read when it still cannot.
        if (const Outcome read = beside.read(); !read && !entering) {
            reread(id(), Follower::Telling::OnChange);
            return false;
        }
    }
    return true;
}

QStringList ShownRecord::besideTables() const
{
    QStringList tables;
    for (const Beside &beside : m_declared.beside)
        if (!(beside.key && beside.table == m_declared.table) && !tables.contains(beside.table))
            tables << beside.table;
    if (m_declared.notes) {
        const QString notes = NoteStore::table(m_declared.notes->kind);
        if (!tables.contains(notes))
            tables << notes;
    }
    return tables;
}

QVariant ShownRecord::id() const
{
    if (m_follower && m_follower->isGone())
        return {};
    if (const std::optional<QVariant> key = m_side.shownKey())
        return *key;
    if (!m_declared.data)
        return {};
    const auto &row = m_declared.data->recordset();
    if (!row.isOpen() || !row.hasCurrent())
        return {};
    const QVariant shown = row.value(m_declared.idField);
    return shown.isNull() ? QVariant() : QVariant(shown.toLongLong());
}

Follower::State ShownRecord::state() const
{
    if (m_follower && m_follower->isUnreadable())
        return Follower::State::Unreadable;
    if (m_follower && m_follower->isGone())
        return Follower::State::Gone;
    return id().isValid() ? Follower::State::Shown : Follower::State::Empty;
}

bool ShownRecord::inCatalogue() const { return !m_side.recordsFile(); }

Outcome ShownRecord::open()
{
    // Opened on its file, then read as every later read is, so that one that cannot be read
    // now is told once (by the follower) and read again until it can.
    if (m_declared.data) {
        const QString file = m_side.recordsFile().value_or(QString());
        m_declared.data->setDatabaseName(file.isEmpty() ? Forms::runtime().notices().followedFile() : file);
        (void)m_declared.data->Refresh(); // a fault is met again by the read below, and told there
    }
    const Result<Follower::State> now = m_follower->reread(m_declared.data ? QVariant() : id());
    if (!now)
        return now.error();
    return {};
}

bool ShownRecord::seek(const QVariant &shownId)
{
    if (!shownId.isValid())
        return false;
    if (!m_declared.data)
        return m_follower->reread(shownId) == Follower::State::Shown;
    // A record this window has just added may stand beyond the rows its record set holds;
    // a record set that cannot be read is read again by the follower, which tells it.
    const Result<bool> found = m_declared.data->findEqual(m_declared.idField, shownId);
    if (found.ok() && *found)
        return true;
    return m_follower->reread(shownId) == Follower::State::Shown;
}

void ShownRecord::reread(const QVariant &shownId, Follower::Telling telling)
{
    (void)m_follower->reread(shownId, telling); // a failure is told and shown by the follower
}

ColumnValues ShownRecord::identityOnShow() const
{
    ColumnValues shown;
    if (m_declared.identity.isEmpty() || !m_declared.data)
        return shown;
    const Recordset &row = m_declared.data->recordset();
    if (!row.isOpen() || !row.hasCurrent())
        return shown;
    for (const QString &column : std::as_const(m_declared.identity))
        shown << std::pair{column, row.value(column)};
    return shown;
}

void ShownRecord::holdIdentity(const std::optional<ColumnValues> &asShown)
{
    m_identity = asShown ? *asShown : identityOnShow();
    m_identitySeen.reset();
    if (m_identity.isEmpty())
        return;
    m_identityFile = App().CatalogDatabase.path();
    // What the window shows may already be behind what another program stored: it is
    // followed only from the moment the row is seen to hold it.
    readIdentity(false);
}

void ShownRecord::followIdentity(const CatalogChanges &changes)
{
    const QVariant shown = id();
    if (m_identity.isEmpty() || !shown.isValid())
        return;
    // Everything changed is another program's write, or another catalogue this program
    // opened in the held one's place; anything else told is this program's own write.
    if (!changes.everything && !changes.touches(m_declared.table, shown.toLongLong()))
        return;
    readIdentity(!changes.everything);
}

void ShownRecord::readIdentity(bool ownWrite)
{
    const Database &catalog = App().CatalogDatabase;
    // The count of others' commits is asked before the row is read and again after: the
    // first is kept with a row that holds the identity (any later commit of another's moves
    // the count past it), the second shows that nobody else committed up to the read.
    const Result<qint64> before = catalog.othersCommits();
    const Lookup<ColumnValues> now = StoreRows::valuesOf(catalog, m_declared.table, m_declared.identity,
                                                         id().toLongLong());
    const Result<qint64> after = catalog.othersCommits();
    // A record that cannot be read now, or has gone, keeps what was shown: Save finds out.
    if (!before || !now || !*now || !after)
        return;
    if (catalog.path() != m_identityFile) {
        // Another catalogue opened in the held one's place: the entry goes there.
        m_identity = **now;
        m_identityFile = catalog.path();
        m_identitySeen = *before;
        return;
    }
    if (**now == m_identity) {
        m_identitySeen = *before;
        return;
    }
    // The row holds another record than the one held. Only where no other program has
    // committed since the row was last seen to hold it is that this program's own change;
    // otherwise it may be another program's, never taken for the record shown from now on
    // (Save finds the row changed) until the row is seen to hold it again.
    if (ownWrite && m_identitySeen && *m_identitySeen == *after) {
        m_identity = **now;
        return;
    }
    m_identitySeen.reset();
}

Outcome ShownRecord::readRelated()
{
    if (const Outcome related = m_side.readRelated(); !related)
        return related;
    return m_notes ? m_notes->fill() : Outcome();
}

void ShownRecord::fillNotes(bool shown)
{
    if (!m_notes || m_side.isEntering())
        return;
    if (!shown) {
        m_notes->clear();
        return;
    }
    if (!m_notes->fill())
        reread(id(), Follower::Telling::OnChange);
}

Outcome ShownRecord::fillNotesNow() { return m_notes ? m_notes->fill() : Outcome(); }

NoteOwner ShownRecord::notesOwner() const
{
    return {m_declared.notes->kind, m_side.notesKey(), m_side.notesOwnerName()};
}

bool ShownRecord::notesMayOpen() const { return !m_side.isEntering() && state() == Follower::State::Shown; }

void ShownRecord::clearNotes()
{
    if (m_notes)
        m_notes->clear();
}

void ShownRecord::openNotes()
{
    if (m_notes)
        m_notes->open();
}
