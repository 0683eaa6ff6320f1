#include "RecordWindow.h"

#include "platform/db/ChangeNotices.h"
#include "platform/fields/ControlEvents.h"
#include "platform/fields/EntryFields.h"
#include "platform/fields/FieldRules.h"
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
#include <QLineEdit>

#include <algorithm>
#include <optional>

// What the entry and the record shown ask of the window, answered by its hooks: the window
// implements neither interface itself, so that a window overrides only the hooks it needs.
class RecordWindow::Sides final : public RecordEntry::Side, public ShownRecord::Side
{
public:
    explicit Sides(RecordWindow &window) : w(window) {}

    // ---- the entry ----
    QVariant shownId() const override { return w.shownId(); }
    Result<bool> startEntry(Mode mode) override
    {
        // A calendar left open from an earlier entry answers none from now on.
        w.m_dates->entryBegins();
        return w.startEntry(mode);
    }
    void entryShown(Mode mode) override { w.entryShown(mode); }
    Result<bool> checkSave() override { return w.checkSave(); }
    Result<Stored> storeEntry() override { return w.storeEntry(); }
    Result<QList<FieldClash>> showStoredInEntry(StoredNow why) override
    {
        Result<QList<FieldClash>> clashes = w.showStoredInEntry(why);
        if (clashes.ok() && why == StoredNow::Refused)
            w.sayWhoChanged(*clashes);
        return clashes;
    }
    void dropEntry() override { w.dropEntry(); }
    void entryEnded(End end, const QVariant &show) override { w.entryEnded(end, show); }
    void tell(const RecordEntry::Telling &telling) override { w.tell(telling); }
    ColumnValues shownAs() const override { return w.shownAs(); }
    RecordState shownStateNow() override { return w.shownStateNow(); }
    bool confirm(const QString &question, Asking asking, bool yesByDefault) override
    {
        const int icon = asking == Asking::Warning ? Vb::Exclamation : Vb::Question;
        return MsgBox(question, icon | Vb::YesNo | (yesByDefault ? Vb::DefaultButton1 : Vb::DefaultButton2)) == Vb::Yes;
    }
    void deleted(bool removedShown) override { w.deleted(removedShown); }

    // ---- the record shown ----
    bool isEntering() const override { return w.isEntering(); }
    std::optional<QVariant> shownKey() const override { return w.shownKey(); }
    Result<RecordState> readRecord(const QVariant &id) override { return w.readRecord(id); }
    Outcome followStoredInEntry() override { return w.followStoredInEntry(); }
    void applyState() override { w.applyState(); }
    void dataMoved() override { w.dataMoved(); }

private:
    RecordWindow &w;
};

RecordWindow::RecordWindow(const QString &name, RecordNoun noun, Kind kind)
    : Form(name, kind), m_noun(std::move(noun)), m_sides(std::make_unique<Sides>(*this)), m_entry(*m_sides),
      m_dates(std::make_unique<RecordDates>(
          this, [this] { return isEntering(); }, [this] { return browseFocus(); })),
      m_lists(*this)
{}

RecordWindow::~RecordWindow() = default;

// ---- what is shown -----------------------------------------------------------------------

QVariant RecordWindow::shownId() const { return m_shown ? m_shown->id() : QVariant(); }

RecordState RecordWindow::shownState() const { return m_shown ? m_shown->state() : RecordState::Empty; }

bool RecordWindow::showsNoRecord() const
{
    const RecordState shown = shownState();
    return !isEntering() && (shown == RecordState::Gone || shown == RecordState::Empty);
}

DataControl *RecordWindow::data() const { return m_shown ? m_shown->data() : nullptr; }

bool RecordWindow::rereading() const { return m_shown && m_shown->isRereading(); }

Showing &RecordWindow::recordShown() { return m_shown->record(); }

void RecordWindow::declareShown(Shown shown)
{
    // A window that serves another record later declares it again: the record before goes,
    // with what the window read beside it.
    m_beside.clear();
    m_shown.reset();
    m_shown = std::make_unique<ShownRecord>(*this, *m_sides, std::move(shown));
    if (isLoaded())
        m_shown->open(); // told and shown there
}

