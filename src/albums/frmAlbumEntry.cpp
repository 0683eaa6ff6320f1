#include "frmAlbumEntry.h"

#include "AlbumRules.h"

#include "media/MediaRequest.h"
#include "platform/db/ChangeNotices.h"
#include "platform/fields/EntryFields.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/Asked.h"
#include "platform/forms/Busy.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MessageService.h"
#include "records/ArtistChoice.h"
#include "records/CommandButtons.h"
#include "records/NotesList.h"
#include "records/RecordRequests.h"
#include "shell/AlbumGuard.h"
#include "shell/AppState.h"
#include "shell/SharedRoutines.h"
#include "stores/AlbumStore.h"
#include "stores/CascadeDeletes.h"
#include "stores/Tables.h"

#include <QLabel>
#include <QLineEdit>

#include <optional>

namespace {

using Row = RecordFields::Field<frmAlbumEntry>;
using W = frmAlbumEntry;
using RecordFields::Chart;
using RecordFields::Kind;
namespace Col = Column::Albums;

// The form's lines: the fields, then beside them the condition, rating and purchase from
// the catalogue number's line down.
constexpr RecordFields::Layout kLayout{.column = {225, 375}, .secondColumn = {2100, 375}, .captionDrop = 75};

// The fields in the order Tab takes them, by the form's rows, with the buttons that stand
// among them. Enter follows the form's columns instead through the people and the purchase,
// and the chart position goes on to the chart boxes shown (EntryFields::ChartBoxes). The
// artist is shown as recorded now (readArtist); Save stores the name chosen with its ID.
constexpr Row kFields[] = {
    Row::value<&W::lblID>({"Reference", 585}, {1575, 900}, &Col::ID, Kind::Number, " Currently Displayed Album's ID "),
    Row::list<&W::txtCategory, &W::cboCats>(705, {1500, 2415}, &Col::Category, " Currently Displayed Album's Category ",
                                            2655, EntryLists::Choices::Categories),
    Row::list<&W::txtMedium, &W::cboMedium>({"Medium", 780}, {1500, 2415}, &Col::Medium,
                                            " Currently Displayed Album's Medium ", 2655,
                                            EntryLists::Choices::MediumCodes),
    // A blank Category sends the focus from the title back without a word.
    Row::entry<&W::txtTitle>(1050, {1500, 3690}, &Col::Title, " Currently Displayed Album's Title ").quietGuard(),
    Row::list<&W::txtArtist, &W::cboArtist>({"Artist", 990}, {1500, 3690}, nullptr,
                                            " Currently Displayed Album's Artist ", 4005, EntryLists::Choices::Artists)
        .storedIn(&Col::Artist),
    Row::entry<&W::txtCatalog>({"Catalog No.", 525}, {1500, 2790}, &Col::CatalogNumber,
                               " Currently Displayed Album's Catalog No. "),
    Row::entry<&W::txtLabel>(975, {1500, 2790}, &Col::Label, " Currently Displayed Album's Recording Label "),
    Row::entry<&W::txtPurchaseDate>({"Purch. Date", 525}, {1500, 1590}, &Col::PurchaseDate,
                                    " Currently Displayed Album's Purchase Date ")
        .named("Purchase Date")
        .calendar()
        .f2Today(),
    Row::entry<&W::txtReleaseYear>({"Rel.", 3420}, {3750, 540}, &Col::YearReleased,
                                   " Currently Displayed Album's Year of Release ")
        .sameLine()
        .range(1900, 2099)
        .wholeMovesTo(&W::txtCountry),
    Row::entry<&W::txtChart>({"Chart Position", 405}, {1500, 390}, &Col::Chart,
                             " Highest Chart Position for Currently Displayed Album ")
        .chart(Chart::Position),
    // The chart boxes, of which the chart display shows the date or the week and year. The
    // date box takes and shows a whole date with its four-digit year.
    Row::entry<&W::txtChartDate>({"Chart Date", 2190}, {3000, 1050}, &Col::ChartDate,
                                 " Date of Highest Chart Position for Currently Displayed Album ")
        .chart(Chart::Date)
        .rightAligned()
        .captionKept<&W::lblChartDate>(),
    Row::entry<&W::txtChartWeek>({"Week", 2100}, {2625, 280}, &Col::ChartWeek,
                                 " Week of Highest Chart Position for Currently Displayed Album ")
        .chart(Chart::Week)
        .rightAligned()
        .captionKept<&W::lblChartWeek>(),
    Row::entry<&W::txtChartYear>({"Year", 3075}, {3560, 280}, &Col::ChartYear,
                                 " Year of Highest Chart Position for Currently Displayed Album ")
        .chart(Chart::Year)
        .rightAligned()
        .captionKept<&W::lblChartYear>(),
    Row::entry<&W::txtCountry>({"Country", 825}, {1500, 2340}, &Col::CountryReleased,
                               " Currently Displayed Album's Country of Release "),
    Row::entry<&W::txtLocation>(750, {1500, 2340}, &Col::Location, " Currently Displayed Album's physical Location ")
        .enterTo(&W::txtProducer),
    Row::entry<&W::txtCondition>(4920, {5700, 1590}, &Col::Condition, " Currently Displayed Album's Condition ")
        .inSecondColumn(),
    Row::entry<&W::txtRating>({"Rating", 5100}, {5700, 1590}, &Col::Rating, " Currently Displayed Album's Rating ")
        .inSecondColumn(),
    // The money boxes take six characters typed, yet show every amount the program stores
    // whole (an adjusted cost has more figures than a typed one).
    Row::entry<&W::txtPurchasePrice>({"Purchase Price", 5100}, {6300, 990}, &Col::PurchasePrice,
                                     " Currently Displayed Album's Purchase Price ")
        .inSecondColumn()
        .rightAligned(),
    Row::entry<&W::txtReplacementCost>({"Replacement Cost", 4875}, {6300, 990}, &Col::ReplacementCost,
                                       " Currently Displayed Album's Current Value ")
        .inSecondColumn()
        .rightAligned()
        .enterSaves(),
    Row::tabPlace<&W::cmdVideo>(), Row::tabPlace<&W::cmdMusicians>(),
    Row::entry<&W::txtProducer>({"Producer", 750}, {1500, 2340}, &Col::Producer,
                                " Currently Displayed Album's Producer "),
    Row::entry<&W::txtEngineer>({"Engineer", 750}, {1500, 2340}, &Col::Engineer,
                                " Currently Displayed Album's Engineer ")
        .enterTo(&W::txtCondition),
    Row::tabPlace<&W::cmdEdit>(), Row::tabPlace<&W::cmdPhoto>(), Row::tabPlace<&W::cmdWeek>().chart(Chart::Toggle),
    Row::captionOf({"Notes", 4350}, 4875, 3900), // lstNotes'
};

} // namespace

