#include "frmNotes.h"

#include "platform/db/DateText.h"
#include "platform/fields/ControlEvents.h"
#include "platform/fields/EntryFields.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/Twips.h"
#include "platform/text/BidiText.h"
#include "shell/AppState.h"
#include "shell/SharedRoutines.h"
#include "shell/WindowRoutines.h"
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

namespace {
constexpr int kClientWidth = 7200;     // the window's width is fixed
constexpr int kMinClientHeight = 4425; // an outer height of 4830 twips
} // namespace

frmNotes::frmNotes() : Form(QString::fromLatin1(kName), Kind::Dialog)
{
    setCaption(QStringLiteral(" Notes"));
    Data1 = new DataControl(this);
    buildControls();
    wireFields();
    setFixedWidth(Twips::toPx(kClientWidth));
    setMinimumHeight(Twips::toPx(kMinClientHeight));
    setClientSizeTwips(kClientWidth, 4710);
    setHelpContextID(22);
    connect(Data1, &DataControl::Reposition, this, &frmNotes::Data1_Reposition);
}

frmNotes::~frmNotes() = default;

QSize frmNotes::sizeHint() const { return Twips::size(kClientWidth, 4710); }

void frmNotes::buildControls()
{
    cmdAdd = Controls::button(this, "cmdAdd", "&Add", " Use to Add a New Note ", 5625, 150, 1455, 360);
    cmdEdit = Controls::button(this, "cmdEdit", "&Edit", " Use to Edit Currently Displayed Note ", 5625, 600, 1455, 360);
    cmdDelete = Controls::button(this, "cmdDelete", "&Delete", " Use to Delete Currently Displayed Note ", 5625, 1050, 1455, 360);
    cmdConfirm = Controls::button(this, "cmdConfirm", "&Confirm", " Use to Confirm Current Update ", 5625, 1500, 1455, 360);
    cmdCancel = Controls::button(this, "cmdCancel", "Cance&l", " Use to Cancel Current Update ", 5625, 1950, 1455, 360);
    const Controls::RecordMoves moves = Controls::recordMoveButtons(this, 3450, 150, 360);
    cmdFirst = moves.first;
    cmdPrevious = moves.previous;
    cmdNext = moves.next;
    cmdLast = moves.last;
    cmdConfirm->setEnabled(false);
    cmdCancel->setEnabled(false);

    Label.append(Controls::arrayLabel(this, 0, QStringLiteral("Title"), 1065, 750, 600, 195, true));
    txtTitle = Controls::textBox(this, "txtTitle", 30, 1800, 675, 3615, 315, " Title for Currently Displayed Note ");
    txtNote = new QPlainTextEdit(this);
    txtNote->setObjectName(QStringLiteral("txtNote"));
    txtNote->setToolTip(QStringLiteral(" Text of Currenlty Displayed Note "));
    txtNote->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtNote->setTabChangesFocus(true);
    place(txtNote, 150, 1125, 5265, 1890);

    fraData = new QFrame(this);
    fraData->setObjectName(QStringLiteral("fraData"));
    fraData->setFrameShape(QFrame::Panel);
    fraData->setFrameShadow(QFrame::Raised);
    place(fraData, 0, 3075, 7140, 1590);
    Label.append(Controls::arrayLabel(fraData, 1, QStringLiteral("Date Added"), 225, 75, 855, 195, false));
    lblDate = Controls::valueLabel(fraData, "lblDate", " Date Note Created ", 225, 375, 1500);
    Label.append(Controls::arrayLabel(fraData, 2, QStringLiteral("Date Updated"), 225, 900, 1005, 195, false));
    lblUpdated = Controls::valueLabel(fraData, "lblUpdated", " Date of Last Update ", 225, 1200, 1500);
    for (QLabel *caption : std::as_const(Label))
        FitCaption(caption);
    lstNotes = new ListBox(fraData);
    lstNotes->setObjectName(QStringLiteral("lstNotes"));
    lstNotes->setToolTip(QStringLiteral(" Click to Select Note "));
    place(lstNotes, 3020, 75, 2415, 1425);
    cmdClose = Controls::button(fraData, "cmdClose", "&Close", " Use to Close this Screen ", 5625, 1160, 1455, 360);
    setCancelButton(cmdClose);
    setEntryLooks(false);
    QPalette face = lstNotes->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    lstNotes->setPalette(face);

    Controls::tabChain({cmdAdd, cmdEdit, cmdDelete, cmdConfirm, cmdCancel, cmdClose, cmdFirst, cmdPrevious, cmdNext,
                         cmdLast, txtTitle, txtNote, lstNotes});

    Data1->bind(txtTitle, QStringLiteral("Title"));
    Data1->bind(lblDate, QStringLiteral("DateAdded"), DataControl::Kind::Date);
    Data1->bind(lblUpdated, QStringLiteral("LastUpdate"), DataControl::Kind::Date);

    connect(cmdAdd, &QPushButton::clicked, this, &frmNotes::AddNewRecord);
    connect(cmdEdit, &QPushButton::clicked, this, &frmNotes::EditRecord);
    connect(cmdDelete, &QPushButton::clicked, this, &frmNotes::DeleteRecord);
    connect(cmdConfirm, &QPushButton::clicked, this, &frmNotes::ConfirmUpdate);
    connect(cmdCancel, &QPushButton::clicked, this, &frmNotes::CancelUpdate);
    connect(cmdFirst, &QPushButton::clicked, this, &frmNotes::MoveFirst);
    connect(cmdPrevious, &QPushButton::clicked, this, &frmNotes::MovePrevious);
    connect(cmdNext, &QPushButton::clicked, this, &frmNotes::MoveNext);
    connect(cmdLast, &QPushButton::clicked, this, &frmNotes::MoveLast);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
    connect(lstNotes, &ListBox::Click, this, &frmNotes::lstNotes_Click);
}

