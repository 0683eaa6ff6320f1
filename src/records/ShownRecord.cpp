#include "ShownRecord.h"

#include "platform/db/ChangeNotices.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "shell/AppState.h"
#include "stores/StoreRows.h"

ShownRecord::ShownRecord(Form &window, Side &side, Declaration declaration)
    : m_window(window), m_side(side), m_declared(std::move(declaration))
{
    // The record's own row: a notice of another row of its table leaves it, but where none
    // is shown, when any row may be the one to show. One gone stays followed by its ID.
    const auto row = [this]() -> std::optional<qint64> {
        if (m_declared.wholeTable)
            return std::nullopt;
        const QVariant shown = m_gone ? m_goneId : id();
        return shown.isValid() ? std::optional<qint64>(shown.toLongLong()) : std::nullopt;
    };
    // Opened as the window opens its records (once it has loaded, or as it is served one).
    m_record = std::make_unique<Showing>(
        window, [this] { return refresh(); }, Showing::About{.row = Showing::Row{m_declared.table, row}, .on = false});
    if (const std::optional<Declaration::Notes> &notes = m_declared.notes)
        m_notes = std::make_unique<NotesList>(window, notes->list, notes->button,
                                              static_cast<const NotesList::Owner &>(*this), *m_record);
    window.followFile(m_declared.file);
    if (m_declared.data)
        connect(m_declared.data, &DataControl::Reposition, this, [this] {
            if (m_side.isEntering() || m_rereading)
                return; // a reread shows what hangs on the record after it
            m_side.dataMoved();
        });
}

ShownRecord::~ShownRecord() = default;

QVariant ShownRecord::id() const
{
    if (m_gone)
        return {};
    if (const std::optional<QVariant> key = m_side.shownKey())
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
    if (!m_declared.data && !m_side.shownKey())
        return m_found;
    return id().isValid() ? RecordState::Shown : RecordState::Empty;
}

Outcome ShownRecord::refresh()
{
    if (m_side.isEntering()) {
        // What the user typed stays; the rest of the record shows what is stored now, and
        // what says which record the entry is written over follows this program's writes.
        if (const CatalogChanges *notice = m_window.noticeFollowed())
            followIdentity(*notice);
        return m_side.followStoredInEntry();
    }
    // The read decides what is shown: a record that comes back after it had gone is the
    // record on show while it is read, so that what hangs on it is read for it, whole.
    const QVariant wanted = m_reading ? *std::exchange(m_reading, std::nullopt)
                            : m_gone  ? m_goneId
                            : m_window.showsUnreadable() && m_retryId.isValid() ? m_retryId
                                                                                : id();
    m_gone = false;
    m_rereading = true;
    const Result<RecordState> now = m_side.readRecord(wanted);
    m_rereading = false;
    if (!now) {
        m_retryId = wanted;
        return now.error();
    }
    m_retryId.clear();
    m_found = *now;
    m_gone = *now == RecordState::Gone;
    m_goneId = m_gone ? wanted : QVariant();
    if (m_notes)
        m_notes->clearForOtherOwner();
    m_side.applyState();
    return {};
}

void ShownRecord::open()
{
    // Opened on its file, then read as every later read is, so that one that cannot be read
    // now is told once and read again until it can.
    if (m_declared.data)
        m_declared.data->setDatabaseName(Forms::runtime().notices().followedFile(m_declared.file));
    m_reading = m_declared.data ? QVariant() : id();
    m_record->turn(true);
}

bool ShownRecord::seek(const QVariant &shownId)
{
    if (!shownId.isValid())
        return false;
    if (m_declared.data) {
        // A record this window has just added may stand beyond the rows its record set holds;
        // a record set that cannot be read is read again, which tells it.
        const Result<bool> found = m_declared.data->findEqual(m_declared.idField, shownId);
        if (found.ok() && *found)
            return true;
    }
    reread(shownId);
    return state() == RecordState::Shown;
}

void ShownRecord::reread(const QVariant &shownId, Showing::Telling telling)
{
    m_reading = shownId;
    m_window.reread(*m_record, telling); // a failure is told and shown there
    m_reading.reset();
}

void ShownRecord::moved()
{
    if (m_rereading)
        return;
    const bool wasGone = std::exchange(m_gone, false);
    m_goneId.clear();
    if (m_notes)
        m_notes->clearForOtherOwner();
    // The record the user moved to has what hangs on it read for it; a window whose record
    // was gone shows one again.
    // The move is one action: what cannot be read on the way is told once.
    Showing::Telling telling = Showing::Telling::Always;
    for (Showing *showing : m_window.showings())
        if (showing->hangsOn() == m_record.get() && !showing->reread(telling).ok())
            telling = Showing::Telling::OnChange;
    if (wasGone)
        m_side.applyState();
}

void ShownRecord::forgetGone()
{
    m_gone = false;
    m_goneId.clear();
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

NoteOwner ShownRecord::notesOwner() const
{
    const DataControl *rows = m_declared.data;
    return {m_declared.notes->kind, id(), rows && rows->hasRow() ? rows->text(m_declared.notes->namedBy) : QString()};
}

bool ShownRecord::notesMayOpen() const { return !m_side.isEntering() && state() == RecordState::Shown; }

void ShownRecord::clearNotes()
{
    if (m_notes)
        m_notes->clear();
}

void ShownRecord::rereadNotes()
{
    if (m_notes)
        m_window.reread(m_notes->showing());
}

void ShownRecord::openNotes()
{
    if (m_notes)
        m_notes->open();
}
