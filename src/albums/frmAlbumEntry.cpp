#include "frmAlbumEntry.h"

#include "AlbumRules.h"

#include "platform/db/ChangeNotices.h"
#include "platform/fields/EntryFields.h"
#include "platform/fields/FieldRules.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/CaptionFit.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/WindowPlacement.h"
#include "shell/AlbumGuard.h"
#include "shell/AppState.h"
#include "shell/CascadeDeletes.h"
#include "shell/SharedWindows.h"
#include "shell/SoundexChoice.h"
#include "shell/frmMain.h"
#include "stores/AlbumStore.h"
#include "stores/Tables.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Every text box and the notes list start on the button face; the chart boxes keep it
// until an entry first changes their look.
void designBackground(QWidget *w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Button));
    w->setPalette(p);
}

// The captions and the text boxes, in the order they are made (the captions are Label_0 on).
using Row = Controls::Field<frmAlbumEntry>;
constexpr Row kFields[] = {
    {.caption = "Reference", .captionLeft = 585, .captionTop = 225, .left = 1575}, // lblID's
    {"Category", 705, 675, &frmAlbumEntry::txtCategory, "txtCategory", 35, 1500, 600, 2415,
     " Currently Displayed Album's Category "},
    {"Medium", 780, 1050, &frmAlbumEntry::txtMedium, "txtMedium", 35, 1500, 975, 2415,
     " Currently Displayed Album's Medium "},
    {"Title", 1050, 1425, &frmAlbumEntry::txtTitle, "txtTitle", 35, 1500, 1350, 3690,
     " Currently Displayed Album's Title "},
    {"Artist", 990, 1800, &frmAlbumEntry::txtArtist, "txtArtist", 38, 1500, 1725, 3690,
     " Currently Displayed Album's Artist "},
    {"Catalog No.", 525, 2175, &frmAlbumEntry::txtCatalog, "txtCatalog", 15, 1500, 2100, 2790,
     " Currently Displayed Album's Catalog No. "},
    {"Label", 975, 2550, &frmAlbumEntry::txtLabel, "txtLabel", 25, 1500, 2475, 2790,
     " Currently Displayed Album's Recording Label "},
    {"Purch. Date", 525, 2925, &frmAlbumEntry::txtPurchaseDate, "txtPurchaseDate", 35, 1500, 2850, 1590,
     " Currently Displayed Album's Purchase Date "},
    {"Rel.", 3420, 2925, &frmAlbumEntry::txtReleaseYear, "txtReleaseYear", 4, 3750, 2850, 540,
     " Currently Displayed Album's Year of Release "},
    {"Chart Position", 405, 3300, &frmAlbumEntry::txtChart, "txtChart", 3, 1500, 3225, 390,
     " Highest Chart Position for Currently Displayed Album "},
    // The chart boxes, of which the chart display shows the date or the week and year. The
    // date box takes and shows a whole date with its four-digit year; the display toggle
    // moves right to make room.
    {"Chart Date", 2190, 3300, &frmAlbumEntry::txtChartDate, "txtChartDate", 10, 3000, 3225, 1050,
     " Date of Highest Chart Position for Currently Displayed Album ", true, &frmAlbumEntry::lblChartDate,
     "lblChartDate"},
    {"Week", 2100, 3300, &frmAlbumEntry::txtChartWeek, "txtChartWeek", 2, 2625, 3225, 280,
     " Week of Highest Chart Position for Currently Displayed Album ", true, &frmAlbumEntry::lblChartWeek,
     "lblChartWeek"},
    {"Year", 3075, 3300, &frmAlbumEntry::txtChartYear, "txtChartYear", 2, 3560, 3225, 280,
     " Year of Highest Chart Position for Currently Displayed Album ", true, &frmAlbumEntry::lblChartYear,
     "lblChartYear"},
    {"Country", 825, 3675, &frmAlbumEntry::txtCountry, "txtCountry", 20, 1500, 3600, 2340,
     " Currently Displayed Album's Country of Release "},
    {"Location", 750, 4050, &frmAlbumEntry::txtLocation, "txtLocation", 35, 1500, 3975, 2340,
     " Currently Displayed Album's physical Location "},
    {"Condition", 4920, 2175, &frmAlbumEntry::txtCondition, "txtCondition", 12, 5700, 2100, 1590,
     " Currently Displayed Album's Condition "},
    {"Rating", 5100, 2550, &frmAlbumEntry::txtRating, "txtRating", 12, 5700, 2475, 1590,
     " Currently Displayed Album's Rating "},
    // The money boxes hold every amount the program stores (an adjusted cost has more
    // figures than a typed one), so that an amount is shown, and kept, whole.
    {"Purchase Price", 5100, 2925, &frmAlbumEntry::txtPurchasePrice, "txtPurchasePrice", FieldRules::kMoneyLength, 6300,
     2850, 990, " Currently Displayed Album's Purchase Price ", true},
    {"Replacement Cost", 4875, 3300, &frmAlbumEntry::txtReplacementCost, "txtReplacementCost", FieldRules::kMoneyLength,
     6300, 3225, 990, " Currently Displayed Album's Current Value ", true},
    {"Producer", 750, 4425, &frmAlbumEntry::txtProducer, "txtProducer", 22, 1500, 4350, 2340,
     " Currently Displayed Album's Producer "},
    {"Engineer", 750, 4800, &frmAlbumEntry::txtEngineer, "txtEngineer", 22, 1500, 4725, 2340,
     " Currently Displayed Album's Engineer "},
    {.caption = "Notes", .captionLeft = 4350, .captionTop = 3900, .left = 4875}, // lstNotes'
};

} // namespace