Showing &RecordWindow::keepBeside(std::unique_ptr<Showing> showing)
{
    Showing &kept = *m_beside.emplace_back(std::move(showing));
    if (isLoaded() && recordShown().hasRead())
        reread(kept);
    return kept;
}

Result<RecordState> RecordWindow::readRecord(const QVariant &id)
{
    // On the file the records are kept in now: another catalogue may have been opened in
    // the place of the one read before.
    DataControl *rows = data();
    const Shown &shown = m_shown->declaration();
    rows->setDatabaseName(Forms::runtime().notices().followedFile(shown.file));
    const Result<DataControl::Found> found = rows->rereadAt(shown.idField, id);
    if (!found)
        return found.error();
    switch (*found) {
    case DataControl::Found::Row: break;
    case DataControl::Found::Gone: return RecordState::Gone;
    case DataControl::Found::NoRows: return RecordState::Empty;
    }
    return RecordState::Shown;
}

void RecordWindow::showInFields(const ColumnValues &row)
{
    for (DataControl *source : std::as_const(m_boundIn))
        source->showValues(row);
}

Outcome RecordWindow::followStoredInEntry()
{
    const Result<QList<FieldClash>> clashes = showStoredInEntry(StoredNow::Followed);
    // A record deleted meanwhile stays as it is shown: Save tells it, keeping what was typed.
    if (!clashes)
        return clashes.error().number == DbError::RecordDeleted ? Outcome() : Outcome(clashes.error());
    // A field the user typed over that this program's own work changed meanwhile: a refusal
    // at Save names what did it. Another program's write is told as everything changed.
    const CatalogChanges *notice = noticeFollowed();
    if (notice && !notice->everything)
        for (const FieldClash &clash : *clashes)
            m_changedHere.insert(
                clash.field, {clash.field, clash.theirs,
                              notice->by.isEmpty() ? QStringLiteral("another window of this program") : notice->by});
    return {};
}

void RecordWindow::sayWhoChanged(QList<FieldClash> &clashes) const
{
    for (FieldClash &clash : clashes) {
        const auto seen = m_changedHere.constFind(clash.field);
        if (seen != m_changedHere.constEnd() && seen->theirs == clash.theirs)
            clash.by = seen->by;
    }
}

void RecordWindow::dataMoved()
{
    // Browsing, the cursor never stays in a field that would type over the record.
    if (QAbstractButton *add = m_controls.groups().add)
        EntryFields::handFocusFromFields(this, add);
    afterMove();
}

void RecordWindow::openNotes()
{
    if (m_shown)
        m_shown->openNotes();
}

void RecordWindow::afterMove()
{
    if (m_shown && !isEntering())
        m_shown->moved();
}

