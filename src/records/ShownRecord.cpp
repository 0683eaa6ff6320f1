#include "ShownRecord.h"

#include "RecordWindow.h"

#include "platform/db/ChangeNotices.h"
#include "platform/forms/DataControl.h"
#include "shell/OlderLayout.h"
#include "stores/LayoutStore.h"
#include "stores/StoreRows.h"

ShownRecord::ShownRecord(RecordWindow &window)
    : m_window(window),
      // A notice of another row of its table leaves it, but where none is shown, when any
      // row may be the one to show. One gone stays followed by its ID.
      m_record(
          window, [this](const CatalogChanges &after) { return read(after); },
          [this](const RecordRead &read) { show(read); },
          Showing::About{.row = Showing::Row{QString(),
                                             [this]() -> std::optional<qint64> {
                                                 if (m_declared.wholeTable)
                                                     return std::nullopt;
                                                 const QVariant shown = m_gone ? m_onShow : id();
                                                 return shown.isValid() ? std::optional(shown.toLongLong())
                                                                        : std::nullopt;
                                             }},
                         .on = false})
{}

void ShownRecord::declare(Declaration declaration)
{
    // Served another table's records, the record and what hangs on it follow that one alone.
    if (declaration.table != m_declared.table)
        for (Showing *showing : m_window.showings())
            if (showing == &m_record || showing->hangsOn() == &m_record)
                showing->forgetTables();
    m_declared = std::move(declaration);
    m_record.aboutRow(m_declared.table);
    m_rows.setSource(m_declared.rows);
    m_window.followFile(m_declared.file);
    m_notes.reset();
    if (const std::optional<Declaration::Notes> &notes = m_declared.notes)
        m_notes = std::make_unique<NotesList>(
            m_window, notes->list, notes->button, [this] { return notesOwner(); },
            [this] { return !m_window.isEntering() && state() == RecordState::Shown; }, m_record);
}

QVariant ShownRecord::id() const
{
    if (m_gone)
        return {};
    if (const std::optional<QVariant> key = m_window.shownKey())
        return *key;
    if (!m_declared.data)
        return {};
    const QVariant shown = m_declared.data->value(m_declared.idField);
    return shown.isNull() ? QVariant() : QVariant(shown.toLongLong());
}

RecordState ShownRecord::state() const
{
    if (m_window.showsUnreadable())
        return RecordState::Unreadable;
    if (m_gone)
        return RecordState::Gone;
    // A window whose record has no ID of its own (a list shown whole) shows what its read
    // found.
    if (!m_declared.data && !m_window.shownKey())
        return m_found;
    return id().isValid() ? RecordState::Shown : RecordState::Empty;
}

Result<RecordRead> ShownRecord::read(const CatalogChanges &after)
{
    followIdentity(after);
    // A record that comes back after it had gone is on show while it is read, so that what
    // hangs on it is read for it, whole. A record being added has no row yet: the one shown
    // as the add began is read.
    const QVariant now = id();
    const QVariant wanted = m_reading ? *std::exchange(m_reading, std::nullopt)
                            : m_window.showsUnreadable() && m_retryId.isValid() ? m_retryId
                            : now.isValid()                                     ? now
                                                                                : m_onShow;
    Result<RecordRead> read = m_window.readRecord(wanted);
    if (!read) {
        m_retryId = wanted;
        return read.error();
    }
    m_retryId.clear();
    read->ownWrite = !after.isEmpty() && !after.everything;
    read->writtenBy = read->ownWrite ? after.by : QString();
    return read;
}

void ShownRecord::show(const RecordRead &read)
{
    if (m_window.isEntering()) {
        // A record deleted meanwhile stays as it is shown: Save tells it, keeping what was
        // typed.
        if (read.found == RecordState::Shown) {
            QList<FieldClash> clashes = showInEntry(read);
            if (m_refused) {
                *m_refused = std::move(clashes);
                holdIdentity(); // the record as shown now is the one Save writes over
            }
        }
        return;
    }
    m_found = read.found;
    m_gone = read.found == RecordState::Gone;
    m_onShow = read.id;
    if (m_declared.data)
        m_declared.data->showRow(read.row);
    if (m_notes)
        m_notes->clearForOtherOwner();
    m_window.applyState();
}

void ShownRecord::open()
{
    m_reading = m_declared.data ? QVariant() : id();
    m_record.turn(true);
}

bool ShownRecord::seek(const QVariant &shownId)
{
    if (!shownId.isValid())
        return false;
    if (m_declared.data && m_rows.isOpen()) {
        // A record this window has just added may stand beyond the rows the set holds; rows
        // that cannot be read are read again, which tells it.
        const Result<bool> found = m_rows.findEqual(m_declared.idField, shownId);
        if (found.ok() && *found) {
            m_onShow = shownId;
            m_declared.data->showRow(m_rows.current());
            m_window.dataMoved();
            return true;
        }
    }
    reread(shownId);
    return state() == RecordState::Shown;
}

Outcome ShownRecord::move(Outcome (RecordRows::*step)())
{
    if (!m_declared.data)
        return {};
    const Outcome moved = (m_rows.*step)();
    const RowRead row = m_rows.current();
    if (row.isRow()) {
        m_onShow = row.value(m_declared.idField);
        m_declared.data->showRow(row);
    }
    return moved;
}