void frmNotes::wireFields()
{
    auto toAdd = [this](QWidget *field) { ControlEvents::handOn(field, cmdAdd); };
    ControlEvents::of(txtTitle)->GotFocus = [this, toAdd] {
        if (!isEntering())
            toAdd(txtTitle);
    };
    ControlEvents::of(txtNote)->GotFocus = [this, toAdd] {
        if (!isEntering()) {
            toAdd(txtNote);
        } else if (TrimBlanks(txtTitle->text()).isEmpty()) {
            txtTitle->clear();
            MandatoryFieldMessage(QStringLiteral("Title"));
            txtTitle->setFocus(Qt::OtherFocusReason);
        }
    };
    EntryFields::viewOnlyWhileBrowsing(
        txtNote, [this] { return isEntering(); }, [this] { return cmdAdd->isEnabled() ? cmdAdd : cmdClose; });
    EntryFields::enterMovesTo(txtTitle, [this] { return txtNote; });
    EntryFields::enterMovesTo(txtNote, [this] { return cmdConfirm; });
    EntryFields::discardEnter(txtTitle);
    EntryFields::trimOnLeave(txtTitle);
    ControlEvents::of(txtNote)->KeyPress = [](int &key) {
        if (key == 13)
            key = 0; // Enter never starts a new line
    };
    ControlEvents::of(txtNote)->LostFocus = [this] {
        const QString trimmed = TrimBlanks(txtNote->toPlainText());
        if (trimmed != txtNote->toPlainText())
            txtNote->setPlainText(trimmed);
    };
}

// ---- the owner -----------------------------------------------------------------------

bool frmNotes::ownerStored() const
{
    const QVariant key = ownerKey();
    if (!key.isValid())
        return false;
    // A loan's notes hang on its album's ID: the loan is there while the album is on loan.
    // A catalogue that cannot be read now is no owner gone.
    const Database &db = App().CatalogDatabase;
    const qint64 id = key.toLongLong();
    switch (m_owner->notes) {
    case NoteStore::Owner::Loan: return LoanStore(db).hasLoan(id).value_or(true);
    case NoteStore::Owner::Artist: return ArtistStore(db).isStored(id).value_or(true);
    case NoteStore::Owner::Album: break;
    }
    return AlbumStore(db).isStored(id).value_or(true);
}

void frmNotes::followOwner()
{
    // What the window shows is known once its owner is: the owner's notes, and whether
    // the owner is still stored (its row; a loan, which has no ID, by any row of Loans).
    // The owner tags are the owners' table names.
    followTables({NoteStore::table(m_owner->notes)});
    if (m_owner->notes == NoteStore::Owner::Loan)
        followTables({m_owner->tag});
    else
        followRow(m_owner->tag, [this] { return ownerKey(); });
}

void frmNotes::catalogChanged(const CatalogChanges &)
{
    if (!m_owner)
        return;
    if (isEntering()) {
        // What is typed stays; Save finds out whether the note is still there, and Cancel
        // shows the notes as they are by then.
        m_missedChanges = true;
        return;
    }
    showStoredNotes();
}

void frmNotes::showStoredNotes()
{
    m_missedChanges = false;
    // The owner's notes as stored now, on the note shown while it is there; an owner that
    // is gone takes no new note.
    Recordset &rs = Data1->recordset();
    const QVariant shown = rs.hasCurrent() ? rs.bookmark() : QVariant();
    Data1->setDatabaseName(App().CatalogPathAndName);
    Data1->Refresh();
    if (shown.isValid())
        Data1->findFirst(QStringLiteral("rowid = ?"), {shown});
    FillNotesList();
    offerNoteCommands();
    cmdAdd->setEnabled(ownerStored());
}

// ---- life cycle ----------------------------------------------------------------------

