#include "frmArtists.h"

#include "platform/db/ChangeNotices.h"
#include "platform/fields/EntryFields.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Forms.h"
#include "platform/forms/WindowPlacement.h"
#include "shell/AppState.h"
#include "shell/SharedWindows.h"
#include "shell/SoundexChoice.h"
#include "shell/WaitText.h"
#include "stores/ListStore.h"
#include "stores/Tables.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// The captions (Label_0 to Label_5, and Label_7) and the text boxes, in the order they are
// made; each caption grows to its text in the window's font.
using Row = Controls::Field<frmArtists>;
constexpr Row kFields[] = {
    {.caption = "Reference", .captionTop = 225}, // lblID's
    {"Artist", 0, 750, &frmArtists::txtName, "txtName", 38, 1575, 675, 3690, " Currently Displayed Artist's Name  "},
    {"A.K.A.", 0, 1200, &frmArtists::txtAKA, "txtAKA", 38, 1575, 1125, 3690, " Artist Also Known As... "},
    {"Primary Role", 0, 1650, &frmArtists::txtRole, "txtRole", 20, 1575, 1575, 3690,
     " Examples: \"Singer\", \"Guitarist\", etc. "},
    {"Primary Category", 0, 2100, &frmArtists::txtCat, "txtCat", 0, 1575, 2025, 3690,
     " Artist's usual Musical Category "},
    {"Definition", 0, 2550, &frmArtists::txtDef, "txtDef", 20, 1575, 2475, 3690,
     " Examples: \"Solo Artist\", \"3 Piece Group\", etc. "},
    {.caption = "Notes", .captionTop = 3075, .captionIndex = 7}, // lstNotes'; there is no Label_6
};

} // namespace

frmArtists::frmArtists()
    : RecordWindow(QString::fromLatin1(kName), {.name = QStringLiteral("Artist"), .numberedErrors = true})
{
    setCaption(QStringLiteral(" Artists"));
    setFixedClientSizeTwips(8715, 4275);
    setHelpContextID(6);
    Data1 = new DataControl(this);
    Data1->setRecordSource({.table = Table::Artists});
    buildControls();
    wireFields();

    declareControls({.add = cmdAdd,
                     .edit = cmdEdit,
                     .remove = cmdDelete,
                     .confirm = cmdConfirm,
                     .cancel = cmdCancel,
                     .close = cmdClose,
                     .moves = {cmdFirst, cmdPrevious, cmdNext, cmdLast},
                     .record = {cmdPhoto, cmdNotes, lstNotes},
                     .search = {cmdFind, cmdSoundex},
                     .fields = {txtName, txtAKA, txtRole, cboCats, txtDef},
                     .mandatory = {{txtName, QStringLiteral("Artist")}},
                     .swaps = {{txtCat, cboCats}},
                     .menuItem = "mnuArtists"});
    // The artist shown is its row; its notes hang on it, and an entry chooses a category.
    declareShown(
        {.table = Table::Artists,
         .reads = {Table::ArtistNotes, Table::Categories},
         .data = Data1,
         .notes = Shown::Notes{NoteStore::Owner::Artist, lstNotes, cmdNotes, [this] { return txtName->text(); }}});
}

frmArtists::~frmArtists() = default;

