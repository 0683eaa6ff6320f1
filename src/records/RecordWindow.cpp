#include "RecordWindow.h"

#include "NotesList.h"
#include "platform/db/ChangeNotices.h"
#include "platform/fields/ControlEvents.h"
#include "platform/fields/EntryFields.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"

#include <QAbstractButton>

RecordWindow::RecordWindow(const QString &name, RecordNoun noun, Kind kind) : Form(name, kind), m_noun(std::move(noun))
{}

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
    if (m_follower && m_follower->isUnreadable())
        return RecordFollower::State::Unreadable;
    if (m_follower && m_follower->isGone())
        return RecordFollower::State::Gone;
    return shownId().isValid() ? RecordFollower::State::Shown : RecordFollower::State::Empty;
}

RecordCommands::State RecordWindow::recordState() const
{
    State state{showsRecord(), isEntering(), true};
    offerAsButtons(state);
    return state;
}

bool RecordWindow::showsNoRecord() const
{
    const RecordFollower::State shown = shownState();
    return !isEntering() && (shown == RecordFollower::State::Gone || shown == RecordFollower::State::Empty);
}

void RecordWindow::offerAsButtons(State &state) const
{
    // The main window offers what the window's own buttons do.
    const RecordFollower::State shown = shownState();
    state.moving = !isEntering() && shown != RecordFollower::State::Empty && shown != RecordFollower::State::Unreadable;
    state.searching = searchOn();
    state.adding = !isEntering() && shown != RecordFollower::State::Unreadable && canAdd();
}

void RecordWindow::declareControls(const ControlGroups &groups)
{
    m_controls = groups;
    wireCommands();
    installFieldRules();
}

void RecordWindow::wireCommands()
{
    const auto wire = [this](QAbstractButton *button, void (RecordWindow::*command)()) {
        if (button)
            connect(button, &QAbstractButton::clicked, this, command);
    };
    wire(m_controls.add, &RecordWindow::AddNewRecord);
    wire(m_controls.edit, &RecordWindow::EditRecord);
    wire(m_controls.remove, &RecordWindow::DeleteRecord);
    wire(m_controls.cancel, &RecordWindow::CancelUpdate);
    if (m_controls.confirm)
        EntryFields::connectSave(m_controls.confirm, [this] { ConfirmUpdate(); });
    if (m_controls.close)
        connect(m_controls.close, &QAbstractButton::clicked, this, [this] { Unload(); });
    void (RecordWindow::*const moves[])() = {&RecordWindow::MoveFirst, &RecordWindow::MovePrevious,
                                             &RecordWindow::MoveNext, &RecordWindow::MoveLast};
    for (int i = 0; i < m_controls.moves.size() && i < 4; ++i)
        wire(m_controls.moves.at(i), moves[i]);
}

void RecordWindow::installFieldRules()
{
    QList<QWidget *> boxes;
    for (const auto &[box, list] : std::as_const(m_controls.swaps))
        boxes << box;
    // Browsing, no field keeps the focus, so a record shown cannot be typed over.
    for (QWidget *field : boxes + m_controls.fields + m_controls.beside) {
        ControlEvents *events = ControlEvents::of(field);
        events->GotFocus = [this, field, previous = events->GotFocus] {
            if (!isEntering()) {
                ControlEvents::handOn(field, browseFocus());
                return;
            }
            // The mandatory fields before it in the fields' order guard it.
            QList<Mandatory::Field> before;
            const qsizetype at = m_controls.beside.contains(field) ? m_controls.fields.size()
                                                                   : m_controls.fields.indexOf(field);
            for (const Mandatory::Field &m : std::as_const(m_controls.mandatory))
                if (at >= 0 && m_controls.fields.indexOf(m.control) < at)
                    before << m;
            if (!before.isEmpty())
                guardField(field, before);
            if (previous)
                previous();
        };
    }
    // Enter goes on along the fields, and from the last to Save.
    for (int i = 0; i < m_controls.fields.size(); ++i) {
        QWidget *field = m_controls.fields.at(i);
        const auto own = std::find_if(m_controls.enterSteps.cbegin(), m_controls.enterSteps.cend(),
                                      [field](const auto &step) { return step.first == field; });
        std::function<QWidget *()> next;
        if (own != m_controls.enterSteps.cend()) {
            next = own->second;
        } else {
            QWidget *target = i + 1 < m_controls.fields.size() ? m_controls.fields.at(i + 1) : m_controls.confirm;
            next = [target] { return target; };
        }
        if (!next)
            continue;
        if (auto *list = qobject_cast<TypeAheadCombo *>(field))
            list->setNextControl(next());
        else
            EntryFields::enterMovesTo(field, next);
    }
}

