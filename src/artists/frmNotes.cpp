#include "frmNotes.h"

#include "platform/db/ChangeNotices.h"
#include "platform/db/DateText.h"
#include "platform/fields/ControlEvents.h"
#include "platform/fields/EntryFields.h"
#include "platform/fields/MandatoryFields.h"
#include "platform/forms/CaptionFit.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/ElidedLabel.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPlacement.h"
#include "platform/text/BidiText.h"
#include "records/CommandButtons.h"
#include "records/NotesList.h"
#include "shell/SharedRoutines.h"
#include "stores/AlbumStore.h"
#include "stores/ArtistStore.h"
#include "stores/LoanStore.h"
#include "stores/Tables.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <utility>

namespace {

constexpr int kClientWidth = 7200; // the window's width is fixed
// Under the title's line the note's box takes what the window's height gives, at least
// kLeastNote (an outer height of 4830 twips); the panel stands 60 under it and the foot 45
// under the panel.
constexpr int kOpenNote = 1890;
constexpr int kLeastNote = 1605;
constexpr int kUnderNote = 60 + 1590 + 45;

using Row = RecordFields::Field<frmNotes>;
namespace Col = Column::Notes;

// The title's line; the note's box stands on the line after it.
constexpr RecordFields::Layout kLayout{.column = {675, 450}};

// The title and the note's text, then the list of the owner's notes; the dates shown in
// the panel below. The captions and the panel are the window's own.
constexpr Row kFields[] = {
    Row::entry<&frmNotes::txtTitle>({}, {1800, 3615}, &Col::Title, " Title for Currently Displayed Note ")
        .named("Title"),
    Row::made<&frmNotes::txtNote>(&Col::Note).ownKeysAndRules().named("Note"),
    Row::madeValue<&frmNotes::lblDate>(&Col::DateAdded, RecordFields::Kind::Date),
    Row::madeValue<&frmNotes::lblUpdated>(&Col::LastUpdate, RecordFields::Kind::Date),
    Row::tabPlace<&frmNotes::lstNotes>(),
};

} // namespace

frmNotes::frmNotes()
    : RecordWindow(QString::fromLatin1(kName), {.name = QStringLiteral("Note"), .saysCancelled = false}, Kind::Dialog)
{
    setCaption(QStringLiteral(" Notes"));
    Data1 = new DataControl(this);
    buildControls();
    wireFields();
    setHelpContextID(22);
    // Until an owner is served there is no note to show and none to add.
    declareOwner();
    // Browsing, a field hands the focus to Add; while there is no owner to add to, Add
    // passes it on to Close, the next command on.
    declareFields(this, kFields,
                  {.record = {lstNotes},
                   // After a save the window shows the last note, whichever note was saved
                   // (store moved there); after a cancel the note it showed, as stored now.
                   .entry = {.shownAfter = {.added = Back::First, .edited = Back::First}}},
                  kLayout, Label);
    // The title's caption beside its box, the note's box and the panel under the fields.
    RecordFields::standAt(Label.first(), Twips::fromPx(txtTitle->y()) + 75);
    place(txtNote, 150, fieldsEnd(), 5265, kOpenNote);
    place(fraData, 0, fieldsEnd() + kOpenNote + 60, 7140, 1590);
    setFixedWidth(Twips::toPx(kClientWidth));
    setMinimumHeight(Twips::toPx(fieldsEnd() + kLeastNote + kUnderNote));
    setClientSizeTwips(kClientWidth, fieldsEnd() + kOpenNote + kUnderNote);
    // The note asked about is the one deleted (only while it is still this owner's note, as
    // it was shown): the notes read again while the question is open put no other in its
    // place. The title as read, whole: the box holds only the start of a long one.
    declareDelete(this, Deletion<frmNotes, NoteStore::Shown>{.asked = &frmNotes::shownNote,
                                                             .question = &frmNotes::deleteQuestion,
                                                             .remove = &frmNotes::removeNote,
                                                             .answered = &frmNotes::deleteAnswered});
}

QString frmNotes::deleteQuestion(const NoteStore::Shown &asked) const
{
    return QStringLiteral("Are you sure you want to delete the note\nentitled \"%1\"? ").arg(asked.title);
}

RecordWindow::Removed frmNotes::removeNote(const NoteStore::Shown &asked)
{
    return NoteStore(database(), m_owner->notes).remove(ownerKey(), asked);
}

void frmNotes::deleteAnswered(Answer answer)
{
    // The notes as stored now, after a question that stood open while others wrote.
    if (answer == Answer::No)
        reread(m_notesList, Showing::Telling::Always);
}

frmNotes::~frmNotes() = default;

QSize frmNotes::sizeHint() const { return Twips::size(kClientWidth, fieldsEnd() + kOpenNote + kUnderNote); }