frmAlbumEntry::frmAlbumEntry() : RecordWindow(QString::fromLatin1(kName), {.name = QStringLiteral("Album")})
{
    setCaption(QStringLiteral(" Albums (Data Entry)"));
    Data1 = new DataControl(this);
    makeButtons();
    NotesListLook(Controls::make<&frmAlbumEntry::lstNotes>(this, {4875, 3825, 2415, 1230}),
                  QStringLiteral(" Notes associated with  Currently Displayed Album "));
    // The album shown is its row, the album its title and artist say; its artist's name and
    // its notes hang on it, and an entry chooses from the artists, categories and media.
    declareShown({.table = Table::Albums,
                  .data = Data1,
                  .rows = {.table = Table::Albums},
                  .identity = AlbumStore::identity(),
                  .notes = Shown::Notes{NoteStore::Owner::Album, lstNotes, cmdNotes, Col::Title}});
    // A new album is saved to have its tracks entered next; a cancelled add comes back to
    // the first album.
    declareFields(this, kFields,
                  {.browse = {lstNotes},
                   .record = {cmdNotes, cmdTracks, cmdSample, cmdPhoto, cmdVideo, cmdMusicians},
                   .find = {cmdFind, FindRequest::List::Albums},
                   .like = {cmdSoundex, SoundexRequest::Of::Albums},
                   .offered = Entry | Moves | Notes,
                   .menuItem = MenuItem::Albums,
                   .afterAdd = cmdTracks,
                   .entry = {.shownAfter = {.addDropped = Back::First}}},
                  kLayout, Label);
    // The window's foot stands under the last line of fields.
    setFixedClientSizeTwips(9090, fieldsEnd() + 105);
    // The chart boxes, of which one display shows at a time, follow the chart position.
    m_chart = std::make_unique<ChartGroup>(RecordFields::chartBoxes(placedFields(), cmdConfirm), dates(),
                                           [this] { return isEntering(); });
    // The album the question named, with everything on it, all or nothing: one deleted while
    // the question was open is no longer recorded, and one another program renamed, gave
    // another artist or put in its place is not deleted, nor what hangs on it.
    declareDelete(this, Deletion<frmAlbumEntry>{.question = &frmAlbumEntry::deleteQuestion,
                                                .remove = &frmAlbumEntry::removeAlbum});
}