void ShownRecord::reread(const QVariant &shownId, Showing::Telling telling)
{
    m_reading = shownId;
    m_window.reread(m_record, telling); // a failure is told and shown there
    m_reading.reset();
}

Result<QList<FieldClash>> ShownRecord::showRefused()
{
    m_refused.emplace();
    const Outcome read = m_record.reread(Showing::Telling::OnChange);
    QList<FieldClash> clashes = std::move(*m_refused);
    m_refused.reset();
    if (!read)
        return read.error();
    const Result<QList<FieldClash>> beside = m_window.showRefusedBeside();
    if (!beside)
        return beside.error();
    clashes << *beside;
    // This program's own work where the entry saw it store that value, else another program.
    for (FieldClash &clash : clashes) {
        const auto seen = m_changedHere.constFind(clash.field);
        if (seen != m_changedHere.constEnd() && seen->theirs == clash.theirs)
            clash.by = seen->by;
    }
    return clashes;
}

Result<RecordRead> ShownRecord::readRow(const QVariant &id)
{
    // On the file kept in now: another catalogue may have been opened in its place.
    const QString &idField = m_declared.idField;
    const Result<RecordRows::Found> found = m_rows.rereadAt(m_window.database(), idField, id);
    if (!found)
        return found.error();
    switch (*found) {
    case RecordRows::Found::Row: break;
    case RecordRows::Found::Gone: return RecordRead{RecordState::Gone, id};
    case RecordRows::Found::NoRows: return RecordRead{RecordState::Empty};
    }
    RowRead row = m_rows.current();
    const QVariant read = row.value(idField);
    return RecordRead{RecordState::Shown, read.isNull() ? QVariant() : QVariant(read.toLongLong()), std::move(row)};
}

QList<FieldClash> ShownRecord::showInEntry(const RecordRead &read)
{
    QList<FieldClash> clashes;
    if (!m_window.isEditing() || !m_declared.data)
        return clashes;
    const bool refused = m_refused.has_value();
    const auto against = refused ? DataControl::TypedAgainst::StoredNow : DataControl::TypedAgainst::Seen;
    for (const DataControl::StoredOver &field : m_declared.data->showRow(read.row, against))
        clashes << FieldClash{m_window.m_bound.names.value(field.control), field.stored};
    // Another program's write is told as everything changed, and named by nobody.
    if (!refused && read.ownWrite)
        for (const FieldClash &clash : std::as_const(clashes))
            m_changedHere.insert(
                clash.field,
                {clash.field, clash.theirs,
                 read.writtenBy.isEmpty() ? QStringLiteral("another window of this program") : read.writtenBy});
    return clashes;
}

void ShownRecord::moved()
{
    const bool wasGone = std::exchange(m_gone, false);
    if (m_notes)
        m_notes->clearForOtherOwner();
    // The move is one action: what cannot be read on the way is told once.
    Showing::Telling telling = Showing::Telling::Always;
    for (Showing *showing : m_window.showings())
        if (showing->hangsOn() == &m_record && !showing->reread(telling).ok())
            telling = Showing::Telling::OnChange;
    if (wasGone)
        m_window.applyState();
}

ColumnValues ShownRecord::identityOnShow() const
{
    ColumnValues shown;
    if (m_declared.identity.isEmpty() || !m_declared.data || !m_declared.data->hasRow())
        return shown;
    for (const QString &column : std::as_const(m_declared.identity))
        shown << std::pair{column, m_declared.data->value(column)};
    return shown;
}

void ShownRecord::holdIdentity(const std::optional<ColumnValues> &asShown)
{
    m_identity = asShown ? *asShown : identityOnShow();
    m_identitySeen.reset();
    if (m_identity.isEmpty())
        return;
    m_identityFile = m_window.database().path();
    // What the window shows may already be behind what another program stored: it is
    // followed only from the moment the row is seen to hold it.
    readIdentity(false);
}

void ShownRecord::followIdentity(const CatalogChanges &changes)
{
    const QVariant shown = id();
    if (changes.isEmpty() || m_identity.isEmpty() || !shown.isValid())
        return;
    // Everything changed is another program's write, or another catalogue opened in the
    // held one's place; anything else told is this program's own write.
    if (!changes.everything && !changes.touches(m_declared.table, shown.toLongLong()))
        return;
    readIdentity(!changes.everything);
}

void ShownRecord::readIdentity(bool ownWrite)
{
    const Database &catalog = m_window.database();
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

QString ShownRecord::saveLacks(const DbError &error) const
{
    LayoutParts used(m_declared.file == Form::File::Quiz ? Schema::File::Quiz : Schema::File::Catalog);
    if (const Schema::Table *table = Schema::table(m_declared.table))
        used.tables << table;
    return SaveLacks(m_window.database(), used, error);
}

NoteOwner ShownRecord::notesOwner() const
{
    const DataControl *rows = m_declared.data;
    const bool kept = m_window.isAdding() && m_declared.notes->keptWhileAdding;
    return {m_declared.notes->kind, kept ? m_onShow : id(),
            rows && rows->hasRow() ? rows->text(m_declared.notes->namedBy) : QString()};
}
