#include "RecordWindow.h"

#include "platform/db/ChangeNotices.h"
#include "platform/fields/EntryFields.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"

#include <QAbstractButton>

RecordWindow::RecordWindow(const QString &name, RecordNoun noun, Kind kind)
    : Form(name, kind), m_noun(std::move(noun))
{
}

RecordWindow::~RecordWindow() = default;

// ---- what is shown -----------------------------------------------------------------------

QVariant RecordWindow::shownId() const
{
    if (m_deleted || (m_follower && m_follower->isGone()))
        return {};
    if (m_shown.id)
        return m_shown.id();
    if (!m_shown.data)
        return {};
    const Recordset &rs = m_shown.data->recordset();
    if (!rs.isOpen() || !rs.hasCurrent())
        return {};
    const QVariant id = rs.value(m_shown.idField);
    return id.isNull() ? QVariant() : QVariant(id.toLongLong());
}

RecordFollower::State RecordWindow::shownState() const
{
    if (m_follower && m_follower->isGone())
        return RecordFollower::State::Gone;
    return shownId().isValid() ? RecordFollower::State::Shown : RecordFollower::State::Empty;
}

RecordCommands::State RecordWindow::recordState() const { return {showsRecord(), isEntering(), true}; }

void RecordWindow::declareControls(const ControlGroups &groups) { m_controls = groups; }

void RecordWindow::declareShown(Shown shown)
{
    m_shown = std::move(shown);
    const auto id = [this] { return shownId(); };
    followRow(m_shown.table, id);
    if (!m_shown.reads.isEmpty())
        followTables(m_shown.reads);
    auto reread = m_shown.reread ? m_shown.reread : RecordFollower::rereadOf(m_shown.data);
    m_follower.emplace(RecordFollower::Window{
        m_shown.table, id, [this] { return isEntering(); },
        [this, reread](const QVariant &shownId) {
            // Read again on purpose: the record this window deleted is no longer the one
            // to look for.
            m_deleted = false;
            return reread(shownId);
        },
        [this](RecordFollower::State) {
            if (!m_settling)
                applyState();
        },
        [this](const CatalogChanges &changes) { refreshLists(changes); },
        [this](const CatalogChanges &changes) { refreshRelated(changes); }});
    if (m_shown.data)
        connect(m_shown.data, &DataControl::Reposition, this, [this] {
            if (isEntering())
                return;
            // Browsing, the cursor never stays in a field that would type over the record.
            if (m_controls.add)
                EntryFields::handFocusFromFields(this, m_controls.add);
            afterMove();
        });
}

bool RecordWindow::openRecords(const QString &file)
{
    if (!m_shown.data)
        return false;
    m_shown.data->setDatabaseName(file.isEmpty() ? Forms::runtime().followedFile() : file);
    const bool opened = m_shown.data->Refresh();
    applyState();
    return opened;
}

void RecordWindow::afterMove()
{
    if (m_follower && !isEntering())
        m_follower->moved(); // a gone window showing a record again applies its state
}

void RecordWindow::showAgain(const QVariant &id)
{
    if (m_follower)
        m_follower->reread(id);
}

bool RecordWindow::seek(const QVariant &id)
{
    if (!id.isValid())
        return false;
    if (!m_shown.data)
        return m_follower && m_follower->reread(id) == RecordFollower::State::Shown;
    // A record this window has just added may stand beyond the rows its record set holds.
    return m_shown.data->findEqual(m_shown.idField, id)
        || (m_shown.data->Refresh() && m_shown.data->findEqual(m_shown.idField, id));
}

bool RecordWindow::showRecord(qint64 id)
{
    if (isEntering() || !seek(id))
        return false;
    afterMove();
    return true;
}

void RecordWindow::catalogChanged(const CatalogChanges &changes)
{
    if (m_follower)
        m_follower->follow(changes);
}

// ---- the controls ------------------------------------------------------------------------

void RecordWindow::applyState() { setControls({}); }