frmAlbumEntry::~frmAlbumEntry() = default;

QString frmAlbumEntry::deleteQuestion(const AskedRecord &) const
{
    return AlbumRules::deleteQuestion(txtTitle->text(), txtArtist->text());
}

RecordWindow::Removed frmAlbumEntry::removeAlbum(const AskedRecord &asked)
{
    return toldAs(DeleteAlbumAsShown(database(), asked.id, asked.shown));
}

void frmAlbumEntry::makeButtons()
{
    using B = CommandButtons::Button<W>;
    static constexpr B kCommands[] = {
        B::of<&W::cmdAdd>("&Add", " Use to Add a New Album ", 7500, 150),
        B::of<&W::cmdDelete>("&Delete", " Use to Delete the Currently Displayed Album ", 7500, 1050),
        B::of<&W::cmdConfirm>("&Save", " Use to Confirm Current Update ", 7500, 1500),
        B::of<&W::cmdCancel>("Cance&l", "Use to Cancel Current Update ", 7500, 1950),
        B::of<&W::cmdFind>("&Find...", " Use to Find a particular Album ", 7500, 2550),
        B::of<&W::cmdSoundex>("Li&ke...", " Use to start a \"Sounds Like\" Search ", 7500, 3000),
        B::of<&W::cmdNotes>("&Notes...", " Use for Album Notes Data Entry and Viewing ", 7500, 3600),
        B::of<&W::cmdTracks>("&Tracks...", " Use to Display Tracks Data Entry Screen ", 7500, 4050),
        B::of<&W::cmdSample>("Sam&ple...", " Sound (.wav) File for this Album ", 5850, 150),
        B::of<&W::cmdClose>("&Close", " Use to Close this Screen ", 7500, 4725),
    };
    static constexpr B kOwn[] = {
        B::of<&W::cmdVideo>("&Video...", " Video (.avi) File for this Album ", 5850, 1050),
        B::of<&W::cmdMusicians>("&Musicians...", " Musician list for this Album ", 5850, 1500),
        B::of<&W::cmdEdit>("&Edit", " Use to Edit the Currently Displayed Album ", 7500, 600),
        B::of<&W::cmdPhoto>("&Photos...", " Image (.bmp) File for this Album ", 5850, 600),
    };
    CommandButtons::make(this, kCommands, {3600, 150, 375});
    CommandButtons::make(this, kOwn);
    Controls::make<&frmAlbumEntry::cmdWeek>(this, {4080, 3225, 315, 315}, QStringLiteral("\u262F")); // yin-yang

    connect(cmdTracks, &QPushButton::clicked, this, &frmAlbumEntry::cmdTracks_Click);
    const auto media = [this](MediaRequest::Kind kind) {
        return [this, kind] { Open(MediaRequest{kind, requestedRecord(shownId()), txtTitle->text()}); };
    };
    connect(cmdSample, &QPushButton::clicked, this, media(MediaRequest::Kind::AlbumsSound));
    connect(cmdPhoto, &QPushButton::clicked, this, media(MediaRequest::Kind::AlbumsPhoto));
    connect(cmdVideo, &QPushButton::clicked, this, media(MediaRequest::Kind::AlbumsVideo));
    // One instance, served the album shown here.
    connect(cmdMusicians, &QPushButton::clicked, this,
            [this] { Open(AlbumMusiciansRequest{requestedRecord(shownId())}); });
}

// ---- life cycle ----------------------------------------------------------------------

void frmAlbumEntry::Form_Load() { setChartDisplay(App().EntryShowsChartWeek); }

void frmAlbumEntry::Form_Activate()
{
    RecordWindow::Form_Activate();
    // A display chosen with the toggle lasts until the window comes to the front again.
    setChartDisplay(App().EntryShowsChartWeek);
}