void frmNotes::Form_Load()
{
    CenterForm(this);
    AddingNote = false;
    EditingNote = false;
    setEntryLooks(false);
    // Until an owner is served there is no note to show and none to add.
    cmdAdd->setEnabled(false);
    DisableNoteCommands();
}

void frmNotes::serveOwner(const NoteOwner &owner, const QVariant &noteId, const QString &line)
{
    m_ownerRecord = owner;
    m_owner = NoteRules::ownerOf(owner.kind);
    NoteOwnerTag = m_owner->tag;
    followOwner();
    Data1->setDatabaseName(App().CatalogPathAndName);
    Data1->setRecordSource(NoteStore::recordSource(m_owner->notes), {ownerKey()});
    setCaption(m_owner->captionPrefix + BidiText::isolated(UndoubleAmpersands(owner.name)) + u')');
    Data1->Refresh();
    FillNotesList();
    // A note is added only for an owner that is there: never a note that no list shows.
    cmdAdd->setEnabled(ownerKey().isValid());
    if (Data1->recordset().recordCount() == 0)
        DisableNoteCommands();
    else
        offerNoteCommands();
    if (noteId.isValid())
        Data1->findFirst(QStringLiteral("rowid = ?"), {noteId}); // exactly the note clicked
    else if (!line.isEmpty())
        findTitle(NoteRules::titleFromLine(line));
}

void frmNotes::Form_Unload(bool &)
{
    // Closed by its close box during an entry: nothing typed is written, into this note
    // or any other, and the user is told so.
    if (!isEntering())
        return;
    const bool adding = AddingNote;
    Data1->recordset().cancelUpdate();
    AddingNote = false;
    EditingNote = false;
    MsgBox(adding ? QStringLiteral("Note has NOT been added!") : QStringLiteral("Note has NOT been edited!"),
           Vb::Information | Vb::OKOnly);
}

void frmNotes::Form_Resize()
{
    if (isMinimized())
        return;
    // The note box takes what the window's height gives; the panel stays under it.
    const int noteHeight = qMax(0, heightTwips() - 3225);
    place(txtNote, 150, 1125, 5265, noteHeight);
    place(fraData, 0, noteHeight + 1185, 7140, 1590);
}

void frmNotes::Data1_Reposition()
{
    // The note's text is shown here: its box takes several lines, which a bound field
    // does not.
    const Recordset &rs = Data1->recordset();
    txtNote->setPlainText(rs.editMode() == Recordset::EditNone && rs.hasCurrent() ? rs.text(QStringLiteral("Note"))
                                                                                 : QString());
}

void frmNotes::FillNotesList()
{
    if (m_owner)
        ::FillNotesList(lstNotes, m_owner->notes, ownerKey());
    else
        lstNotes->clear();
}

bool frmNotes::findTitle(const QString &title)
{
    // The title as it was listed first, then whatever its case; never a pattern, so a
    // title holding "%" or "_" finds only itself.
    return Data1->findFirst(QStringLiteral("Title = ? COLLATE BINARY"), {title})
        || Data1->findFirst(QStringLiteral("Title = ? COLLATE NOCASE"), {title});
}

void frmNotes::lstNotes_Click()
{
    // The line's own note, by its row id: a second note of the same title, or a note
    // whose title has changed since the list was filled, is found all the same.
    if (QListWidgetItem *item = lstNotes->currentItem())
        if (!Data1->findFirst(QStringLiteral("rowid = ?"), {item->data(Qt::UserRole)}))
            findTitle(NoteRules::titleFromLine(item->text()));
}

// ---- states --------------------------------------------------------------------------

void frmNotes::setEntryLooks(bool entry)
{
    EntryFields::setEntryLook(txtTitle, entry);
    EntryFields::setEntryLook(txtNote, entry);
}

void frmNotes::setBrowseButtons(bool browsing)
{
    // Save and Cancel come on first and go off last, so that the focus of a button being
    // disabled lands on a button, never on a field that would test itself.
    if (!browsing) {
        cmdConfirm->setEnabled(true);
        cmdCancel->setEnabled(true);
    }
    cmdAdd->setEnabled(browsing && ownerKey().isValid());
    for (QPushButton *b : {cmdClose, cmdFirst, cmdPrevious, cmdNext, cmdLast})
        b->setEnabled(browsing);
    if (browsing) {
        cmdConfirm->setEnabled(false);
        cmdCancel->setEnabled(false);
    }
}

void frmNotes::BeginEditMode()
{
    setBrowseButtons(false);
    for (QWidget *w : {static_cast<QWidget *>(cmdEdit), static_cast<QWidget *>(cmdDelete),
                       static_cast<QWidget *>(lstNotes)})
        w->setEnabled(false);
    setEntryLooks(true);
}

