#include "RecordWindow.h"

#include "platform/db/ChangeNotices.h"
#include "platform/fields/ControlEvents.h"
#include "platform/fields/EntryFields.h"
#include "platform/fields/MandatoryFields.h"
#include "platform/forms/Asked.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MainWindowPort.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/WindowPlacement.h"
#include "platform/text/PlainText.h"
#include "shell/WaitText.h"

#include <QAbstractButton>

#include <algorithm>
#include <optional>

RecordWindow::RecordWindow(const QString &name, RecordNoun noun, Kind kind)
    : Form(name, kind), m_noun(std::move(noun)), m_entry(*this),
      m_dates(
          this, [this] { return isEntering(); }, [this] { return browseFocus(); }),
      m_shown(std::make_unique<ShownRecord>(*this)), m_lists(*this)
{}

// ---- what is shown -----------------------------------------------------------------------

bool RecordWindow::showsNoRecord() const
{
    const RecordState shown = shownState();
    return !isEntering() && (shown == RecordState::Gone || shown == RecordState::Empty);
}

void RecordWindow::declareShown(Shown shown)
{
    m_shown->declare(std::move(shown));
    if (isLoaded())
        m_shown->open(); // told and shown there
}

Showing::About RecordWindow::beside(std::optional<Showing::Row> row) const
{
    return {.row = std::move(row), .hangsOn = &m_shown->record()};
}

Result<RecordRead> RecordWindow::readRecord(const QVariant &id) { return m_shown->readRow(id); }

void RecordWindow::showInFields(const ColumnValues &row)
{
    if (DataControl *shown = data())
        shown->showValues(row);
}

void RecordWindow::dataMoved()
{
    // Browsing, the cursor never stays in a field that would type over the record.
    if (QAbstractButton *add = m_controls.groups().add)
        EntryFields::handFocusFromFields(this, add);
    if (!isEntering())
        m_shown->moved();
}

RecordState RecordWindow::shownStateNow()
{
    if (showsRecord())
        reread(shownId());
    return shownState();
}

void RecordWindow::tellUnreadable(const DbError &error) const
{
    if (m_noun.unreadable)
        MsgBox(m_noun.unreadable(error), Vb::Exclamation | Vb::OKOnly);
    else
        TellUnreadable(error, m_noun.file);
}