void frmNotes::buildControls()
{
    using B = CommandButtons::Button<frmNotes>;
    static constexpr B kCommands[] = {
        B::of<&frmNotes::cmdAdd>("&Add", " Use to Add a New Note ", 5625, 150),
        B::of<&frmNotes::cmdEdit>("&Edit", " Use to Edit Currently Displayed Note ", 5625, 600),
        B::of<&frmNotes::cmdDelete>("&Delete", " Use to Delete Currently Displayed Note ", 5625, 1050),
        B::of<&frmNotes::cmdConfirm>("&Confirm", " Use to Confirm Current Update ", 5625, 1500),
        B::of<&frmNotes::cmdCancel>("Cance&l", " Use to Cancel Current Update ", 5625, 1950),
    };
    CommandButtons::make(this, kCommands, {3450, 150, 360});

    Controls::make<&frmNotes::Label>(this, 0, {1065, 0, 600, 195}, QStringLiteral("Title"))
        ->setAlignment(Qt::AlignRight | Qt::AlignTop); // beside its box
    Controls::make<&frmNotes::txtNote>(this, {150, 0, 5265, kOpenNote});
    txtNote->setToolTip(QStringLiteral(" Text of Currenlty Displayed Note "));
    txtNote->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtNote->setTabChangesFocus(true);

    Controls::make<&frmNotes::fraData>(this, {0, 0, 7140, 1590});
    fraData->setFrameShape(QFrame::Panel);
    fraData->setFrameShadow(QFrame::Raised);
    Controls::make<&frmNotes::Label>(this, 1, {225, 75, 855, 195, fraData}, QStringLiteral("Date Added"))
        ->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Controls::showsValue(Controls::make<&frmNotes::lblDate, ElidedLabel>(this, {225, 375, 1500, 195, fraData}),
                         " Date Note Created ");
    Controls::make<&frmNotes::Label>(this, 2, {225, 900, 1005, 195, fraData}, QStringLiteral("Date Updated"))
        ->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Controls::showsValue(Controls::make<&frmNotes::lblUpdated, ElidedLabel>(this, {225, 1200, 1500, 195, fraData}),
                         " Date of Last Update ");
    for (QLabel *caption : std::as_const(Label))
        FitCaption(caption);
    Controls::make<&frmNotes::lstNotes>(this, {3020, 75, 2415, 1425, fraData});
    lstNotes->setToolTip(QStringLiteral(" Click to Select Note "));
    static constexpr B kClose[] = {B::of<&frmNotes::cmdClose>("&Close", " Use to Close this Screen ", 5625, 1160)};
    CommandButtons::make(this, fraData, kClose);
    QPalette face = lstNotes->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    lstNotes->setPalette(face);

    connect(lstNotes, &ListBox::Click, this, &frmNotes::lstNotes_Click);
}

void frmNotes::wireFields()
{
    EntryFields::viewOnlyWhileBrowsing(
        txtNote, [this] { return isEntering(); }, [this] { return browseFocus(); });
    ControlEvents::of(txtNote)->KeyPress += [](int &key) {
        if (key == 13)
            key = 0; // Enter never starts a new line
    };
    ControlEvents::of(txtNote)->LostFocus += [this] {
        const QString trimmed = TrimBlanks(txtNote->toPlainText());
        if (trimmed != txtNote->toPlainText())
            txtNote->setPlainText(trimmed);
    };
}

// ---- the owner -----------------------------------------------------------------------

void frmNotes::Form_Load()
{
    CenterForm(this);
    // Until an owner is served there is no note to show and none to add.
    applyState();
}

void frmNotes::afterLoad()
{
    RecordWindow::afterLoad();
    if (const std::optional<NotesRequest> served = std::exchange(m_served, std::nullopt))
        serveOwner(served->owner, served->noteId, served->line);
}

void frmNotes::serve(const NotesRequest &request)
{
    if (isLoaded())
        serveOwner(request.owner, request.noteId, request.line);
    else
        m_served = request;
}

void frmNotes::serveOwner(const NoteOwner &owner, const QVariant &noteId, const QString &line)
{
    m_ownerRecord = owner;
    m_owner = NoteRules::ownerOf(owner.kind);
    lstNotes->clear(); // a list that cannot be read keeps what it holds: never another owner's
    // Opened here; notes that cannot be read are said so by the opening, and shown as such.
    declareOwner();
    setCaption(m_owner->captionPrefix + BidiText::isolated(UndoubleAmpersands(owner.name)) + u')');
    if (shownState() != RecordState::Unreadable) {
        if (noteId.isValid())
            showNote(noteId); // exactly the note clicked
        else if (!line.isEmpty())
            findTitle(NoteRules::titleFromLine(line));
    }
    applyState();
}