RecordNoun RecordWindow::goneNoun() const
{
    // A window whose records hang on another follows that one: it is what goes.
    return m_noun.owner.isEmpty() ? m_noun : RecordNoun{m_noun.owner};
}

QWidget *RecordWindow::browseFocus() const { return m_controls.add; }

void RecordWindow::guardField(QWidget *, const QList<Mandatory::Field> &before) { Mandatory::filled(before); }

void RecordWindow::declareShown(Shown shown)
{
    m_shown = std::move(shown);
    if (const std::optional<Shown::Notes> &notes = m_shown.notes)
        m_notes = new NotesList(
            notes->list, notes->button,
            [this, notes = *notes] {
                return NoteOwner{notes.kind, notes.ownerKey ? notes.ownerKey() : shownId(),
                                 notes.ownerName ? notes.ownerName() : QString()};
            },
            [this] { return showsRecord(); });
    const auto id = [this] { return shownId(); };
    followRow(m_shown.table, id);
    if (!m_shown.reads.isEmpty())
        followTables(m_shown.reads);
    auto reread = m_shown.reread ? m_shown.reread : RecordFollower::rereadOf(m_shown.data);
    m_follower.emplace(RecordFollower::Window{m_shown.table, id, [this] { return isEntering(); },
                                              [this, reread](const QVariant &shownId) -> Result<RecordFollower::State> {
                                                  // Read again on purpose: the record this window deleted is no longer
                                                  // the one to look for.
                                                  m_deleted = false;
                                                  const Result<RecordFollower::State> state = reread(shownId);
                                                  if (!state || *state != RecordFollower::State::Shown || isEntering())
                                                      return state;
                                                  // What hangs on it is read with it: one that cannot be read makes the
                                                  // whole window one that cannot read.
                                                  if (const Outcome related = showRelated(); !related)
                                                      return related.error();
                                                  return state;
                                              },
                                              [this](RecordFollower::State) {
                                                  if (!m_settling)
                                                      applyState();
                                              },
                                              [this](const CatalogChanges &changes) { refreshLists(changes); },
                                              [this](const CatalogChanges &changes) {
                                                  refreshRelated(changes);
                                                  if (m_notes && m_notes->touchedBy(changes))
                                                      refillNotes();
                                              },
                                              [this](const DbError &error) { tellUnreadable(error); }});
    if (m_shown.data)
        connect(m_shown.data, &DataControl::Reposition, this, [this] {
            if (isEntering())
                return;
            // Browsing, the cursor never stays in a field that would type over the record.
            if (m_controls.add)
                EntryFields::handFocusFromFields(this, m_controls.add);
            afterMove();
            // A reread reads what hangs on the record itself, once it knows the state.
            if (m_follower->isRereading() || !m_shown.data->recordset().hasCurrent())
                return;
            if (!showRelated())
                readAgain(RecordFollower::Telling::Always);
        });
}

Outcome RecordWindow::showRelated()
{
    if (const Outcome related = readRelated(); !related)
        return related;
    return m_notes ? m_notes->fill() : Outcome();
}

void RecordWindow::openNotes()
{
    if (m_notes)
        m_notes->open();
}

void RecordWindow::readAgain(RecordFollower::Telling telling)
{
    if (m_follower)
        (void)m_follower->reread(shownId(), telling);
}

void RecordWindow::refillNotes()
{
    if (!m_notes || isEntering())
        return;
    if (!showsRecord()) {
        m_notes->clear();
        return;
    }
    if (!m_notes->fill())
        readAgain(RecordFollower::Telling::OnChange);
}

