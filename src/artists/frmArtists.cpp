#include "frmArtists.h"

#include "platform/db/ChangeNotices.h"

#include "ArtistRules.h"
#include "frmAlbumList.h"
#include "media/MediaRequest.h"
#include "platform/forms/Asked.h"
#include "platform/forms/Busy.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MessageService.h"
#include "records/CommandButtons.h"
#include "records/NotesList.h"
#include "records/RecordRequests.h"
#include "shell/AppState.h"
#include "stores/ArtistStore.h"
#include "stores/CascadeDeletes.h"
#include "stores/Tables.h"

#include <QLabel>
#include <QLineEdit>

namespace {

using Row = RecordFields::Field<frmArtists>;
namespace Col = Column::Artists;

// The form's lines, the ID first; the captions in a column of their own.
constexpr RecordFields::Layout kLayout{
    .column = {225, 450}, .captionDrop = 75, .captions = {Controls::CaptionStyle::InColumn, 1485, 195, true}};

// The fields in the order Tab takes them, Save and Cancel, the notes and the buttons beside
// them after. The optional texts are stored as one blank where they are left empty.
constexpr Row kFields[] = {
    // The ID ends before "<<" at 3300: a label laid over the button would take its clicks.
    Row::value<&frmArtists::lblID>({"Reference", 0}, {1650, 1575}, &Col::ID, RecordFields::Kind::Number,
                                   " Currently Displayed Artist's ID "),
    Row::entry<&frmArtists::txtName>({"Artist", 0}, {1575, 3690}, &Col::Artist, " Currently Displayed Artist's Name  "),
    Row::entry<&frmArtists::txtAKA>({"A.K.A.", 0}, {1575, 3690}, &Col::AKA, " Artist Also Known As... ")
        .storedAs(ArtistRules::singleBlank),
    Row::entry<&frmArtists::txtRole>(0, {1575, 3690}, &Col::PrimaryRole, " Examples: \"Singer\", \"Guitarist\", etc. ")
        .storedAs(ArtistRules::singleBlank),
    Row::list<&frmArtists::txtCat, &frmArtists::cboCats>({"Primary Category", 0}, {1575, 3690}, &Col::PrimaryCategory,
                                                         " Artist's usual Musical Category ", 3705,
                                                         EntryLists::Choices::Categories)
        .opensAsStored()
        .storedAs(ArtistRules::singleBlank),
    Row::entry<&frmArtists::txtDef>(0, {1575, 3690}, &Col::Definition,
                                    " Examples: \"Solo Artist\", \"3 Piece Group\", etc. ")
        .storedAs(ArtistRules::singleBlank),
    Row::tabPlace<&frmArtists::cmdConfirm>(),
    Row::tabPlace<&frmArtists::cmdCancel>(),
    Row::tabPlace<&frmArtists::lstNotes>({"Notes", 0}).captionDropped(150).captionIndexed(7), // there is no Label_6
    Row::tabPlace<&frmArtists::cmdPhoto>(),
    Row::tabPlace<&frmArtists::cmdNotes>(),
};

} // namespace

frmArtists::frmArtists()
    : RecordWindow(QString::fromLatin1(kName), {.name = QStringLiteral("Artist"),
                                                .numberedErrors = true,
                                                .goneAtDelete = QStringLiteral("Artist cannot be located.\n"
                                                                               "No deletion made.")})
{
    setCaption(QStringLiteral(" Artists"));
    setHelpContextID(6);
    Data1 = new DataControl(this);
    makeButtons();
    // On its line, which the field table gives it.
    NotesListLook(Controls::make<&frmArtists::lstNotes>(this, {1575, 0, 2415, 1230}),
                  QStringLiteral(" Notes associated with  Currently Displayed Artist "));
    // The artist shown is its row, the artist its name says; its notes hang on it, and an
    // entry chooses a category.
    declareShown({.table = Table::Artists,
                  .data = Data1,
                  .rows = {.table = Table::Artists},
                  .identity = ArtistStore::identity(),
                  .notes = Shown::Notes{NoteStore::Owner::Artist, lstNotes, cmdNotes, Col::Artist},
                  .loading = QStringLiteral(" Please wait while the Artist Screen is loading...")});
    // After any entry the window is back on the artist shown when it began, a new one too.
    declareFields(this, kFields,
                  {.record = {cmdPhoto, cmdNotes, lstNotes},
                   .find = {cmdFind, FindRequest::List::Artists},
                   .like = {cmdSoundex, SoundexRequest::Of::Artists},
                   .offered = Entry | Edit | Moves,
                   .menuItem = MenuItem::Artists,
                   .entry = {.shownAfter = {.added = Back::Began}}},
                  kLayout, Label);
    // The notes list stands on the line after the fields, and the window's foot under it.
    setFixedClientSizeTwips(8715, fieldsEnd() + 900);
    // Restricted while the artist has albums, or cascading through them: the store answers
    // whether it has any, inside the transaction that deletes, and the window asks next.
    declareDelete(this, Deletion<frmArtists>{.question = &frmArtists::deleteQuestion,
                                             .remove = &frmArtists::removeArtist,
                                             .further = &frmArtists::albumsQuestion,
                                             .removeFurther = &frmArtists::removeWithAlbums});
    connect(cmdPhoto, &QPushButton::clicked, this, [this] {
        if (showsRecord())
            Open(MediaRequest{MediaRequest::Kind::ArtistsPhoto, requestedRecord(shownId()), txtName->text()});
    });
}