void frmNotes::declareOwner()
{
    // The owner's row, with its notes read as it is read: any change to the notes reads
    // them again; while a note is typed, the list shows them as stored now (none that
    // cannot be read: Save then says why it fails). A loan's notes go with its loan.
    const bool loan = m_owner && m_owner->notes == NoteStore::Owner::Loan;
    declareShown({.table = !m_owner || loan ? Table::Albums.name() : m_owner->tag,
                  .data = Data1,
                  // The owner's notes, moved through; an owner gone has none (readRecord).
                  .rows = m_owner ? NoteStore::recordSource(m_owner->notes, ownerKey()) : RecordSource(),
                  // Opened as an owner is served, once the window has loaded.
                  .opensOnLoad = false});
}

Result<QList<NoteStore::Line>> frmNotes::readNotes() const
{
    return m_owner ? ReadNotesList(database(), m_owner->notes, ownerKey()) : Result(QList<NoteStore::Line>());
}

void frmNotes::showNotes(const QList<NoteStore::Line> &notes)
{
    ShowNotesList(lstNotes, notes);
    listShownNote();
}

Result<bool> frmNotes::ownerStored() const
{
    const QVariant key = ownerKey();
    if (!key.isValid())
        return false;
    // A loan's notes hang on its album's ID: the loan is there while the album is on loan.
    const Database &db = database();
    const qint64 id = key.toLongLong();
    switch (m_owner->notes) {
    case NoteStore::Owner::Loan: return LoanStore(db).hasLoan(id);
    case NoteStore::Owner::Artist: return ArtistStore(db).isStored(id);
    case NoteStore::Owner::Album: break;
    }
    return AlbumStore(db).isStored(id);
}

Result<RecordRead> frmNotes::readRecord(const QVariant &owner)
{
    if (!m_owner || !ownerKey().isValid())
        return RecordRead{RecordState::Empty};
    // The note on show; one gone stays asked for until the user moves on.
    const bool wasGone = shownState() == RecordState::Gone;
    const QVariant gone = std::exchange(m_goneNote, QVariant());
    const QVariant shown = !owner.isValid() ? QVariant() : wasGone ? gone : rows().current().rowId;
    // Whether another program has committed since the last read (the engine counts only
    // others' commits): a note gone by its hand shows gone; one this program deleted from
    // another of its windows leaves the first note on show.
    const Result<qint64> others = database().othersCommits();
    if (!others)
        return others.error();
    const bool byOthers = wasGone || m_othersSeen != *others;
    m_othersSeen = *others;
    const bool last = std::exchange(m_showLast, false);
    // An owner gone leaves none of its notes on show, and none to move through.
    const Result<bool> stored = ownerStored();
    if (!stored.ok())
        return stored.error();
    rows().setSource(NoteStore::recordSource(m_owner->notes, *stored ? ownerKey() : QVariant()));
    const Result<RecordRows::Found> found = rows().rereadAt(database(), Column::Rowid, last ? QVariant() : shown,
                                                            byOthers ? RecordRows::IfGone::StandWhereItStood
                                                                     : RecordRows::IfGone::StandOnFirst);
    if (!found)
        return found.error();
    if (!*stored)
        return RecordRead{RecordState::Gone, ownerKey()};
    // The note being edited, deleted meanwhile, stays as it is shown: Save tells it, keeping
    // what was typed. Another note is never shown under the edit.
    if (isEditing() && *found != RecordRows::Found::Row)
        return RecordRead{RecordState::Gone, ownerKey()};
    // A note another program deleted while it was shown is gone, as a record is: another
    // note never takes its place unseen, for the Delete question to name and remove. The
    // moves go on from where it stood.
    if (byOthers && *found == RecordRows::Found::Gone) {
        m_goneNote = shown;
        return RecordRead{RecordState::Gone, ownerKey()};
    }
    if (last && *found != RecordRows::Found::NoRows)
        if (const Outcome moved = rows().last(); !moved)
            return moved.error();
    return RecordRead{RecordState::Shown, ownerKey(), rows().current()};
}

Result<bool> frmNotes::moveTo(const QString &column, const QVariant &value, Recordset::Compare compare)
{
    // The rows stand on the note found; the record read again there shows it as stored now,
    // with the list beside it.
    const Result<bool> found = rows().findEqual(column, value, compare);
    if (found.ok() && *found)
        reread(ownerKey(), Showing::Telling::Always);
    return found;
}

bool frmNotes::showNote(const QVariant &rowId)
{
    const Result<bool> found = moveTo(Column::Rowid, rowId);
    if (!found.ok())
        reread(shownId(), Showing::Telling::Always);
    return found.value_or(false);
}

// ---- life cycle ----------------------------------------------------------------------