void frmNotes::EndEditMode()
{
    offerNoteCommands();
    setBrowseButtons(true);
    setEntryLooks(false);
    // Browsing again: no key typed next may reach the note now shown.
    EntryFields::handFocusFromFields(this, cmdAdd->isEnabled() ? cmdAdd : cmdClose);
}

void frmNotes::offerNoteCommands()
{
    if (Data1->recordset().recordCount() == 0) {
        DisableNoteCommands();
    } else {
        for (QWidget *w : {static_cast<QWidget *>(cmdEdit), static_cast<QWidget *>(cmdDelete),
                           static_cast<QWidget *>(lstNotes)})
            w->setEnabled(true);
    }
}

void frmNotes::DisableNoteCommands()
{
    cmdEdit->setEnabled(false);
    cmdDelete->setEnabled(false);
    lstNotes->clear();
    lstNotes->setEnabled(false);
}

// ---- record commands -----------------------------------------------------------------

void frmNotes::MoveFirst() { Data1->firstRecord(); }
void frmNotes::MovePrevious() { Data1->previousRecord(); }
void frmNotes::MoveNext() { Data1->nextRecord(); }
void frmNotes::MoveLast() { Data1->lastRecord(); }

void frmNotes::AddNewRecord()
{
    if (isEntering() || !ownerKey().isValid())
        return;
    AddingNote = true;
    BeginEditMode();
    Data1->addNew();
    txtTitle->setFocus(Qt::OtherFocusReason);
}

void frmNotes::EditRecord()
{
    if (isEntering() || !Data1->recordset().hasCurrent())
        return;
    EditingNote = true;
    BeginEditMode();
    Data1->edit();
}

void frmNotes::ConfirmUpdate()
{
    if (!isEntering())
        return;
    if (TrimBlanks(txtTitle->text()).isEmpty()) {
        txtTitle->clear();
        MandatoryFieldMessage(QStringLiteral("Title"));
        txtTitle->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (TrimBlanks(txtNote->toPlainText()).isEmpty()) {
        txtNote->clear();
        MandatoryFieldMessage(QStringLiteral("Note"));
        txtNote->setFocus(Qt::OtherFocusReason);
        return;
    }
    txtTitle->setText(TrimBlanks(txtTitle->text()));
    if (AddingNote && !ownerStored()) {
        // Deleted by another window while the note was typed: a note of nobody would never
        // be shown again. What is typed stays, to be copied or cancelled.
        const QString owner = m_owner->notes == NoteStore::Owner::Loan     ? QStringLiteral("Loan")
                            : m_owner->notes == NoteStore::Owner::Artist ? QStringLiteral("Artist")
                                                                         : QStringLiteral("Album");
        MsgBox(QStringLiteral("This %1 is no longer recorded in this Catalog.\nThe Note has not been added.").arg(owner),
               Vb::Exclamation | Vb::OKOnly);
        return;
    }
    Recordset &rs = Data1->recordset();
    const QString today = DateText::toIso(DateText::today());
    if (AddingNote) {
        rs.setValue(NoteStore::keyColumn(m_owner->notes), ownerKey());
        rs.setValue(QStringLiteral("DateAdded"), today);
    }
    rs.setValue(QStringLiteral("LastUpdate"), today);
    rs.setValue(QStringLiteral("Note"), TrimBlanks(txtNote->toPlainText()));
    if (!Data1->update()) {
        // Reported, and the note stays in entry to be mended or cancelled: a note that
        // was not stored is never shown as saved.
        MsgBox(QStringLiteral("This Note could not be saved.\n") + Data1->lastError().text,
               Vb::Exclamation | Vb::OKOnly);
        return;
    }
    Data1->Refresh();
    Data1->moveLast();
    EditingNote = false;
    AddingNote = false;
    EndEditMode();
    // The owner's notes list, and every other window, follows the note stored.
    followOwnWrite();
}

void frmNotes::CancelUpdate()
{
    if (!isEntering())
        return;
    Data1->cancelUpdate();
    AddingNote = false;
    EditingNote = false;
    EndEditMode();
    // A note deleted (or an owner gone) while the entry was open is not shown again.
    if (m_missedChanges)
        showStoredNotes();
}

void frmNotes::DeleteRecord()
{
    const QString question = QStringLiteral("Are you sure you want to delete the note\nentitled \"%1\"? ")
                                 .arg(txtTitle->text());
    if (MsgBox(question, Vb::Question | Vb::YesNo | Vb::DefaultButton2) != Vb::Yes)
        return;
    if (!Data1->recordset().remove()) {
        MsgBox(QStringLiteral("This Note could not be deleted.\n") + Data1->recordset().lastError().text,
               Vb::Exclamation | Vb::OKOnly);
        return;
    }
    // This window's list and its owner's follow the delete as they follow any other.
    followOwnWrite();
}