bool frmAlbumEntry::showsChartWeek() const { return m_chart->showsWeek(); }

void frmAlbumEntry::setChartDisplay(bool week) { m_chart->showDisplay(week); }

// ---- the album shown -----------------------------------------------------------------

Result<QString> frmAlbumEntry::readArtist() const
{
    // A name that cannot be read now is no answer: the box keeps what it showed, and the
    // window says it cannot read.
    if (!Data1->hasRow())
        return QString();
    const Lookup<AlbumStore::Heading> heading = AlbumStore(database()).heading(Data1->value(Col::ID).toLongLong());
    if (!heading)
        return heading.error();
    return *heading ? (*heading)->artist.toString() : Data1->text(Col::Artist);
}

bool frmAlbumEntry::choseAnotherArtist() const
{
    return isEntering() && TrimBlanks(cboArtist->currentText()) != TrimBlanks(txtArtist->text());
}

void frmAlbumEntry::showArtist(const QString &name)
{
    // An artist chosen keeps, until the user is told at Save, the name it was chosen over;
    // one left as shown follows the artist as stored now.
    if (choseAnotherArtist())
        return;
    txtArtist->setText(name);
    txtArtist->home(false); // a long name shows from its first character
    if (isEditing())
        cboArtist->selectMatching(name);
}

void frmAlbumEntry::stateApplied()
{
    if (isEntering())
        return;
    m_chart->browse();
    // No album, or the one shown deleted elsewhere: nothing of it stays on show.
    if (showsNoRecord())
        txtArtist->clear();
}

// ---- an entry ------------------------------------------------------------------------

Result<bool> frmAlbumEntry::startEntry(Mode mode)
{
    const bool editing = mode == Mode::Editing;
    // The lists are read afresh for every entry, which an edit waits for under the hourglass.
    std::optional<WaitCursor> wait;
    if (editing)
        wait.emplace();
    const Result<bool> started = RecordWindow::startEntry(mode);
    if (started.ok() && *started)
        m_chart->enter(editing);
    return started;
}

Result<bool> frmAlbumEntry::checkEntry()
{
    // The display shown gives the other one; an empty display empties all three.
    if (!m_chart->settle())
        return false;
    // A name no artist has is refused instead of keeping another artist's link; a name
    // found is stored as the artist is recorded. A catalogue that cannot tell is no
    // refusal but a save that failed, told as Save tells every other.
    const Result<QVariant> artist = RecordedArtistId(database(), cboArtist);
    if (!artist)
        return artist.error();
    m_artistId = *artist;
    return m_artistId.isValid();
}

Result<RecordWindow::Stored> frmAlbumEntry::store(const ColumnValues &typed)
{
    // Only over the album shown, and its artist only where another was chosen.
    return storedAs(
        AlbumStore(database()).save({editedId(), typed, m_artistId.toLongLong(), cboArtist->currentText(), shownAs()}));
}

std::optional<qint64> frmAlbumEntry::shownArtistId() const
{
    const QVariant artist = Data1->value(Col::ArtistID);
    return artist.isNull() ? std::nullopt : std::optional(artist.toLongLong());
}

Result<QList<FieldClash>> frmAlbumEntry::showRefusedBeside()
{
    // The artist is the window's own field: its box keeps the name shown before another was
    // chosen, its list what was chosen since. Once Save is refused the box shows the artist
    // as stored now; one left as shown is chosen as stored now, and one chosen over an
    // artist another program changed too is said so.
    const QString began = txtArtist->text();
    const bool chosen = choseAnotherArtist();
    const Result<QString> now = readArtist();
    if (!now)
        return now.error();
    txtArtist->setText(*now);
    txtArtist->home(false);
    QList<FieldClash> alsoChanged;
    if (!chosen)
        cboArtist->selectMatching(*now);
    else if (*now != began && TrimBlanks(cboArtist->currentText()) != TrimBlanks(*now))
        alsoChanged.append({QStringLiteral("Artist"), *now});
    return alsoChanged;
}

// ---- record commands -----------------------------------------------------------------

void frmAlbumEntry::cmdTracks_Click()
{
    if (!AlbumsRecordedFor(QStringLiteral("Tracks Data Entry screen")))
        return;
    // The track window loads afresh, for the album shown here. It turns its own menu item
    // off as it comes to the front.
    Open(TracksRequest{requestedRecord(shownId())});
}