void RecordWindow::loadChosen(const std::function<Result<bool>()> &load, const std::function<void()> &back)
{
    // A row of what a window that could not read showed names nothing to load.
    const bool retried = rereadUnreadable(Showing::Telling::Always);
    if (retried || shownState() != RecordState::Shown) {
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
        reread(shownId());
}

// ---- the controls and what they offer ----------------------------------------------------

RecordWindow::Offers RecordWindow::offers() const
{
    const EntryPolicy &policy = m_controls.groups().entry;
    const bool browsing = !isEntering();
    const RecordState shown = shownState();
    // A window that cannot read offers nothing that acts on what it shows: it reads again
    // by itself, on the next notice or as it comes to the front.
    const bool readable = shown != RecordState::Unreadable;
    const bool records = readable && shown != RecordState::Empty;
    Offers offers;
    offers.add = browsing && readable && canAdd();
    offers.record = browsing && shown == RecordState::Shown;
    offers.remove = (browsing || policy.deleteWhileEntering) && readable && m_entry.deleteOn(showsRecord());
    offers.entry = !browsing;
    offers.close = browsing || policy.closeWhileEntering;
    offers.moves = browsing && records;
    offers.browse = browsing;
    offers.search = browsing && records;
    return offers;
}

RecordCommands::State RecordWindow::recordState() const
{
    State state{showsRecord(), isEntering(), true};
    offerAsButtons(state);
    return state;
}

void RecordWindow::offerAsButtons(State &state) const
{
    const Offers now = offers();
    state.moving = now.moves;
    state.searching = now.search;
    state.adding = now.add;
}

void RecordWindow::declareControls(const ControlGroups &groups)
{
    m_controls.declare(groups);
    m_entry.declare(groups.entry);
    const auto wire = [this](QAbstractButton *button, Command command) {
        if (button)
            connect(button, &QAbstractButton::clicked, this, [this, command] { carryOut(command); });
    };
    wire(groups.add, Add);
    wire(groups.edit, Edit);
    wire(groups.remove, Delete);
    wire(groups.cancel, Cancel);
    // Cancel throws away what was typed, as its access key does: a click on it leaves the
    // box the user is in unchecked, or a value about to be thrown away would hold the click
    // back with a message.
    if (groups.cancel)
        ControlEvents::of(groups.cancel)->leaveUncheckedWhenClicked();
    wire(groups.find.button, Find);
    wire(groups.like.button, Like);
    if (groups.confirm)
        EntryFields::connectSave(groups.confirm, [this] { carryOut(Confirm); });
    if (groups.close)
        connect(groups.close, &QAbstractButton::clicked, this, [this] { Unload(); });
    const Command moves[] = {First, Previous, Next, Last};
    for (int i = 0; i < groups.moves.size() && i < 4; ++i)
        wire(groups.moves.at(i), moves[i]);
    m_controls.installFieldRules([this] { return isEntering(); }, [this] { return browseFocus(); });
}

void RecordWindow::declarePlaced(QList<RecordFields::Placed> placed, ControlGroups groups)
{
    QList<QWidget *> tabOrder;
    m_bound = RecordFields::bind(std::move(placed), groups,
                                 {data(), m_lists, m_dates, m_controls, [this] { return isEntering(); }}, tabOrder);
    declareControls(groups);
    m_controls.setTabOrder(tabOrder);
    // Esc closes the window, as its Close button does, where it presses no other.
    if (QAbstractButton *escape = groups.escape ? groups.escape : groups.close)
        setCancelButton(escape);
}

void RecordWindow::setControls(const std::function<QWidget *()> &focus)
{
    const bool entering = isEntering();
    const RecordState shown = shownState();
    // A window whose records hang on another follows that one: it is what goes.
    const RecordNoun gone = m_noun.owner.isEmpty() ? m_noun : RecordNoun{m_noun.owner};
    // A record gone, or a catalogue that cannot be read, never looks like an empty one.
    setCaptionNote(entering                           ? QString()
                   : shown == RecordState::Gone       ? RecordTexts::goneNote(gone)
                   : shown == RecordState::Unreadable ? RecordTexts::unreadableNote(m_noun)
                                                      : QString());
    m_controls.apply(offers(), entering, focus);
    if (NotesList *notes = m_shown->notes(); notes && showsNoRecord())
        notes->clear();
    stateApplied();
    Forms::runtime().reportState(this);
}

QWidget *RecordWindow::browseFocus() const
{
    const ControlGroups &groups = m_controls.groups();
    return groups.browseFocus.isEmpty() ? groups.add : m_controls.firstCommandOn();
}

// ---- the record commands -----------------------------------------------------------------

void RecordWindow::move(Outcome (RecordRows::*step)())
{
    // A move during an entry would leave the pending row and the window in entry on
    // another record.
    if (isEntering())
        return;
    // A window that could not read tries again, and says so if it still cannot.
    if (rereadUnreadable(Showing::Telling::Always) || !data())
        return;
    // Told once: by what hangs on the record, if that could not be read, else here.
    const Outcome moved = m_shown->move(step);
    dataMoved();
    if (!moved && !showsUnreadable())
        reread(shownId(), Showing::Telling::Always);
}

void RecordWindow::carryOut(Command command)
{
    switch (command) {
    case First: MoveFirst(); break;
    case Previous: MovePrevious(); break;
    case Next: MoveNext(); break;
    case Last: MoveLast(); break;
    case Add: AddNewRecord(); break;
    case Edit: EditRecord(); break;
    case Delete: DeleteRecord(); break;
    case Confirm: ConfirmUpdate(); break;
    case Cancel: CancelUpdate(); break;
    case Find: FindRecord(); break;
    case Like: Soundex(); break;
    case Notes: ShowNotes(); break;
    default: break; // a grid's or a designer's command
    }
}

RecordCommands::Commands RecordWindow::recordCommands() const
{
    const ControlGroups &groups = m_controls.groups();
    Commands commands = groups.offered;
    if (groups.find.declared())
        commands |= Find;
    if (groups.like.declared())
        commands |= Like;
    return commands;
}

void RecordWindow::FindRecord()
{
    // A search during an entry would move the window under what is typed; a cancelled or
    // closed one leaves the window where it was.
    if (isEntering())
        return;
    if (const std::optional<FindRequest::List> list = m_controls.groups().find.in)
        if (const auto found = Ask(FindRequest{*list}); found && found->record)
            showRecord(*found->record);
}

void RecordWindow::Soundex()
{
    if (isEntering())
        return;
    if (const std::optional<SoundexRequest::Of> of = m_controls.groups().like.in)
        if (const auto id = Ask(SoundexRequest{*of}))
            showRecord(*id);
}

void RecordWindow::ShowNotes()
{
    if (NotesList *notes = m_shown->notes())
        notes->open();
}

void RecordWindow::AddNewRecord()
{
    if (canAdd())
        m_entry.begin(Mode::Adding);
}

void RecordWindow::EditRecord()
{
    if (showsRecord())
        m_entry.begin(Mode::Editing);
}

void RecordWindow::entryShown(Mode mode)
{
    // A date the entry shows as stored is kept as it is until the user types over it.
    for (EntryFields::DateField *date : std::as_const(m_bound.dates))
        if (date)
            date->holdAsShown();
    // A new record has no notes of its own yet.
    if (NotesList *notes = m_shown->notes(); notes && mode == Mode::Adding)
        reread(notes->showing());
    setControls([this] { return m_controls.firstField(); });
    if (mode != Mode::Adding)
        return;
    if (!chooseOwner())
        CancelUpdate();
    else if (QWidget *first = m_controls.firstField())
        first->setFocus(Qt::OtherFocusReason);
}

Result<bool> RecordWindow::startEntry(Mode mode)
{
    // A calendar left open from an earlier entry answers none from now on.
    m_dates.entryBegins();
    // Lists that cannot be read start no entry: nothing could be chosen from them.
    if (const Outcome read = m_lists.read(); !read)
        return read.error();
    m_shown->forgetChangesHere();
    if (mode == Mode::Editing || m_controls.groups().entry.addsToShown)
        m_shown->holdIdentity();
    else
        m_shown->letGoOfIdentity();
    // A row that hangs on the record shown is no row of the data control's.
    if (data() && !m_controls.groups().entry.addsToShown) {
        if (mode == Mode::Adding)
            data()->addNew();
        else if (const Outcome started = data()->edit(); !started)
            return started.error();
    }
    m_lists.fill(mode == Mode::Editing);
    return true;
}

Result<bool> RecordWindow::checkSave()
{
    // A record edited that has left its file meanwhile is said so first: what was typed for
    // it can be stored nowhere, so no check of it (an artist chosen from a list) asks for more.
    if (editedGone())
        return DbError::make(DbError::RecordDeleted);
    // Every field as leaving it leaves it, whatever the focus did: Save from the menu or
    // the toolbar leaves the focus where it is, and after a message box it may never have
    // come back to the window.
    if (m_bound.declared)
        if (!m_controls.mandatoryFilled() || !EntryFields::applySaveRules(this))
            return false;
    return checkEntry();
}

bool RecordWindow::editedGone() const
{
    // What cannot be read now is no record gone (Save finds out), nor is a record the window
    // keys itself (its store finds out).
    if (!isEditing() || !data() || shownKey() || !shownId().isValid())
        return false;
    const Shown &shown = m_shown->declaration();
    const Result<bool> stored = KeptById(database(), shown.table, shown.idField).isStored(shownId().toLongLong());
    return stored.ok() && !*stored;
}

Result<RecordWindow::Stored> RecordWindow::storedAs(const Result<qint64> &saved)
{
    if (!saved)
        return saved.error();
    return Stored{*saved};
}

Result<RecordWindow::Stored> RecordWindow::storedAs(const Result<StoreRows::Saved> &saved)
{
    if (!saved)
        return saved.error();
    if (saved->id)
        return Stored{*saved->id};
    const auto [list, field] = m_bound.chosenIn.value(saved->notRecorded, {nullptr, saved->notRecorded});
    MsgBox(RecordTexts::notRecorded(field, list ? TrimBlanks(Mandatory::textOf(list)) : QString()),
           Vb::Exclamation | Vb::OKOnly);
    if (list)
        list->setFocus(Qt::OtherFocusReason);
    return Stored{{}, Stored::Fate::Refused};
}

ColumnValues RecordWindow::shownAs() const
{
    if (!isEntering())
        return m_shown->identityOnShow();
    ColumnValues shown = m_shown->heldIdentity();
    if (!isEditing() || !data())
        return shown;
    // An edit writes a field the user changed only while it still holds what the user saw
    // there: another program's change to it is shown first, never written over unseen.
    for (const auto &field : data()->changedAsShown())
        if (std::none_of(shown.cbegin(), shown.cend(),
                         [&field](const auto &held) { return held.first == field.first; }))
            shown << field;
    return shown;
}

void RecordWindow::holdShownAs(const ColumnValues &identity)
{
    if (isEntering())
        m_shown->holdIdentity(identity);
}

std::optional<qint64> RecordWindow::editedId() const
{
    return isEditing() ? std::optional<qint64>(shownId().toLongLong()) : std::nullopt;
}

Result<RecordWindow::Stored> RecordWindow::store(const ColumnValues &) { return DbError::make(DbError::ObjectNotSet); }

Result<RecordWindow::Stored> RecordWindow::storeEntry()
{
    const Result<ColumnValues> typed = data() ? data()->collect() : ColumnValues();
    if (!typed)
        return typed.error();
    const Result<Stored> stored = store(*typed);
    if (stored && stored->fate == Stored::Fate::Stored && data() && data()->isEntering())
        data()->endEntry();
    return stored;
}

void RecordWindow::dropEntry()
{
    if (data())
        data()->endEntry();
}

void RecordWindow::entryEnded(EntryEnd end, const QVariant &show)
{
    // The window follows its write through its notice, sent now to every window, and never
    // reads it once more; only a window no notice reached (its save wrote nothing) reads it
    // again itself.
    m_lists.stop();
    m_shown->forgetChangesHere();
    if (RecordEntry::stored(end)) {
        m_shown->forgetGone();
        const int told = noticesFollowed();
        ChangeNotices::instance().deliverPending();
        const bool followed = noticesFollowed() != told;
        if (!followed)
            reread(shownId(), Showing::Telling::OnChange);
        const bool shown = followed && show.isValid() && shownId() == show && shownState() == RecordState::Shown;
        if (!shown && !seek(show) && !data())
            reread(show);
    } else {
        reread(show);
    }
    setControls([this, end]() -> QWidget * {
        const ControlGroups &groups = m_controls.groups();
        const auto on = [](QWidget *w) { return w && w->isEnabled(); };
        if (end == EntryEnd::Added && on(groups.afterAdd))
            return groups.afterAdd;
        if (RecordEntry::stored(end) && on(groups.afterSave))
            return groups.afterSave;
        return m_controls.firstCommandOn();
    });
}

void RecordWindow::tell(const RecordEntry::Telling &telling)
{
    using Told = RecordEntry::Telling;
    const auto say = [](const QString &text) { MsgBox(text, Vb::Exclamation | Vb::OKOnly); };
    switch (telling.what) {
    case Told::CannotRead: tellUnreadable(telling.error); return;
    case Told::SaveFailed:
        say(RecordTexts::saveFailed(m_noun, telling.error, m_shown->saveLacks(telling.error)));
        return;
    case Told::GoneAtSave: say(RecordTexts::goneAtSave(m_noun, QString(), telling.adding)); return;
    case Told::ChangedAtSave:
        // An add changes no record of its own: what another program changed is the record
        // the new one hangs on.
        say(RecordTexts::changedAtSave(m_noun, telling.adding ? m_noun.owner : QString(), telling.adding,
                                       telling.alsoChanged));
        return;
    case Told::OwnerGoneAtSave:
        say(RecordTexts::goneAtSave(m_noun, telling.owner.isEmpty() ? m_noun.owner : telling.owner, telling.adding));
        return;
    case Told::Cancelled:
    case Told::Closed:
        if (telling.what == Told::Cancelled ? m_noun.saysCancelled : m_noun.saysDroppedOnClose)
            MsgBox(RecordTexts::notStored(m_noun, telling.adding), m_noun.notStoredIcon | Vb::OKOnly);
        return;
    case Told::DeleteFailed: {
        // One gone or changed meanwhile is said so, and the window shows what is stored now.
        const bool gone = telling.error.number == DbError::RecordDeleted;
        const bool changed = telling.error.number == DbError::RecordChanged;
        if (gone && !m_noun.goneAtDelete.isEmpty())
            MsgBox(m_noun.goneAtDelete, Vb::Information | Vb::OKOnly);
        else
            say(gone      ? RecordTexts::gone(m_noun)
                : changed ? RecordTexts::changedAtDelete(m_noun)
                          : RecordTexts::deleteFailed(m_noun, telling.error));
        if ((gone || changed) && showsRecord())
            reread(shownId());
        return;
    }
    }
}

void RecordWindow::deleted(bool removedShown)
{
    // One gone by this window's own hand leaves the first record left on show, not a gone
    // one; the notice of the delete then finds the window past it.
    if (removedShown)
        reread({});
}

void RecordWindow::DeleteRecord()
{
    // Never a record half entered.
    if (!showsRecord() && !(isEntering() && offers().remove))
        return;
    m_entry.remove();
}

// ---- life cycle --------------------------------------------------------------------------

void RecordWindow::afterLoad()
{
    const Shown &shown = m_shown->declaration();
    if (shown.table.isEmpty() || !shown.opensOnLoad)
        return;
    std::optional<WaitText> wait;
    if (!shown.loading.isEmpty())
        wait.emplace(shown.loading);
    if (!shown.sizeOnceShown.isEmpty()) {
        Show();
        resizeTwips(shown.sizeOnceShown.width(), shown.sizeOnceShown.height());
    }
    CenterForm(this);
    m_shown->open();
    Show();
}

void RecordWindow::Form_Activate()
{
    // The item that opens the window stays off while it is open.
    if (const MenuItem item = m_controls.groups().menuItem; item != MenuItem::None)
        MainWindowPort::current().enableMenuItem(item, false);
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
    m_entry.dropOnClose();
    if (const MenuItem item = m_controls.groups().menuItem; item != MenuItem::None)
        MainWindowPort::current().enableMenuItem(item, true);
    Form_Deactivate();
}