frmAlbumEntry::frmAlbumEntry() : RecordWindow(QString::fromLatin1(kName), {.name = QStringLiteral("Album")})
{
    setCaption(QStringLiteral(" Albums (Data Entry)"));
    setFixedClientSizeTwips(9090, 5205);
    Data1 = new DataControl(this);
    Data1->setRecordSource({.table = Table::Albums});
    buildControls();
    wireFields();

    declareControls({.add = cmdAdd,
                     .edit = cmdEdit,
                     .remove = cmdDelete,
                     .confirm = cmdConfirm,
                     .cancel = cmdCancel,
                     .close = cmdClose,
                     .moves = {cmdFirst, cmdPrevious, cmdNext, cmdLast},
                     .browse = {lstNotes},
                     .record = {cmdNotes, cmdTracks, cmdSample, cmdPhoto, cmdVideo, cmdMusicians},
                     .search = {cmdFind, cmdSoundex},
                     // The order of the Tab key; the chart boxes take their look from the chart
                     // position (frmAlbumEntryFields.cpp).
                     .fields = {cboCats, cboMedium, txtTitle, cboArtist, txtCatalog, txtLabel, txtPurchaseDate,
                                txtReleaseYear, txtChart, txtCountry, txtLocation, txtCondition, txtRating,
                                txtPurchasePrice, txtReplacementCost, txtProducer, txtEngineer},
                     .beside = {txtChartDate, txtChartWeek, txtChartYear},
                     .mandatory = {{cboCats, QStringLiteral("Category")},
                                   {cboMedium, QStringLiteral("Medium")},
                                   {txtTitle, QStringLiteral("Title")},
                                   {cboArtist, QStringLiteral("Artist")}},
                     .enterSteps = enterSteps(),
                     .swaps = {{txtCategory, cboCats}, {txtMedium, cboMedium}, {txtArtist, cboArtist}},
                     .menuItem = "mnuAlbums"});
    // The album shown is its row; its artist's name and its notes hang on it, and an entry
    // chooses from the artists, categories and media.
    declareShown(
        {.table = Table::Albums,
         .reads = {Table::Artists, Table::AlbumNotes, Table::Categories, Table::Medium},
         .data = Data1,
         .notes = Shown::Notes{NoteStore::Owner::Album, lstNotes, cmdNotes, [this] { return txtTitle->text(); }}});
}

frmAlbumEntry::~frmAlbumEntry() = default;

QPushButton *frmAlbumEntry::addButton(const char *name, const char *caption, int left, int top, const char *tip,
                                      int width, int height)
{
    return Controls::button(this, name, QString::fromUtf8(caption), QString::fromUtf8(tip), left, top, width, height);
}