void frmArtists::buildControls()
{
    cmdAdd = Controls::button(this, "cmdAdd", "&Add", " Use to Add a New Artist ", 7125, 150, 1455, 360);
    cmdEdit = Controls::button(this, "cmdEdit", "&Edit", " Use to Edit Currently Displayed Artist ", 7125, 600, 1455,
                               360);
    cmdDelete = Controls::button(this, "cmdDelete", "&Delete", " Use to Delete Currently Displayed Artist ", 7125, 1050,
                                 1455, 360);
    cmdConfirm = Controls::button(this, "cmdConfirm", "&Save", " Use to Confirm Current Update ", 7125, 1500, 1455,
                                  360);
    cmdCancel = Controls::button(this, "cmdCancel", "Cance&l", " Use to Cancel Current Update ", 7125, 1950, 1455, 360);
    cmdFind = Controls::button(this, "cmdFind", "&Find...", " Use to Find a particular Artist ", 7125, 2700, 1455, 360);
    cmdSoundex = Controls::button(this, "cmdSoundex", "Li&ke...", " Use to start a \"Sounds Like\" Search ", 7125, 3150,
                                  1455, 360);
    cmdClose = Controls::button(this, "cmdClose", "&Close", " Use to Close this Screen ", 7125, 3825, 1455, 360);
    const Controls::RecordMoves moves = Controls::recordMoveButtons(this, 3300, 150, 375);
    cmdFirst = moves.first;
    cmdPrevious = moves.previous;
    cmdNext = moves.next;
    cmdLast = moves.last;
    cmdPhoto = Controls::button(this, "cmdPhoto", "&Photos...", QString(), 5475, 150, 1455, 360);
    cmdNotes = Controls::button(this, "cmdNotes", "&Notes...", " Use for Artist Notes Data Entry and Viewing ", 5475,
                                600, 1455, 360);
    cmdConfirm->setEnabled(false);
    cmdCancel->setEnabled(false);
    setCancelButton(cmdClose);

    lblID = Controls::valueLabel(this, "lblID", " Currently Displayed Artist's ID ", 1650, 225, 2000);
    Controls::captionedFields(this, kFields, {Controls::CaptionStyle::InColumn, 1485, 195, true}, Label);
    cboCats = new TypeAheadCombo(this);
    cboCats->setObjectName(QStringLiteral("cboCats"));
    place(cboCats, 1575, 2025, 3705, 315);
    cboCats->hide();
    lstNotes = new ListBox(this);
    lstNotes->setObjectName(QStringLiteral("lstNotes"));
    lstNotes->setToolTip(QStringLiteral(" Notes associated with  Currently Displayed Artist "));
    QPalette face = lstNotes->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    lstNotes->setPalette(face);
    place(lstNotes, 1575, 2925, 2415, 1230);

    Controls::tabChain({cmdAdd,      cmdEdit, cmdDelete,  cmdFind,   cmdSoundex, cmdClose, cmdFirst,
                        cmdPrevious, cmdNext, cmdLast,    txtName,   txtAKA,     txtRole,  txtCat,
                        cboCats,     txtDef,  cmdConfirm, cmdCancel, lstNotes,   cmdPhoto, cmdNotes});

    Data1->bind(lblID, QStringLiteral("ID"), DataControl::Kind::Number);
    Data1->bind(txtName, QStringLiteral("Artist"));
    Data1->bind(txtAKA, QStringLiteral("AKA"));
    Data1->bind(txtRole, QStringLiteral("PrimaryRole"));
    Data1->bind(txtCat, QStringLiteral("PrimaryCategory"));
    Data1->bind(txtDef, QStringLiteral("Definition"));

    connect(cmdFind, &QPushButton::clicked, this, &frmArtists::FindRecord);
    connect(cmdSoundex, &QPushButton::clicked, this, &frmArtists::Soundex);
    connect(cmdPhoto, &QPushButton::clicked, this, &frmArtists::cmdPhoto_Click);
}

// ---- life cycle ----------------------------------------------------------------------

void frmArtists::Form_Load()
{
    WaitText wait(QStringLiteral(" Please wait while the Artist Screen is loading..."));
    CenterForm(this);
    (void)openRecords(); // told there when the catalogue cannot be read
    Show();
}

void frmArtists::refreshLists(const CatalogChanges &changes)
{
    // What the user typed stays; the category list offers what the catalogue holds.
    if (changes.touches(Table::Categories))
        if (const auto categories = ListStore(App().CatalogDatabase).categories())
            cboCats->refill(*categories);
}

// ---- record commands -----------------------------------------------------------------

void frmArtists::FindRecord() { OpenSharedWindow(QStringLiteral("frmFind"), Table::Artists, true); }

void frmArtists::Soundex()
{
    // A cancelled or closed search leaves the window where it was.
    if (const auto artistId = ChooseBySoundex(Table::Artists))
        showRecord(*artistId);
}

void frmArtists::cmdPhoto_Click()
{
    if (showsRecord())
        ShowLoadingWithTag(QStringLiteral("frmMultimedia"), QStringLiteral("ArtistsPhoto"));
}

void frmArtists::FillCategoryList(const QStringList &categories)
{
    cboCats->setEntries(categories);
    if (!isEditing())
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