void RecordWindow::setControls(const std::function<QWidget *()> &focus)
{
    const bool entering = isEntering();
    const bool record = showsRecord();
    QList<QWidget *> on;
    QList<QWidget *> off;
    const auto want = [&](QWidget *w, bool enabled) {
        if (w)
            (enabled ? on : off) << w;
    };
    want(m_controls.confirm, entering);
    want(m_controls.cancel, entering);
    want(m_controls.add, !entering && canAdd());
    for (QWidget *w : std::as_const(m_controls.browse))
        want(w, !entering);
    for (QWidget *w : std::as_const(m_controls.record))
        want(w, record);
    for (QWidget *w : std::as_const(m_controls.search))
        want(w, !entering && shownState() != RecordFollower::State::Empty);

    // What comes on comes first and what goes off goes last, with the focus placed in
    // between: a control that goes off with the focus in it would pass the focus along
    // the Tab order, through every control going off after it.
    for (QWidget *w : std::as_const(on))
        w->setEnabled(true);
    for (const auto &[box, list] : std::as_const(m_controls.swaps))
        (entering ? list : box)->show();
    for (QWidget *field : std::as_const(m_controls.fields))
        EntryFields::setEntryLook(field, entering);
    for (const auto &[box, list] : std::as_const(m_controls.swaps))
        EntryFields::setEntryLook(box, entering);
    if (focus)
        if (QWidget *target = focus())
            target->setFocus(Qt::OtherFocusReason);
    for (const auto &[box, list] : std::as_const(m_controls.swaps))
        (entering ? box : list)->hide();
    for (QWidget *w : std::as_const(off))
        w->setEnabled(false);

    stateApplied();
    Forms::runtime().reportState(this);
}

QWidget *RecordWindow::firstField() const
{
    for (QWidget *field : m_controls.fields)
        if (field->isEnabled() && !field->isHidden())
            return field;
    return nullptr;
}

QWidget *RecordWindow::focusAfterEntry(bool, bool)
{
    if (m_controls.add && m_controls.add->isEnabled())
        return m_controls.add;
    for (const QList<QWidget *> *group : {&m_controls.record, &m_controls.browse})
        for (QWidget *w : *group)
            if (w->isEnabled() && !w->isHidden())
                return w;
    return nullptr;
}

// ---- the record commands -----------------------------------------------------------------

void RecordWindow::move(void (DataControl::*step)())
{
    // A move during an entry would leave the pending row and the window in entry on
    // another record.
    if (isEntering() || !m_shown.data)
        return;
    (m_shown.data->*step)();
}

void RecordWindow::MoveFirst() { move(&DataControl::firstRecord); }
void RecordWindow::MovePrevious() { move(&DataControl::previousRecord); }
void RecordWindow::MoveNext() { move(&DataControl::nextRecord); }
void RecordWindow::MoveLast() { move(&DataControl::lastRecord); }

void RecordWindow::AddNewRecord()
{
    if (!isEntering() && canAdd())
        beginEntry(Mode::Adding);
}

void RecordWindow::EditRecord()
{
    if (showsRecord())
        beginEntry(Mode::Editing);
}

void RecordWindow::beginEntry(Mode mode)
{
    m_returnTo = shownId();
    m_mode = mode;
    if (!startEntry(mode)) {
        m_mode = Mode::Browsing;
        return;
    }
    setControls([this] { return firstField(); });
    entryStarted(mode);
}

bool RecordWindow::startEntry(Mode mode)
{
    if (!m_shown.data)
        return true;
    return mode == Mode::Adding ? m_shown.data->addNew() : m_shown.data->edit();
}

RecordWindow::Stored RecordWindow::storeEntry()
{
    if (!m_shown.data)
        return {DbError::make(DbError::ObjectNotSet), {}};
    Recordset &rs = m_shown.data->recordset();
    if (!m_shown.data->update())
        return {m_shown.data->lastError(), {}};
    return {{}, rs.lastModified()};
}

void RecordWindow::dropEntry()
{
    if (m_shown.data)
        m_shown.data->cancelUpdate();
}