void frmNotes::Form_Resize()
{
    if (isMinimized())
        return;
    // The note box takes what the window's height gives under the fields; the panel stays
    // under it.
    const int noteHeight = qMax(0, heightTwips() - kBorderHeightTwips - fieldsEnd() - kUnderNote);
    place(txtNote, 150, fieldsEnd(), 5265, noteHeight);
    place(fraData, 0, fieldsEnd() + noteHeight + 60, 7140, 1590);
}

bool frmNotes::findTitle(const QString &title)
{
    // The title as it was listed first, then whatever its case; never a pattern, so a
    // title holding "%" or "_" finds only itself.
    for (const Recordset::Compare compare : {Recordset::Compare::Exact, Recordset::Compare::CaseBlind}) {
        const Result<bool> found = moveTo(Col::Title, title, compare);
        if (!found.ok()) {
            reread(shownId(), Showing::Telling::Always);
            return false;
        }
        if (*found)
            return true;
    }
    return false;
}

void frmNotes::lstNotes_Click()
{
    // The line's own note, by its row id: a second note of the same title, or a note whose
    // title has changed since the list was filled, is found all the same.
    QListWidgetItem *item = lstNotes->currentItem();
    if (!item)
        return;
    const QVariant note = item->data(Qt::UserRole);
    loadChosen([this, note] { return moveTo(Column::Rowid, note); }, [this] { listShownNote(); });
}

void frmNotes::listShownNote()
{
    // The line of the note shown is the list's current line; with none shown, none is.
    const QVariant shown = Data1->rowId();
    for (int i = 0; shown.isValid() && i < lstNotes->count(); ++i)
        if (lstNotes->item(i)->data(Qt::UserRole) == shown) {
            lstNotes->setCurrentRow(i);
            return;
        }
    lstNotes->setCurrentRow(-1);
    lstNotes->clearSelection();
}

void frmNotes::stateApplied()
{
    // Edit, Delete and the list only while there is a note; an owner without notes, or
    // gone, lists none.
    if (isEntering() || Data1->hasRow())
        return;
    for (QWidget *w :
         {static_cast<QWidget *>(cmdEdit), static_cast<QWidget *>(cmdDelete), static_cast<QWidget *>(lstNotes)})
        w->setEnabled(false);
    lstNotes->clear();
}

// ---- entering a note -----------------------------------------------------------------

std::optional<NoteStore::Shown> frmNotes::shownNote() const
{
    if (!Data1->hasRow())
        return std::nullopt;
    return NoteStore::Shown{Data1->rowId().toLongLong(), Data1->text(Col::Title), Data1->text(Col::Note),
                            Data1->text(Col::DateAdded), Data1->text(Col::LastUpdate)};
}

Result<bool> frmNotes::startEntry(Mode mode)
{
    // Only a note shown is edited, and only while it still holds what was shown then.
    if (mode == Mode::Editing && !shownNote())
        return false;
    return RecordWindow::startEntry(mode);
}

Result<RecordWindow::Stored> frmNotes::store(const ColumnValues &typed)
{
    // The title as typed, or (untouched) as it is stored; the note as its box holds it.
    const std::optional<NoteStore::Shown> edited = isEditing() ? editedAsFound() : std::nullopt;
    QString title = edited ? edited->title : QString();
    for (const auto &[column, value] : typed)
        if (column == Col::Title)
            title = value.toString();
    const NoteStore::Entry entry{title, TrimBlanks(txtNote->toPlainText())};
    const NoteStore notes(database(), m_owner->notes);
    const qint64 owner = ownerKey().toLongLong();
    if (isAdding()) {
        // An owner deleted elsewhere while the note was typed: a note of nobody would never
        // be shown again. What is typed stays, to be copied or cancelled.
        const Result<std::optional<qint64>> added = notes.add(owner, entry, DateText::today());
        if (!added)
            return added.error();
        if (!*added)
            return ownerGone(m_owner->noun);
    } else if (const Outcome updated = notes.update(owner, *edited, entry, DateText::today()); !updated) {
        // The list shows the notes as stored now: a note deleted meanwhile is not listed.
        reread(m_notesList);
        return updated.error();
    }
    // The window shows the last note, as it follows its own write (notes that cannot be
    // read back are told then).
    m_showLast = true;
    return Stored{};
}

std::optional<NoteStore::Shown> frmNotes::editedAsFound() const
{
    // Save writes over the note as the window shows it now: every part left as shown (the
    // dates too) as stored now, which the user has seen. A part typed over is written only
    // while it holds what it showed before the typing, until a refusal has shown it as
    // stored now.
    std::optional<NoteStore::Shown> found = shownNote();
    if (!found)
        return found;
    for (const auto &[column, shown] : Data1->changedAsShown()) {
        if (column == Col::Title)
            found->title = shown.toString();
        else if (column == Col::Note)
            found->note = shown.toString();
    }
    return found;
}