frmArtists::~frmArtists() = default;

void frmArtists::makeButtons()
{
    using B = CommandButtons::Button<frmArtists>;
    static constexpr B kCommands[] = {
        B::of<&frmArtists::cmdAdd>("&Add", " Use to Add a New Artist ", 7125, 150),
        B::of<&frmArtists::cmdEdit>("&Edit", " Use to Edit Currently Displayed Artist ", 7125, 600),
        B::of<&frmArtists::cmdDelete>("&Delete", " Use to Delete Currently Displayed Artist ", 7125, 1050),
        B::of<&frmArtists::cmdConfirm>("&Save", " Use to Confirm Current Update ", 7125, 1500),
        B::of<&frmArtists::cmdCancel>("Cance&l", " Use to Cancel Current Update ", 7125, 1950),
        B::of<&frmArtists::cmdFind>("&Find...", " Use to Find a particular Artist ", 7125, 2700),
        B::of<&frmArtists::cmdSoundex>("Li&ke...", " Use to start a \"Sounds Like\" Search ", 7125, 3150),
        B::of<&frmArtists::cmdClose>("&Close", " Use to Close this Screen ", 7125, 3825),
    };
    static constexpr B kOwn[] = {
        B::of<&frmArtists::cmdPhoto>("&Photos...", "", 5475, 150),
        B::of<&frmArtists::cmdNotes>("&Notes...", " Use for Artist Notes Data Entry and Viewing ", 5475, 600),
    };
    CommandButtons::make(this, kCommands, {3300, 150, 375});
    CommandButtons::make(this, kOwn);
}

// ---- Save and Delete ---------------------------------------------------------------------

Result<RecordWindow::Stored> frmArtists::store(const ColumnValues &typed)
{
    // A rename writes the name's copies in the albums and tracks: a window editing one of
    // them names this one as what changed it.
    const ChangeNotices::WrittenBy by(QStringLiteral("the Artists window"));
    const Result<StoreRows::Saved> saved =
        ArtistStore(database()).save({editedId(), typed, txtName->text(), shownAs()});
    if (!saved && saved.error().number == DbError::DuplicateKey) {
        // A name already recorded is no passing fault: the entry is dropped.
        MsgBox(QStringLiteral("This Artist is already recorded in this Catalog.\n"
                              "This new record has not been added."),
               Vb::Exclamation | Vb::OKOnly);
        return dropped();
    }
    // A lock, a read-only file or a full disk passes: what was typed stays in entry, to be
    // saved again or cancelled.
    return storedAs(saved);
}

QString frmArtists::deleteQuestion(const AskedRecord &) const { return ArtistRules::deleteQuestion(txtName->text()); }

namespace {

// Whether the artist is still the one asked about and has albums is read by the delete,
// inside the transaction that deletes: an album another program adds while a question is
// open is found, and Yes to the warning deletes the albums the artist has by then; an
// artist renamed meanwhile, or another under its ID, is not deleted. Not knowing whether it
// has albums is no "none": nothing is deleted. One deleted while the questions were open
// cannot be located either; one changed is said so.
RecordEntry::Removed removeAsked(const Database &db, const RecordEntry::AskedRecord &asked, ArtistAlbums albums)
{
    // An artist with a thousand albums takes the engine a while to delete.
    const WaitCursor wait;
    const Result<Removal> removal = DeleteArtistCascade(db, asked.id, albums, asked.shown);
    if (removal.ok() && *removal == Removal::HasAlbums)
        return RecordEntry::Deleted::AsksMore;
    if (const Outcome removed = toldAs(removal); !removed)
        return removed.error();
    return *removal == Removal::Removed ? RecordEntry::Deleted::Deleted : RecordEntry::Deleted::Declined;
}

} // namespace

RecordWindow::Removed frmArtists::removeArtist(const AskedRecord &asked)
{
    return removeAsked(database(), asked, ArtistAlbums::Refuse);
}

std::optional<QString> frmArtists::albumsQuestion(const AskedRecord &asked)
{
    if (!App().RestrictedDeletes)
        return ArtistRules::cascadingWarning();
    if (MsgBox(ArtistRules::restrictedRefusal(), Vb::Question | Vb::YesNo) == Vb::Yes)
        showAlbumList(asked.id);
    return std::nullopt;
}

RecordWindow::Removed frmArtists::removeWithAlbums(const AskedRecord &asked)
{
    return removeAsked(database(), asked, ArtistAlbums::DeleteWith);
}

void frmArtists::showAlbumList(qint64 artistId) { Open(AlbumListRequest{artistId}); }
