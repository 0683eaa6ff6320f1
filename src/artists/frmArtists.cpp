#include "frmArtists.h"

#include "platform/db/ChangeNotices.h"
#include "platform/fields/EntryFields.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Forms.h"
#include "shell/AppState.h"
#include "shell/WindowRoutines.h"
#include "stores/ListStore.h"
#include "stores/Tables.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

frmArtists::frmArtists() : Form(QString::fromLatin1(kName))
{
    setCaption(QStringLiteral(" Artists"));
    setFixedClientSizeTwips(8715, 4275);
    setHelpContextID(6);
    Data1 = new DataControl(this);
    Data1->setRecordSource(Table::Artists);
    buildControls();
    wireFields();

    // The artist shown is its row; its notes hang on it, and an entry chooses a category.
    const auto shownId = [this] { return RecordFollower::idOf(lblID->text()); };
    followRow(Table::Artists, shownId);
    followTables({Table::ArtistNotes, Table::Categories});
    m_follower.emplace(RecordFollower::Window{
        Table::Artists, shownId, [this] { return isEntering(); }, RecordFollower::rereadOf(Data1),
        [this](RecordFollower::State state) { showState(state); },
        [this](const CatalogChanges &changes) {
            // What the user typed stays; the category list offers what the catalogue holds.
            if (changes.touches(Table::Categories))
                if (const auto categories = ListStore(App().CatalogDatabase).categories())
                    cboCats->refill(*categories);
        },
        [this](const CatalogChanges &changes) {
            if (changes.touches(Table::ArtistNotes))
                GetNotes();
        }});
    connect(Data1, &DataControl::Reposition, this, &frmArtists::Data1_Reposition);
}

frmArtists::~frmArtists() = default;