void frmAlbumEntry::buildControls()
{
    // The reference label, in the highlight colour.
    lblID = new QLabel(this);
    lblID->setObjectName(QStringLiteral("lblID"));
    lblID->setToolTip(QStringLiteral(" Currently Displayed Album's ID "));
    QPalette idPalette = lblID->palette();
    idPalette.setColor(QPalette::WindowText, palette().color(QPalette::Highlight));
    lblID->setPalette(idPalette);
    place(lblID, 1575, 225, 900, 195);
    Controls::captionedFields(this, kFields, {}, Label);
    for (const Row &row : kFields)
        if (row.box)
            designBackground(this->*row.box);
    lstNotes = new ListBox(this);
    lstNotes->setObjectName(QStringLiteral("lstNotes"));
    lstNotes->setToolTip(QStringLiteral(" Notes associated with  Currently Displayed Album "));
    designBackground(lstNotes);
    place(lstNotes, 4875, 3825, 2415, 1230);

    auto combo = [this](const char *name, int top, int width) {
        auto *c = new TypeAheadCombo(this);
        c->setObjectName(QString::fromLatin1(name));
        place(c, 1500, top, width, 315);
        c->hide();
        return c;
    };
    cboCats = combo("cboCats", 600, 2655);
    cboMedium = combo("cboMedium", 975, 2655);
    cboArtist = combo("cboArtist", 1725, 4005);

    cmdAdd = addButton("cmdAdd", "&Add", 7500, 150, " Use to Add a New Album ");
    cmdDelete = addButton("cmdDelete", "&Delete", 7500, 1050, " Use to Delete the Currently Displayed Album ");
    cmdConfirm = addButton("cmdConfirm", "&Save", 7500, 1500, " Use to Confirm Current Update ");
    cmdCancel = addButton("cmdCancel", "Cance&l", 7500, 1950, "Use to Cancel Current Update ");
    cmdFind = addButton("cmdFind", "&Find...", 7500, 2550, " Use to Find a particular Album ");
    cmdSoundex = addButton("cmdSoundex", "Li&ke...", 7500, 3000, " Use to start a \"Sounds Like\" Search ");
    cmdNotes = addButton("cmdNotes", "&Notes...", 7500, 3600, " Use for Album Notes Data Entry and Viewing ");
    cmdTracks = addButton("cmdTracks", "&Tracks...", 7500, 4050, " Use to Display Tracks Data Entry Screen ");
    cmdSample = addButton("cmdSample", "Sam&ple...", 5850, 150, " Sound (.wav) File for this Album ");
    cmdClose = addButton("cmdClose", "&Close", 7500, 4725, " Use to Close this Screen ");
    const Controls::RecordMoves moves = Controls::recordMoveButtons(this, 3600, 150, 375);
    cmdFirst = moves.first;
    cmdPrevious = moves.previous;
    cmdNext = moves.next;
    cmdLast = moves.last;
    cmdVideo = addButton("cmdVideo", "&Video...", 5850, 1050, " Video (.avi) File for this Album ");
    cmdMusicians = addButton("cmdMusicians", "&Musicians...", 5850, 1500, " Musician list for this Album ");
    cmdEdit = addButton("cmdEdit", "&Edit", 7500, 600, " Use to Edit the Currently Displayed Album ");
    cmdPhoto = addButton("cmdPhoto", "&Photos...", 5850, 600, " Image (.bmp) File for this Album ");
    cmdWeek = addButton("cmdWeek", "\u262F", 4080, 3225, nullptr, 315, 315); // the yin-yang sign
    // The whole chart date shows in the program's font; the toggle keeps beside the box.
    FitTextBox(txtChartDate, QStringLiteral("28/12/2000"));
    cmdWeek->move(qMax(cmdWeek->x(), txtChartDate->geometry().right() + 3), cmdWeek->y());
    cmdConfirm->setEnabled(false);
    cmdCancel->setEnabled(false);
    setCancelButton(cmdClose);

    // The tab order of the window (not the Enter chain). The notes list, a browse control,
    // comes with the browse buttons: among the fields, which hand the focus on to Add
    // while browsing, Tab could never come to it.
    Controls::tabChain(
        {cmdAdd,          cmdDelete,      cmdConfirm,   cmdCancel,    cmdFind,          cmdSoundex,
         cmdNotes,        cmdTracks,      cmdSample,    cmdClose,     cmdFirst,         cmdPrevious,
         cmdNext,         cmdLast,        lstNotes,     txtCategory,  cboCats,          txtMedium,
         cboMedium,       txtTitle,       txtArtist,    cboArtist,    txtCatalog,       txtLabel,
         txtPurchaseDate, txtReleaseYear, txtChart,     txtChartDate, txtChartWeek,     txtChartYear,
         txtCountry,      txtLocation,    txtCondition, txtRating,    txtPurchasePrice, txtReplacementCost,
         cmdVideo,        cmdMusicians,   txtProducer,  txtEngineer,  cmdEdit,          cmdPhoto,
         cmdWeek});

    Data1->bind(lblID, QStringLiteral("ID"), DataControl::Kind::Number);
    const QList<QPair<QLineEdit *, QString>> text{
        {txtCategory, "Category"},     {txtMedium, "Medium"},       {txtTitle, "Title"},
        {txtCatalog, "CatalogNumber"}, {txtLabel, "Label"},         {txtCountry, "CountryReleased"},
        {txtLocation, "Location"},     {txtCondition, "Condition"}, {txtRating, "Rating"},
        {txtProducer, "Producer"},     {txtEngineer, "Engineer"},   {txtChartYear, "ChartYear"}};
    for (const auto &[control, field] : text)
        Data1->bind(control, field);
    Data1->bind(txtPurchaseDate, QStringLiteral("PurchaseDate"), DataControl::Kind::Date);
    Data1->bind(txtChartDate, QStringLiteral("ChartDate"), DataControl::Kind::Date);
    for (const auto &[control, field] : QList<QPair<QLineEdit *, QString>>{{txtReleaseYear, "YearReleased"},
                                                                           {txtChart, "Chart"},
                                                                           {txtChartWeek, "ChartWeek"},
                                                                           {txtPurchasePrice, "PurchasePrice"},
                                                                           {txtReplacementCost, "ReplacementCost"}})
        Data1->bind(control, field, DataControl::Kind::Number);

    connect(cmdFind, &QPushButton::clicked, this, &frmAlbumEntry::FindRecord);
    connect(cmdSoundex, &QPushButton::clicked, this, &frmAlbumEntry::Soundex);
    connect(cmdTracks, &QPushButton::clicked, this, &frmAlbumEntry::cmdTracks_Click);
    connect(cmdSample, &QPushButton::clicked, this, [this] { openMedia(QStringLiteral("AlbumsSound")); });
    connect(cmdPhoto, &QPushButton::clicked, this, [this] { openMedia(QStringLiteral("AlbumsPhoto")); });
    connect(cmdVideo, &QPushButton::clicked, this, [this] { openMedia(QStringLiteral("AlbumsVideo")); });
    connect(cmdMusicians, &QPushButton::clicked, this, &frmAlbumEntry::cmdMusicians_Click);
    connect(cmdWeek, &QPushButton::clicked, this, &frmAlbumEntry::cmdWeek_Click);
}