Outcome RecordWindow::openRecords(const QString &file)
{
    if (!m_shown.data || !m_follower)
        return DbError::make(DbError::ObjectNotSet);
    m_shown.data->setDatabaseName(file.isEmpty() ? Forms::runtime().followedFile() : file);
    // Opened on the file named, then read as every later read is, so that one that cannot
    // be read now is told once (by the follower) and read again until it can.
    (void)m_shown.data->Refresh();
    const Result<RecordFollower::State> state = m_follower->reread({});
    if (!state)
        return state.error();
    return {};
}

void RecordWindow::afterMove()
{
    if (m_follower && !isEntering())
        m_follower->moved(); // a gone window showing a record again applies its state
}

void RecordWindow::showAgain(const QVariant &id)
{
    if (m_follower)
        (void)m_follower->reread(id); // a failure is told and shown by the follower
}

RecordFollower::State RecordWindow::shownNow()
{
    if (showsRecord())
        showAgain(shownId());
    return shownState();
}

void RecordWindow::tellUnreadable(const DbError &error) const { TellUnreadable(error, m_noun.file); }

void RecordWindow::loadChosen(const std::function<Result<bool>()> &load, const std::function<void()> &back)
{
    // A window that could not read reads again as the user turns to it, and the follower
    // says so when it still cannot: a row of what it showed then names nothing to load. A
    // window that shows no record has no row of it to load either.
    const bool retried = m_follower && m_follower->retry(RecordFollower::Telling::Always);
    if (retried || shownState() != RecordFollower::State::Shown) {
        back();
        return;
    }
    const Result<bool> loaded = load();
    if (loaded.ok() && *loaded)
        return;
    back();
    if (!loaded.ok())
        tellUnreadable(loaded.error());
    else
        showAgain(shownId());
}

bool RecordWindow::seek(const QVariant &id)
{
    if (!id.isValid())
        return false;
    if (!m_shown.data)
        return m_follower && m_follower->reread(id) == RecordFollower::State::Shown;
    // A record this window has just added may stand beyond the rows its record set holds;
    // a record set that cannot be read is read again by the follower, which tells it.
    const Result<bool> found = m_shown.data->findEqual(m_shown.idField, id);
    if (found.ok() && *found)
        return true;
    return m_follower && m_follower->reread(id) == RecordFollower::State::Shown;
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
    const RecordFollower::State shown = shownState();
    const bool readable = shown != RecordFollower::State::Unreadable;
    want(m_controls.add, !entering && readable && canAdd());
    want(m_controls.close, !entering || m_controls.closeWhileEntering);
    // A window that cannot read offers nothing that would act on what it cannot read: it
    // reads again by itself, on the next notice or as it comes to the front.
    for (QWidget *w : std::as_const(m_controls.moves))
        want(w, !entering && readable);
    for (QWidget *w : std::as_const(m_controls.browse))
        want(w, !entering);
    want(m_controls.edit, record);
    want(m_controls.remove, !entering && readable && deletable());
    for (QWidget *w : std::as_const(m_controls.record))
        want(w, record);
    for (QWidget *w : std::as_const(m_controls.search))
        want(w, searchOn());
    // A record gone, and a catalogue that cannot be read, never look like an empty one.
    setCaptionNote(entering                               ? QString()
                   : shown == RecordFollower::State::Gone ? RecordTexts::goneNote(goneNoun())
                   : readable                             ? QString()
                                                          : RecordTexts::unreadableNote(m_noun));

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
    // Nothing hangs on a record that is not shown; what could not be read stays whole.
    if (m_notes && showsNoRecord())
        m_notes->clear();

    stateApplied();
    Forms::runtime().reportState(this);
}