void RecordWindow::ConfirmUpdate()
{
    if (!isEntering() || !checkEntry())
        return;
    const bool adding = isAdding();
    const Stored stored = storeEntry();
    if (stored.dropped) {
        // The window refused the entry for good and said why: nothing of it is kept.
        dropEntry();
        endEntry(shownAfterEntry(adding, false, {}, m_returnTo), false, false);
        return;
    }
    if (stored.error) {
        // Nothing was stored: what was typed stays in entry, to be saved again, copied or
        // cancelled.
        const QString text = stored.error.number == DbError::RecordDeleted
            ? RecordTexts::goneAtSave(m_noun, stored.goneRecord.isEmpty() ? m_noun.name : stored.goneRecord, adding)
            : RecordTexts::saveFailed(m_noun, stored.error);
        MsgBox(text, Vb::Exclamation | Vb::OKOnly);
        return;
    }
    endEntry(shownAfterEntry(adding, true, stored.id, m_returnTo), true, adding);
}

void RecordWindow::CancelUpdate()
{
    if (!isEntering())
        return;
    const bool adding = isAdding();
    dropEntry();
    endEntry(shownAfterEntry(adding, false, {}, m_returnTo), false, false);
    if (saysCancelled())
        sayNotStored(adding);
}

void RecordWindow::endEntry(const QVariant &showId, bool saved, bool added)
{
    // One state is applied once everything is read again, so that no control goes off
    // with the focus in it on the way.
    m_settling = true;
    m_mode = Mode::Browsing;
    if (saved) {
        // The record saved is shown (a window whose record had gone shows one again), on
        // the records read again as every window reads them after a write.
        if (m_follower)
            m_follower->moved();
        followOwnWrite();
        if (!seek(showId) && !m_shown.data)
            showAgain(showId);
    } else {
        // The record as stored now: one deleted meanwhile shows as gone.
        showAgain(showId);
    }
    m_settling = false;
    m_returnTo.clear();
    setControls([this, saved, added] { return focusAfterEntry(saved, added); });
}

void RecordWindow::DeleteRecord()
{
    // Only the record on show is ever deleted, never one half entered.
    if (!showsRecord() || !deleteShown())
        return;
    if (!deleteRemovesShown()) {
        // The record stands: what hangs on it follows the delete as any other write.
        followOwnWrite();
        return;
    }
    // The record is gone by this window's own hand: it shows the first record left, not
    // a gone one; every window follows the delete as it follows any other.
    m_deleted = true;
    followOwnWrite();
    if (m_deleted)
        showAgain({});
    m_deleted = false;
}

void RecordWindow::sayNotStored(bool adding) const
{
    MsgBox(RecordTexts::notStored(m_noun, adding), m_noun.notStoredIcon | Vb::OKOnly);
}

void RecordWindow::saySaveFailed(const DbError &error) const
{
    MsgBox(RecordTexts::saveFailed(m_noun, error), Vb::Exclamation | Vb::OKOnly);
}

void RecordWindow::sayDeleteFailed(const DbError &error) const
{
    MsgBox(RecordTexts::deleteFailed(m_noun, error), Vb::Exclamation | Vb::OKOnly);
}

// ---- life cycle --------------------------------------------------------------------------

void RecordWindow::Form_Activate()
{
    if (!recordCommands())
        return;
    Forms::runtime().showWindowMenus(true);
    Forms::runtime().reportState(this, true);
}

void RecordWindow::Form_Deactivate()
{
    if (!recordCommands())
        return;
    Forms::runtime().reportState(this, false);
    Forms::runtime().showWindowMenus(false);
}

void RecordWindow::Form_Unload(bool &)
{
    // An entry open when the window closes is dropped, never stored, and the user is told
    // so, as after Cancel.
    if (isEntering()) {
        const bool adding = isAdding();
        dropEntry();
        m_mode = Mode::Browsing;
        if (m_noun.saysDroppedOnClose)
            sayNotStored(adding);
    }
    Form_Deactivate();
}