// ---- life cycle ----------------------------------------------------------------------

void frmAlbumEntry::Form_Load()
{
    CenterForm(this);
    setChartDisplay(App().EntryShowsChartWeek);
    (void)openRecords(); // told there when the catalogue cannot be read
    Show();
}

void frmAlbumEntry::Form_Activate()
{
    RecordWindow::Form_Activate();
    // A display chosen with the toggle lasts until the window comes to the front again.
    setChartDisplay(App().EntryShowsChartWeek);
}

bool frmAlbumEntry::showsChartWeek() const { return txtChartDate->isHidden(); }

void frmAlbumEntry::setChartDisplay(bool week) { m_chart->show(week, isEntering()); }

void frmAlbumEntry::cmdWeek_Click() { setChartDisplay(!showsChartWeek()); }

// ---- the album shown -----------------------------------------------------------------

Outcome frmAlbumEntry::readRelated() { return showArtistName(); }

Outcome frmAlbumEntry::showArtistName()
{
    // The artist's current name, through the album's link; an album whose artist is gone
    // shows its own copy of the name. A name that cannot be read now is no answer: the box
    // keeps what it showed, and the window says it cannot read.
    const Recordset &rs = Data1->recordset();
    const Lookup<AlbumStore::Heading> heading =
        AlbumStore(App().CatalogDatabase).heading(rs.value(Column::Albums::ID).toLongLong());
    if (!heading)
        return heading.error();
    txtArtist->setText(*heading ? (*heading)->artist.toString() : rs.text(Column::Albums::Artist));
    txtArtist->home(false); // a long name shows from its first character
    return {};
}