void RecordWindow::reread(const QVariant &id, Showing::Telling telling)
{
    if (m_shown)
        m_shown->reread(id, telling);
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

void RecordWindow::showReadState(bool) { applyState(); }

void RecordWindow::loadChosen(const std::function<Result<bool>()> &load, const std::function<void()> &back)
{
    // A window that could not read reads again as the user turns to it, and says so when it
    // still cannot: a row of what it showed then names nothing to load. A window that shows
    // no record has no row of it to load either.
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

bool RecordWindow::seek(const QVariant &id) { return m_shown && m_shown->seek(id); }

bool RecordWindow::showRecord(qint64 id)
{
    if (isEntering() || !seek(id))
        return false;
    afterMove();
    return true;
}

// ---- the controls and what they offer ----------------------------------------------------

RecordWindow::Offers RecordWindow::offers() const
{
    const ControlGroups &groups = m_controls.groups();
    // Delete is on only where it deletes something.
    const bool deletable = m_entry.deleteOn(showsRecord());
    return RecordControls::offersFor({isEntering(), shownState(), canAdd(), deletable, groups.entry.closeWhileEntering,
                                      groups.entry.deleteWhileEntering});
}

RecordCommands::State RecordWindow::recordState() const
{
    State state{showsRecord(), isEntering(), true};
    offerAsButtons(state);
    return state;
}

void RecordWindow::offerAsButtons(State &state) const
{
    // The main window offers what the window's own buttons do: one value sets both.
    const Offers now = offers();
    state.moving = now.moves;
    state.searching = now.search;
    state.adding = now.add;
}

void RecordWindow::declareControls(const ControlGroups &groups)
{
    m_controls.declare(groups);
    m_entry.declare(groups.entry);
    wireCommands();
    m_controls.installFieldRules([this] { return isEntering(); }, [this] { return browseFocus(); });
}

void RecordWindow::wireCommands()
{
    const ControlGroups &groups = m_controls.groups();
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
}

namespace {

// How a field of a kind shows its column, and how what is typed in it is stored.
DataControl::Kind boundAs(RecordFields::Kind kind)
{
    switch (kind) {
    case RecordFields::Kind::Text:
    case RecordFields::Kind::List: return DataControl::Kind::Text;
    case RecordFields::Kind::Date: return DataControl::Kind::Date;
    case RecordFields::Kind::Number:
    case RecordFields::Kind::Money:
    case RecordFields::Kind::Year: break;
    }
    return DataControl::Kind::Number;
}

} // namespace

void RecordWindow::declarePlaced(const QList<RecordFields::Placed> &fields, ControlGroups groups)
{
    using RecordFields::Role;
    QList<QWidget *> tabOrder;
    QList<const RecordFields::Placed *> entered;
    m_fieldTable = true;
    for (const RecordFields::Placed &field : fields) {
        if (field.role != Role::Value)
            tabOrder << field.control;
        if (field.list)
            tabOrder << field.list;
        if (DataControl *source = field.source ? field.source : data(); field.column && source) {
            source->bind(field.control, *field.column, boundAs(field.kind),
                         {field.list, field.stored, !groups.entry.addsToShown});
            m_boundNames.insert(field.control, field.said);
            if (!m_boundIn.contains(source))
                m_boundIn << source;
        }
        if (field.role != Role::Field && field.role != Role::Beside)
            continue;
        QWidget *entry = field.entry();
        (field.role == Role::Field ? groups.fields : groups.beside) << entry;
        if (auto *box = qobject_cast<QLineEdit *>(field.control))
            m_typedBoxes << box;
        if (field.list) {
            if (field.storedIn)
                m_chosenIn.insert(*field.storedIn, {field.list, field.said});
            groups.swaps << std::pair{field.control, static_cast<QWidget *>(field.list)};
            m_lists.add(field.list, field.control, field.choices, field.opens);
        }
        if (field.mandatory)
            groups.mandatory << Mandatory::Field{entry, field.said};
        if (field.mandatory && !field.guards)
            m_controls.addSaveOnly(entry);
        if (field.quietGuard)
            m_controls.addQuietGuard(entry);
        // Browsing from the start: the boxes a state does not set keep this look until an
        // entry first changes it.
        EntryFields::setEntryLook(field.control, false);
        if (field.role == Role::Field)
            entered << &field;
    }
    for (qsizetype i = 0; i < entered.size(); ++i) {
        const RecordFields::Placed &field = *entered.at(i);
        QWidget *next = i + 1 < entered.size() ? entered.at(i + 1)->entry() : nullptr;
        if (!field.ownKeys)
            installKindRules(field, next);
        switch (field.enter) {
        case RecordFields::Enter::Next:
            if (QWidget *to = field.enterTo)
                groups.enterSteps << std::pair{field.entry(), to};
            break;
        case RecordFields::Enter::Save:
            groups.enterSteps << std::pair{field.entry(), static_cast<QWidget *>(groups.confirm)};
            break;
        case RecordFields::Enter::Own: groups.enterSteps << std::pair{field.entry(), static_cast<QWidget *>(nullptr)};
        }
    }
    declareControls(groups);
    m_chartBoxes = RecordFields::chartBoxes(fields, groups.confirm);
    m_controls.setTabOrder(tabOrder);
    // Esc closes the window, as its Close button does, where it presses no other.
    if (QAbstractButton *escape = groups.escape ? groups.escape : groups.close)
        setCancelButton(escape);
}

void RecordWindow::installKindRules(const RecordFields::Placed &field, QWidget *next)
{
    auto *box = qobject_cast<QLineEdit *>(field.control);
    if (!box)
        return;
    QWidget *movesOn = field.movesOnTo ? field.movesOnTo : next;
    const auto entering = [this] { return isEntering(); };
    switch (field.kind) {
    case RecordFields::Kind::Text:
        EntryFields::discardEnter(box);
        if (field.trimmed)
            EntryFields::trimOnLeave(box);
        return;
    case RecordFields::Kind::Number:
    case RecordFields::Kind::Money:
    case RecordFields::Kind::Year: {
        const bool money = field.kind == RecordFields::Kind::Money;
        const bool year = field.kind == RecordFields::Kind::Year;
        if (year) {
            EntryFields::attachYear(box, movesOn, entering, field.range);
        } else {
            EntryFields::trimOnLeave(box);
            EntryFields::attachNumberField(box, field.said, money);
        }
        // An amount the program stored (adjusted to the cent) may have more figures than
        // the user types: it is shown, and kept, whole.
        if (money)
            EntryFields::holdWhole(box, FieldRules::kMoneyLength);
        // The range is checked once the kind's own rules have passed the value.
        if (field.range)
            EntryFields::holdWithin(box, field.said, *field.range, year, money, entering);
        return;
    }
    case RecordFields::Kind::Date:
        // A field without a calendar of its own (a chart date, which its window's chart
        // boxes check) has its leave rule wait unless the calendar is up for a field.
        if (!field.ownCalendar)
            m_dates->shareCalendar(box);
        m_dateFields << new EntryFields::DateField(box, *m_dates, {field.said, movesOn, false, field.f2Today});
        return;
    case RecordFields::Kind::List: return;
    }
}

void RecordWindow::applyState() { setControls({}); }

void RecordWindow::setControls(const std::function<QWidget *()> &focus)
{
    const bool entering = isEntering();
    const RecordState shown = shownState();
    // A record gone, and a catalogue that cannot be read, never look like an empty one.
    setCaptionNote(entering                           ? QString()
                   : shown == RecordState::Gone       ? RecordTexts::goneNote(goneNoun())
                   : shown == RecordState::Unreadable ? RecordTexts::unreadableNote(m_noun)
                                                      : QString());
    m_controls.apply(offers(), entering, focus);
    // Nothing hangs on a record that is not shown; what could not be read stays whole.
    if (m_shown && showsNoRecord())
        m_shown->clearNotes();
    stateApplied();
    Forms::runtime().reportState(this);
}

RecordNoun RecordWindow::goneNoun() const
{
    // A window whose records hang on another follows that one: it is what goes.
    return m_noun.owner.isEmpty() ? m_noun : RecordNoun{m_noun.owner};
}

QWidget *RecordWindow::browseFocus() const
{
    const ControlGroups &groups = m_controls.groups();
    return groups.browseFocus.isEmpty() ? groups.add : m_controls.firstCommandOn();
}

QWidget *RecordWindow::focusAfterEntry(EntryEnd end)
{
    const ControlGroups &groups = m_controls.groups();
    const auto on = [](QWidget *w) { return w && w->isEnabled(); };
    if (end == EntryEnd::Added && on(groups.afterAdd))
        return groups.afterAdd;
    if (RecordEntry::stored(end) && on(groups.afterSave))
        return groups.afterSave;
    return m_controls.firstCommandOn();
}

// ---- the record commands -----------------------------------------------------------------

void RecordWindow::move(Outcome (DataControl::*step)())
{
    // A move during an entry would leave the pending row and the window in entry on
    // another record.
    if (isEntering() || !m_shown)
        return;
    // A window that could not read tries again, and says so if it still cannot.
    if (rereadUnreadable(Showing::Telling::Always) || !data())
        return;
    // A move that could not read is told once: by what hangs on the record shown on the
    // way, if that could not be read, else by the record read again here.
    if (const Outcome moved = (data()->*step)(); !moved && !showsUnreadable())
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

void RecordWindow::MoveFirst() { move(&DataControl::firstRecord); }
void RecordWindow::MovePrevious() { move(&DataControl::previousRecord); }
void RecordWindow::MoveNext() { move(&DataControl::nextRecord); }
void RecordWindow::MoveLast() { move(&DataControl::lastRecord); }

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
    for (EntryFields::DateField *date : std::as_const(m_dateFields))
        if (date)
            date->holdAsShown();
    // What hangs on the record follows the entry: a new record has no notes of its own yet.
    if (m_shown && mode == Mode::Adding)
        m_shown->rereadNotes();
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
    // The lists are read afresh from the catalogue for every entry; lists that cannot be
    // read start no entry: nothing could be chosen from them.
    if (const Outcome read = m_lists.read(); !read)
        return read.error();
    m_changedHere.clear();
    // What says which record the entry is written over (the record edited, or the one a
    // new row hangs on) is held as the window shows it now.
    if (m_shown) {
        if (mode == Mode::Editing || m_controls.groups().entry.addsToShown)
            m_shown->holdIdentity();
        else
            m_shown->letGoOfIdentity();
    }
    // A row that hangs on the record shown is no row of the data control's.
    if (data() && !m_controls.groups().entry.addsToShown)
        if (const Outcome started = mode == Mode::Adding ? data()->addNew() : data()->edit(); !started)
            return started.error();
    // A new record starts with the lists empty; an edit opens them on its values.
    m_lists.fill(mode == Mode::Editing);
    return true;
}

Result<bool> RecordWindow::checkSave()
{
    // A record edited that has left its file meanwhile is said so first: what was typed for
    // it can be stored nowhere, so no check of it (an artist chosen from a list) asks for more.
    if (editedGone())
        return DbError::make(DbError::RecordDeleted);
    // Every field as leaving it leaves it (trimmed, a date completed, a number or a year
    // checked), whatever the focus did: Save from the menu or the toolbar leaves the focus
    // where it is, and after a message box it may never have come back to the window. A
    // window that declares its fields otherwise checks them itself.
    if (m_fieldTable)
        if (!mandatoryFilled() || !EntryFields::applySaveRules(this))
            return false;
    return checkEntry();
}

bool RecordWindow::editedGone() const
{
    // Where the data control's row is the record edited; what cannot be read now is no record
    // gone (Save finds out), nor is a record the window keys itself (its store finds out).
    if (!isEditing() || !data() || shownKey() || !shownId().isValid())
        return false;
    const Result<Database> file = Database::open(data()->databaseName());
    if (!file)
        return false;
    const Shown &shown = m_shown->declaration();
    const Result<bool> stored = KeptById(*file, shown.table, shown.idField).isStored(shownId().toLongLong());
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
    const auto [list, field] = m_chosenIn.value(saved->notRecorded, {nullptr, saved->notRecorded});
    MsgBox(RecordTexts::notRecorded(field, list ? TrimBlanks(Mandatory::textOf(list)) : QString()),
           Vb::Exclamation | Vb::OKOnly);
    if (list)
        list->setFocus(Qt::OtherFocusReason);
    return Stored{{}, Stored::Fate::Refused};
}

ColumnValues RecordWindow::shownAs() const
{
    if (!m_shown)
        return {};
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
    if (m_shown && isEntering())
        m_shown->holdIdentity(identity);
}

Result<QList<FieldClash>> RecordWindow::showStoredInEntry(StoredNow why)
{
    // A new record has nothing stored to show: what it hangs on is the window's to show.
    if (!isEditing())
        return QList<FieldClash>();
    const auto against = why == StoredNow::Refused ? DataControl::TypedAgainst::StoredNow
                                                   : DataControl::TypedAgainst::Seen;
    QList<FieldClash> alsoChanged;
    for (DataControl *source : std::as_const(m_boundIn)) {
        const Result<QList<DataControl::StoredOver>> both = source->rereadUnderEntry(against);
        if (!both)
            return both.error();
        for (const DataControl::StoredOver &field : *both)
            alsoChanged << FieldClash{m_boundNames.value(field.control), field.stored};
    }
    // The record as shown now is the one Save writes over, once the user has been told.
    if (m_shown && why == StoredNow::Refused)
        m_shown->holdIdentity();
    return alsoChanged;
}

std::optional<qint64> RecordWindow::editedId() const
{
    return isEditing() ? std::optional<qint64>(shownId().toLongLong()) : std::nullopt;
}

Result<RecordWindow::Stored> RecordWindow::store(const ColumnValues &) { return DbError::make(DbError::ObjectNotSet); }

Result<RecordWindow::Stored> RecordWindow::storeEntry()
{
    // A window without a data control reads its record itself: its store takes what was
    // typed from the window.
    const Result<ColumnValues> typed = data() ? data()->collect() : ColumnValues();
    if (!typed)
        return typed.error();
    const Result<Stored> stored = store(*typed);
    // Stored by the store: nothing is pending any more. Anything else keeps what was typed
    // in entry.
    if (stored && stored->fate == Stored::Fate::Stored && data() && data()->isEntering())
        data()->endEntry();
    return stored;
}

void RecordWindow::dropEntry()
{
    if (data())
        data()->endEntry();
}

void RecordWindow::ConfirmUpdate() { m_entry.save(); }

void RecordWindow::CancelUpdate() { m_entry.cancel(); }

void RecordWindow::entryEnded(EntryEnd end, const QVariant &show)
{
    // The window follows its write as every other window does, through its notice, sent
    // now to all of them: it reads the record as stored then (a record saved is shown, a
    // new one too; one deleted meanwhile shows as gone) and never once more. Only a window
    // no notice reached (its save wrote nothing) reads it again itself.
    // The lists the entry chose from follow nothing until the next one.
    m_lists.stop();
    m_changedHere.clear();
    if (RecordEntry::stored(end) && m_shown) {
        m_shown->forgetGone(); // a window whose record had gone shows one again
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
    setControls([this, end] { return focusAfterEntry(end); });
}

void RecordWindow::tell(const RecordEntry::Telling &telling)
{
    using Told = RecordEntry::Telling;
    const auto say = [](const QString &text) { MsgBox(text, Vb::Exclamation | Vb::OKOnly); };
    switch (telling.what) {
    case Told::CannotRead: tellUnreadable(telling.error); return;
    case Told::SaveFailed: say(RecordTexts::saveFailed(m_noun, telling.error)); return;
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
        if (m_noun.saysCancelled)
            sayNotStored(telling.adding);
        return;
    case Told::Closed:
        if (m_noun.saysDroppedOnClose)
            sayNotStored(telling.adding);
        return;
    case Told::DeleteFailed:
    case Told::GoneAtDelete:
    case Told::ChangedAtDelete: sayDeleteFailed(telling.error); return;
    }
}

void RecordWindow::deleted(bool removedShown)
{
    // A record that stands has what hangs on it follow the delete as any other write does.
    // One gone by this window's own hand leaves the first record left on show, not a gone
    // one; the notice of the delete then finds the window past it.
    if (removedShown)
        reread({});
}

void RecordWindow::DeleteRecord()
{
    // Only the record on show is ever deleted, never one half entered; an entry chosen
    // beside it during an entry only where the window offers that.
    if (!showsRecord() && !(isEntering() && offers().remove))
        return;
    m_entry.remove();
}

void RecordWindow::sayNotStored(bool adding) const
{
    MsgBox(RecordTexts::notStored(m_noun, adding), m_noun.notStoredIcon | Vb::OKOnly);
}

void RecordWindow::sayDeleteFailed(const DbError &error)
{
    const bool gone = error.number == DbError::RecordDeleted;
    const bool changed = error.number == DbError::RecordChanged;
    if (gone && !m_noun.goneAtDelete.isEmpty())
        MsgBox(m_noun.goneAtDelete, Vb::Information | Vb::OKOnly);
    else
        MsgBox(gone      ? RecordTexts::gone(m_noun)
               : changed ? RecordTexts::changedAtDelete(m_noun)
                         : RecordTexts::deleteFailed(m_noun, error),
               Vb::Exclamation | Vb::OKOnly);
    // What was to be deleted is not what is stored now: the window shows what is.
    if ((gone || changed) && showsRecord())
        reread(shownId());
}

// ---- life cycle --------------------------------------------------------------------------

void RecordWindow::afterLoad()
{
    if (!m_shown || !m_shown->declaration().opensOnLoad)
        return;
    const Shown &shown = m_shown->declaration();
    std::optional<WaitText> wait;
    if (!shown.loading.isEmpty())
        wait.emplace(shown.loading);
    if (!shown.sizeOnceShown.isEmpty()) {
        Show();
        resizeTwips(shown.sizeOnceShown.width(), shown.sizeOnceShown.height());
    }
    CenterForm(this);
    // One that cannot be read is told as it is read, and the window shows that it cannot.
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
    // An entry open when the window closes is dropped, never stored, and the user is told
    // so, as after Cancel.
    m_entry.dropOnClose();
    if (const MenuItem item = m_controls.groups().menuItem; item != MenuItem::None)
        MainWindowPort::current().enableMenuItem(item, true);
    Form_Deactivate();
}