void frmArtists::buildControls()
{
    cmdAdd = Controls::button(this, "cmdAdd", "&Add", " Use to Add a New Artist ", 7125, 150, 1455, 360);
    cmdEdit = Controls::button(this, "cmdEdit", "&Edit", " Use to Edit Currently Displayed Artist ", 7125, 600, 1455, 360);
    cmdDelete = Controls::button(this, "cmdDelete", "&Delete", " Use to Delete Currently Displayed Artist ", 7125, 1050, 1455, 360);
    cmdConfirm = Controls::button(this, "cmdConfirm", "&Save", " Use to Confirm Current Update ", 7125, 1500, 1455, 360);
    cmdCancel = Controls::button(this, "cmdCancel", "Cance&l", " Use to Cancel Current Update ", 7125, 1950, 1455, 360);
    cmdFind = Controls::button(this, "cmdFind", "&Find...", " Use to Find a particular Artist ", 7125, 2700, 1455, 360);
    cmdSoundex = Controls::button(this, "cmdSoundex", "Li&ke...", " Use to start a \"Sounds Like\" Search ", 7125, 3150, 1455, 360);
    cmdClose = Controls::button(this, "cmdClose", "&Close", " Use to Close this Screen ", 7125, 3825, 1455, 360);
    const Controls::RecordMoves moves = Controls::recordMoveButtons(this, 3300, 150, 375);
    cmdFirst = moves.first;
    cmdPrevious = moves.previous;
    cmdNext = moves.next;
    cmdLast = moves.last;
    cmdPhoto = Controls::button(this, "cmdPhoto", "&Photos...", QString(), 5475, 150, 1455, 360);
    cmdNotes = Controls::button(this, "cmdNotes", "&Notes...", " Use for Artist Notes Data Entry and Viewing ", 5475, 600, 1455, 360);
    cmdConfirm->setEnabled(false);
    cmdCancel->setEnabled(false);
    setCancelButton(cmdClose);

    lblID = Controls::valueLabel(this, "lblID", " Currently Displayed Artist's ID ", 1650, 225, 2000);
    txtName = Controls::textBox(this, "txtName", 38, 1575, 675, 3690, 315, " Currently Displayed Artist's Name  ");
    txtAKA = Controls::textBox(this, "txtAKA", 38, 1575, 1125, 3690, 315, " Artist Also Known As... ");
    txtRole = Controls::textBox(this, "txtRole", 20, 1575, 1575, 3690, 315,
                                 " Examples: \"Singer\", \"Guitarist\", etc. ");
    txtCat = Controls::textBox(this, "txtCat", 0, 1575, 2025, 3690, 315, " Artist's usual Musical Category ");
    cboCats = new TypeAheadCombo(this);
    cboCats->setObjectName(QStringLiteral("cboCats"));
    place(cboCats, 1575, 2025, 3705, 315);
    cboCats->hide();
    txtDef = Controls::textBox(this, "txtDef", 20, 1575, 2475, 3690, 315,
                                " Examples: \"Solo Artist\", \"3 Piece Group\", etc. ");
    lstNotes = new ListBox(this);
    lstNotes->setObjectName(QStringLiteral("lstNotes"));
    lstNotes->setToolTip(QStringLiteral(" Notes associated with  Currently Displayed Artist "));
    QPalette face = lstNotes->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    lstNotes->setPalette(face);
    place(lstNotes, 1575, 2925, 2415, 1230);

    const QList<QPair<int, const char *>> captions{{225, "Reference"},        {750, "Artist"},
                                                   {1200, "A.K.A."},          {1650, "Primary Role"},
                                                   {2100, "Primary Category"}, {2550, "Definition"}};
    for (const auto &[top, text] : captions)
        Label.append(
            Controls::arrayLabel(this, int(Label.size()), QString::fromLatin1(text), 0, top, 1485, 195, true));
    Label.append(nullptr);
    Label.append(Controls::arrayLabel(this, 7, QStringLiteral("Notes"), 0, 3075, 1485, 195, true));
    for (QLabel *caption : std::as_const(Label))
        if (caption)
            FitCaption(caption);

    Controls::tabChain({cmdAdd, cmdEdit, cmdDelete, cmdFind, cmdSoundex, cmdClose, cmdFirst, cmdPrevious, cmdNext,
                         cmdLast, txtName, txtAKA, txtRole, txtCat, cboCats, txtDef, cmdConfirm, cmdCancel, lstNotes,
                         cmdPhoto, cmdNotes});

    Data1->bind(lblID, QStringLiteral("ID"), DataControl::Kind::Number);
    Data1->bind(txtName, QStringLiteral("Artist"));
    Data1->bind(txtAKA, QStringLiteral("AKA"));
    Data1->bind(txtRole, QStringLiteral("PrimaryRole"));
    Data1->bind(txtCat, QStringLiteral("PrimaryCategory"));
    Data1->bind(txtDef, QStringLiteral("Definition"));

    connect(cmdAdd, &QPushButton::clicked, this, &frmArtists::AddNewRecord);
    connect(cmdEdit, &QPushButton::clicked, this, &frmArtists::EditRecord);
    connect(cmdDelete, &QPushButton::clicked, this, &frmArtists::DeleteRecord);
    connect(cmdConfirm, &QPushButton::clicked, this, &frmArtists::ConfirmUpdate);
    connect(cmdCancel, &QPushButton::clicked, this, &frmArtists::CancelUpdate);
    connect(cmdFind, &QPushButton::clicked, this, &frmArtists::FindRecord);
    connect(cmdSoundex, &QPushButton::clicked, this, &frmArtists::Soundex);
    connect(cmdNotes, &QPushButton::clicked, this, &frmArtists::ShowNotes);
    connect(cmdPhoto, &QPushButton::clicked, this, &frmArtists::cmdPhoto_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
    connect(cmdFirst, &QPushButton::clicked, this, &frmArtists::MoveFirst);
    connect(cmdPrevious, &QPushButton::clicked, this, &frmArtists::MovePrevious);
    connect(cmdNext, &QPushButton::clicked, this, &frmArtists::MoveNext);
    connect(cmdLast, &QPushButton::clicked, this, &frmArtists::MoveLast);
    connect(lstNotes, &ListBox::Click, this, &frmArtists::lstNotes_Click);
}

// ---- life cycle ----------------------------------------------------------------------

void frmArtists::Form_Load()
{
    WaitText wait(QStringLiteral(" Please wait while the Artist Screen is loading..."));
    CenterForm(this);
    AddingArtist = false;
    EditingArtist = false;
    setEntryLooks(false);
    Data1->setDatabaseName(App().CatalogPathAndName);
    Data1->Refresh();
    EnableMainMenus();
    Show();
    if (Data1->recordset().recordCount() == 0)
        DisableBrowseButtons();
    ReportWindowState(this, true);
}

void frmArtists::Form_Activate()
{
    EnableMainMenus();
    ReportWindowState(this, true);
}

void frmArtists::Form_Deactivate()
{
    ReportWindowState(this, false);
    DisableMainMenus();
}

void frmArtists::Form_Unload(bool &)
{
    EnableMainMenuItem("mnuArtists");
    Form_Deactivate();
}

void frmArtists::Data1_Reposition()
{
    const Recordset &rs = Data1->recordset();
    if (!isEntering())
        EntryFields::handFocusFromFields(this, cmdAdd);
    if (rs.isBof() || rs.isEof()) {
        lstNotes->clear(); // no artist: no notes of one that was shown before
        return;
    }
    GetNotes();
    // A move after the shown artist was deleted elsewhere shows an artist again.
    if (!isEntering() && m_follower->moved())
        ReportWindowState(this, true);
}

bool frmArtists::showsArtist() const
{
    return !m_follower->isGone() && !lblID->text().isEmpty() && Data1->recordset().hasCurrent();
}

void frmArtists::showState(RecordFollower::State state)
{
    switch (state) {
    case RecordFollower::State::Shown:
        for (QPushButton *b : {cmdEdit, cmdDelete, cmdFind, cmdSoundex})
            b->setEnabled(true);
        for (QWidget *w : artistCommands())
            w->setEnabled(true);
        break;
    case RecordFollower::State::Empty:
        DisableBrowseButtons();
        break;
    case RecordFollower::State::Gone:
        // Deleted by another window: nothing of it stays on show, and nothing acts on the
        // artist the record set fell back to.
        lstNotes->clear();
        for (QPushButton *b : {cmdEdit, cmdDelete})
            b->setEnabled(false);
        for (QWidget *w : artistCommands())
            w->setEnabled(false);
        break;
    }
}

void frmArtists::catalogChanged(const CatalogChanges &changes) { m_follower->follow(changes); }

// ---- record commands -----------------------------------------------------------------

// A move during an entry would drop the pending row and leave the window in entry on
// another artist: the moves wait, as their buttons do.
void frmArtists::moveUnlessEntering(void (DataControl::*step)())
{
    if (!isEntering())
        (Data1->*step)();
}
void frmArtists::MoveFirst() { moveUnlessEntering(&DataControl::firstRecord); }
void frmArtists::MovePrevious() { moveUnlessEntering(&DataControl::previousRecord); }
void frmArtists::MoveNext() { moveUnlessEntering(&DataControl::nextRecord); }
void frmArtists::MoveLast() { moveUnlessEntering(&DataControl::lastRecord); }

void frmArtists::FindRecord() { OpenSharedWindow(QStringLiteral("frmFind"), Table::Artists, true); }

void frmArtists::Soundex()
{
    // A cancelled or closed search leaves the window where it was.
    if (const auto artistId = ChooseBySoundex(Table::Artists))
        Data1->findFirst(QStringLiteral("ID = ?"), {*artistId});
}

void frmArtists::cmdPhoto_Click()
{
    if (isEntering() || !showsArtist())
        return;
    ShowLoadingWithTag(QStringLiteral("frmMultimedia"), QStringLiteral("ArtistsPhoto"));
}

// ---- notes ---------------------------------------------------------------------------

void frmArtists::GetNotes()
{
    bool ok = false;
    const qint64 id = lblID->text().toLongLong(&ok);
    FillNotesList(lstNotes, NoteStore::Owner::Artist, ok ? QVariant(id) : QVariant());
}

void frmArtists::ShowNotes()
{
    // Notes belong to an artist that is stored and shown, never to one half entered.
    if (isEntering() || !showsArtist())
        return;
    OpenSharedWindow(QStringLiteral("frmNotes"), Table::Artists, true);
}

void frmArtists::lstNotes_Click()
{
    ShowClickedNote(lstNotes, [this] { ShowNotes(); });
}

// ---- states --------------------------------------------------------------------------

void frmArtists::setEntryLooks(bool entry)
{
    for (QLineEdit *e : {txtName, txtAKA, txtRole, txtCat, txtDef})
        EntryFields::setEntryLook(e, entry);
}

QList<QWidget *> frmArtists::artistCommands() const
{
    return {cmdPhoto, cmdNotes, lstNotes};
}

void frmArtists::BeginEditMode()
{
    // Save and Cancel come on first, so that the focus of a button being disabled lands
    // on a button.
    cmdConfirm->setEnabled(true);
    cmdCancel->setEnabled(true);
    for (QPushButton *b : {cmdAdd, cmdEdit, cmdDelete, cmdClose, cmdFind, cmdSoundex, cmdFirst, cmdPrevious, cmdNext,
                           cmdLast})
        b->setEnabled(false);
    for (QWidget *w : artistCommands())
        w->setEnabled(false);
    ReportWindowState(this, true);
    setEntryLooks(true);
    SavedArtistID = lblID->text();
    FillCategoryList();
    txtCat->hide();
    cboCats->show();
}

void frmArtists::FillCategoryList()
{
    // A catalogue that cannot be read leaves the entries as they were, and no text.
    if (const auto categories = ListStore(App().CatalogDatabase).categories())
        cboCats->setEntries(*categories);
    else
        cboCats->setEditText(QString());
    if (!EditingArtist)
        return; // a new artist starts with no category
    if (BlankCategoryOnEdit) {
        cboCats->setEditText(QString());
        return;
    }
    // An edit opens the list on the artist's own category. One that is no longer listed,
    // or listed in another case, stays as it is stored instead of becoming the first
    // entry: an edit never changes a field the user did not touch.
    const int entry = cboCats->findText(txtCat->text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    cboCats->setCurrentIndex(entry);
    cboCats->setEditText(txtCat->text());
}

void frmArtists::EndEditMode()
{
    setEntryLooks(false);
    if (Data1->recordset().recordCount() == 0) {
        DisableBrowseButtons();
    } else {
        for (QPushButton *b : {cmdEdit, cmdDelete, cmdFind, cmdSoundex})
            b->setEnabled(true);
        for (QWidget *w : artistCommands())
            w->setEnabled(true);
        if (!SavedArtistID.isEmpty()) {
            Data1->findFirst(QStringLiteral("ID = ?"), {SavedArtistID.toLongLong()});
            SavedArtistID.clear();
        }
    }
    for (QPushButton *b : {cmdAdd, cmdClose, cmdFirst, cmdPrevious, cmdNext, cmdLast})
        b->setEnabled(true);
    cmdConfirm->setEnabled(false);
    cmdCancel->setEnabled(false);
    ReportWindowState(this, true);
    txtCat->show();
    cboCats->hide();
    // Browsing again: the cursor leaves the field it was typing in, so that the next keys
    // find Add rather than the artist now shown.
    cmdAdd->setFocus(Qt::OtherFocusReason);
}

void frmArtists::DisableBrowseButtons()
{
    // With no artist there is nothing to edit, find, photograph or note.
    for (QPushButton *b : {cmdEdit, cmdDelete, cmdFind, cmdSoundex})
        b->setEnabled(false);
    for (QWidget *w : artistCommands())
        w->setEnabled(false);
}

void frmArtists::reportEmptyTable()
{
    if (Data1->recordset().recordCount() != 0)
        return;
    DisableBrowseButtons();
    ReportWindowState(this, true);
}