void frmAlbumEntry::stateApplied()
{
    if (isEntering())
        return;
    // Browsing, the chart boxes are open and in the browsing look, however an entry left them.
    for (QLineEdit *e : chartSubFields()) {
        EntryFields::setEntryLook(e, false);
        e->setEnabled(true);
    }
    // No album, or the one shown deleted elsewhere: nothing of it stays on show.
    if (showsNoRecord())
        txtArtist->clear();
}

void frmAlbumEntry::refreshRelated(const CatalogChanges &changes)
{
    if (changes.touches(Table::Artists, Data1->recordset().value(Column::Albums::ArtistID).toLongLong())
        && !showArtistName())
        readAgain(RecordFollower::Telling::OnChange);
}

QVariant frmAlbumEntry::shownAfterEntry(bool added, bool saved, const QVariant &stored, const QVariant &before) const
{
    if (added && !saved)
        return {}; // the first album
    return RecordWindow::shownAfterEntry(added, saved, stored, before);
}

QWidget *frmAlbumEntry::focusAfterEntry(bool saved, bool added)
{
    // A new album is saved to have its tracks entered next.
    if (saved && added && cmdTracks->isEnabled())
        return cmdTracks;
    return RecordWindow::focusAfterEntry(saved, added);
}

// ---- record commands -----------------------------------------------------------------

bool frmAlbumEntry::deleteShown()
{
    // An album another program has deleted is not asked about, and one deleted while the
    // question was open is not deleted again as if it had been there: either is said to be
    // no longer recorded (one that cannot be read now, the window tells as it finds it).
    const auto stillShown = [this] {
        const RecordFollower::State now = shownNow();
        if (now == RecordFollower::State::Gone)
            sayDeleteFailed(DbError::make(DbError::RecordDeleted));
        return now == RecordFollower::State::Shown;
    };
    if (!stillShown())
        return false;
    const qint64 albumId = shownId().toLongLong();
    if (MsgBox(AlbumRules::deleteQuestion(txtTitle->text(), txtArtist->text()),
               Vb::Question | Vb::YesNo | Vb::DefaultButton2)
            != Vb::Yes
        || !stillShown())
        return false;
    // The album with everything on it, all or nothing.
    const Outcome deleted = DeleteAlbumCascade(App().CatalogDatabase, albumId);
    if (!deleted)
        sayDeleteFailed(deleted.error());
    return deleted.ok();
}

void frmAlbumEntry::FindRecord() { OpenSharedWindow(QStringLiteral("frmFind"), Table::Albums, true); }

void frmAlbumEntry::Soundex()
{
    // A cancelled or closed search leaves the window where it was.
    if (const auto albumId = ChooseBySoundex(Table::Albums))
        showRecord(*albumId);
}

void frmAlbumEntry::cmdTracks_Click()
{
    if (!AlbumsRecordedFor(QStringLiteral("Tracks Data Entry screen")))
        return;
    // The track window always loads afresh, for the album shown here.
    if (Form *open = Forms::runtime().find(QStringLiteral("frmTracksEntry")))
        open->Unload();
    if (OpenSharedWindow(QStringLiteral("frmTracksEntry"), QStringLiteral("DEAlbums"), false))
        if (frmMain *m = frmMain::instance())
            if (QAction *item = m->menuItem(QStringLiteral("mnuTracks")))
                item->setEnabled(false);
}

void frmAlbumEntry::openMedia(const QString &tag) { ShowLoadingWithTag(QStringLiteral("frmMultimedia"), tag); }

void frmAlbumEntry::cmdMusicians_Click()
{
    if (Form *musicians = Forms::runtime().get(QStringLiteral("frmAlbumMusicians")))
        musicians->Show();
}