bool RecordWindow::searchOn() const
{
    const RecordFollower::State shown = shownState();
    return !isEntering() && shown != RecordFollower::State::Empty && shown != RecordFollower::State::Unreadable;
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

void RecordWindow::move(Outcome (DataControl::*step)())
{
    // A move during an entry would leave the pending row and the window in entry on
    // another record.
    if (isEntering() || !m_follower)
        return;
    // A window that could not read tries again, and says so if it still cannot.
    if (m_follower->retry(RecordFollower::Telling::Always) || !m_shown.data)
        return;
    // A move that could not read is told once: by the record shown again on the way, if
    // that could not read what hangs on it, else here.
    if (const Outcome moved = (m_shown.data->*step)(); !moved && !m_follower->isUnreadable())
        (void)m_follower->reread(shownId(), RecordFollower::Telling::Always);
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
    const Result<bool> started = startEntry(mode);
    if (!started.ok() || !*started) {
        m_mode = Mode::Browsing;
        if (!started.ok())
            tellUnreadable(started.error());
        return;
    }
    // What hangs on the record follows the entry: a new record has no notes of its own
    // yet (a list that cannot be read lists none either).
    if (m_notes && mode == Mode::Adding)
        (void)m_notes->fill();
    setControls([this] { return firstField(); });
    entryStarted(mode);
}

Result<bool> RecordWindow::startEntry(Mode mode)
{
    if (!m_shown.data)
        return true;
    if (const Outcome started = mode == Mode::Adding ? m_shown.data->addNew() : m_shown.data->edit(); !started)
        return started.error();
    return true;
}

Result<RecordWindow::Stored> RecordWindow::storeEntry()
{
    if (!m_shown.data)
        return DbError::make(DbError::ObjectNotSet);
    if (const Outcome updated = m_shown.data->update(); !updated)
        return updated.error();
    return Stored{m_shown.data->recordset().lastModified()};
}

void RecordWindow::dropEntry()
{
    if (m_shown.data)
        m_shown.data->endEntry();
}

void RecordWindow::ConfirmUpdate()
{
    if (!isEntering())
        return;
    const bool adding = isAdding();
    const Result<bool> checked = checkEntry();
    if (checked.ok() && !*checked)
        return;
    // A check that could not read what it checks against fails the save as a store would.
    const Result<Stored> stored = checked.ok() ? storeEntry() : Result<Stored>(checked.error());
    // Nothing was stored unless it says so: what was typed stays in entry, to be saved
    // again, copied or cancelled.
    if (!stored) {
        const int number = stored.error().number;
        const QString text = number == DbError::RecordDeleted   ? RecordTexts::goneAtSave(m_noun, QString(), adding)
                             : number == DbError::RecordChanged ? RecordTexts::changedAtSave(m_noun)
                                                                : RecordTexts::saveFailed(m_noun, stored.error());
        MsgBox(text, Vb::Exclamation | Vb::OKOnly);
        return;
    }
    switch (stored->fate) {
    case Stored::Fate::Stored: endEntry(shownAfterEntry(adding, true, stored->id, m_returnTo), true, adding); return;
    case Stored::Fate::Dropped:
        // The window refused the entry for good and said why: nothing of it is kept.
        dropEntry();
        endEntry(shownAfterEntry(adding, false, {}, m_returnTo), false, false);
        return;
    case Stored::Fate::OwnerGone:
        MsgBox(RecordTexts::goneAtSave(m_noun, stored->owner.isEmpty() ? m_noun.owner : stored->owner, adding),
               Vb::Exclamation | Vb::OKOnly);
        return;
    }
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

void RecordWindow::sayDeleteFailed(const DbError &error)
{
    const bool gone = error.number == DbError::RecordDeleted;
    MsgBox(gone ? RecordTexts::gone(m_noun) : RecordTexts::deleteFailed(m_noun, error), Vb::Exclamation | Vb::OKOnly);
    // What was to be deleted is not what is stored now: the window shows what is.
    if (gone && showsRecord())
        showAgain(shownId());
}

// ---- life cycle --------------------------------------------------------------------------

void RecordWindow::Form_Activate()
{
    // A window that could not read looks again as it comes to the front: the lock may have
    // gone meanwhile. Still unreadable, it says nothing more (the user was told).
    if (m_follower && !isEntering())
        m_follower->retry(RecordFollower::Telling::OnChange);
    // The item that opens the window stays off while it is open.
    if (m_controls.menuItem)
        Forms::runtime().switchMenuItem(QString::fromLatin1(m_controls.menuItem), false);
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
    if (m_controls.menuItem)
        Forms::runtime().switchMenuItem(QString::fromLatin1(m_controls.menuItem), true);
    Form_Deactivate();
}
