#include "frmTracksEntry.h"

#include "frmLyrics.h"
#include "frmTrackMusicians.h"
#include "platform/fields/EntryFields.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/CaptionFit.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Forms.h"
#include "platform/forms/WindowPlacement.h"
#include "platform/grid/FlexGrid.h"
#include "shell/AppState.h"
#include "shell/SharedWindows.h"
#include "stores/Tables.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

frmTracksEntry::frmTracksEntry()
    // A track being typed as the window closes is dropped without a word: nothing of it
    // has been written.
    : RecordWindow(QString::fromLatin1(kName),
                   {.name = QStringLiteral("Track"), .owner = QStringLiteral("Album"), .saysDroppedOnClose = false})
{
    setCaption(QStringLiteral(" Tracks (Data Entry)"));
    setFixedClientSizeTwips(9210 - kBorderWidthTwips, 6195 - kBorderHeightTwips);
    setHelpContextID(30);
    Data1 = new DataControl(this, QStringLiteral("Data1"));
    Data1->setRecordSource(Table::Albums);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(250);
    buildControls();
    buildButtons();
    setTabs();
    wireFields();

    // Find and Like reach another album whatever is shown; Delete and the track's own
    // buttons follow the track in the form (deletable, stateApplied). A track is saved with its artist and title; the
    // title comes first of the typed fields (the artist is filled in from the album as the focus reaches it), and the
    // chart position goes on to the chart boxes shown.
    declareControls({.add = cmdAdd,
                     .remove = cmdDelete,
                     .confirm = cmdConfirm,
                     .cancel = cmdCancel,
                     .close = cmdClose,
                     .browse = {cmdFind, cmdSoundex},
                     .fields = {cboArtist, txtTrack, txtRecordedAs, txtPosition, txtSide, txtMins, txtSecs, txtMusic,
                                txtLyrics, txtChart},
                     .beside = {txtChartDate, txtChartWeek, txtChartYear},
                     .mandatory = {{txtTrack, QStringLiteral("Track")}},
                     .enterSteps = {{txtChart, [this] { return afterChartPosition(); }}},
                     .swaps = {{txtTrackArtist, cboArtist}},
                     .menuItem = "mnuTracks"});
    // The album shown is Data1's row; its tracks are listed beside it, and its heading and
    // the list of artists name artists.
    declareShown({.table = Table::Albums,
                  .reads = {Table::Tracks, Table::Artists},
                  .data = Data1,
                  .reread = [this](const QVariant &id) { return rereadAlbum(id); },
                  // Opened by Form_Load itself: the path not yet moved onto the record window.
                  .opensOnLoad = false});
    connect(Timer1, &QTimer::timeout, this, &frmTracksEntry::Timer1_Timer);
    connect(Grid1, &FlexGrid::Click, this, &frmTracksEntry::Grid1_Click);
}

frmTracksEntry::~frmTracksEntry() = default;

// ---- layout --------------------------------------------------------------------------

namespace {

// The captions and the text boxes, in the order they are made (the captions are Label_0 on);
// each caption as wide as its text.
using Row = Controls::Field<frmTracksEntry>;
constexpr Row kFields[] = {
    {.caption = "Album", .captionTop = 225, .left = 1650},          // lblAlbum's
    {.caption = "Artist (Album)", .captionTop = 600, .left = 1650}, // lblArtist's
    {"Artist (Track)", 0, 1050, &frmTracksEntry::txtTrackArtist, "txtTrackArtist", 38, 1650, 975, 3690,
     " Artist for Currently Displayed Track "},
    {"Track", 0, 1425, &frmTracksEntry::txtTrack, "txtTrack", 38, 1650, 1350, 3690, " Currently Displayed Track "},
    {"Recorded As", 0, 1800, &frmTracksEntry::txtRecordedAs, "txtRecordedAs", 38, 1650, 1725, 3690,
     " Track Recorded under this Pseudonym "},
    {"Position", 0, 2175, &frmTracksEntry::txtPosition, "txtPosition", 3, 1650, 2100, 540, " Track Position on Album ",
     true},
    {"Music By", 0, 2550, &frmTracksEntry::txtMusic, "txtMusic", 22, 1650, 2475, 2265,
     " Composer for Currently Displayed Track "},
    {"Side", 0, 2175, &frmTracksEntry::txtSide, "txtSide", 2, 2925, 2100, 540, " Side of Album for Track ", true},
    {"Mins.", 0, 2175, &frmTracksEntry::txtMins, "txtMins", 3, 4275, 2100, 540, " Track Number of Minutes ", true},
    {"Secs.", 0, 2175, &frmTracksEntry::txtSecs, "txtSecs", 2, 5550, 2100, 540, " Track Number of Seconds ", true},
    {"Lyrics By", 0, 2550, &frmTracksEntry::txtLyrics, "txtLyrics", 22, 5025, 2475, 2265,
     " Lyricist for Currently Displayed Track "},
    {"Chart Position", 0, 2925, &frmTracksEntry::txtChart, "txtChart", 3, 1650, 2850, 390,
     " Highest Chart Position for Currently Displayed Track "},
    // The chart date, or its week and year, as the chart display shows; the date box holds
    // a whole date with its four-digit year (the toggle moves right to make room).
    {"Chart Date", 0, 2925, &frmTracksEntry::txtChartDate, "txtChartDate", 10, 3075, 2850, 1050,
     " Date of Highest Chart Position for Currently Displayed Track ", false, &frmTracksEntry::lblChartDate,
     "lblChartDate"},
    {"Week", 0, 2925, &frmTracksEntry::txtChartWeek, "txtChartWeek", 2, 2775, 2850, 280, nullptr, true,
     &frmTracksEntry::lblChartWeek, "lblChartWeek"},
    {"Year", 0, 2925, &frmTracksEntry::txtChartYear, "txtChartYear", 2, 3620, 2850, 280, nullptr, true,
     &frmTracksEntry::lblChartYear, "lblChartYear"},
};

} // namespace

void frmTracksEntry::buildControls()
{
    lblAlbum = Controls::valueLabel(this, "lblAlbum", " Currently Displayed Album ", 1650, 225, 4125);
    lblArtist = Controls::valueLabel(this, "lblArtist", " Artist for Currently Displayed Album ", 1650, 600, 4125);
    // Titles and names are shown as typed, never read as markup.
    lblAlbum->setTextFormat(Qt::PlainText);
    lblArtist->setTextFormat(Qt::PlainText);
    Controls::captionedFields(this, kFields, {}, Label);
    cboArtist = new TypeAheadCombo(this);
    cboArtist->setObjectName(QStringLiteral("cboArtist"));
    place(cboArtist, 1650, 975, 4005, 315);
    cboArtist->hide();

    lblTracks = new QLabel(QStringLiteral("Tracks"), this);
    lblTracks->setObjectName(QStringLiteral("lblTracks"));
    place(lblTracks, 6675 - 600, 3000, 1215, 255);
    lblTracks->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Grid1 = new FlexGrid(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    place(Grid1, 375, 3285, 6915, 2280);
    lblTrackID = new QLabel(this);
    lblTrackID->setObjectName(QStringLiteral("lblTrackID"));
    place(lblTrackID, 5175, 525, 480, 255);
    lblTrackID->hide();
}

void frmTracksEntry::buildButtons()
{
    cmdWeek = Controls::button(this, "cmdWeek", "\u262F", nullptr, 4155, 2850, 315, 315); // the yin-yang sign
    // The whole chart date shows in the program's font; the toggle keeps beside the box.
    FitTextBox(txtChartDate, QStringLiteral("28/12/2000"));
    cmdWeek->move(qMax(cmdWeek->x(), txtChartDate->geometry().right() + 3), cmdWeek->y());
    cmdSample = Controls::button(this, "cmdSample", "Sam&ple...", " Sound (.wav) File for this Track ", 5850, 150);
    cmdVideo = Controls::button(this, "cmdVideo", "&Video...", " Video (.avi) File for this Track", 5850, 600);
    cmdLyrics = Controls::button(this, "cmdLyrics", "L&yrics...", " Lyrics for this Track ", 5850, 1050);
    cmdMusicians = Controls::button(this, "cmdMusicians", "&Musicians...", " Musician list for this Track ", 5850,
                                    1500);
    cmdAdd = Controls::button(this, "cmdAdd", "&Add", " Use to Add a New Track ", 7500, 150);
    cmdDelete = Controls::button(this, "cmdDelete", "&Delete", " Use to Delete Currently Dsiplayed Track ", 7500, 600);
    cmdConfirm = Controls::button(this, "cmdConfirm", "&Save", " Use to Confirm Current Update ", 7500, 1050);
    cmdCancel = Controls::button(this, "cmdCancel", "Cance&l", " Use to Cancel Current Update ", 7500, 1500);
    cmdFind = Controls::button(this, "cmdFind", "&Find...", " Use to Find a particular Album by Name or with Track ",
                               7500, 2100);
    cmdSoundex = Controls::button(this, "cmdSoundex", "&Like...", " Use to start a \"Sounds Like\" Search ", 7500,
                                  2550);
    cmdClose = Controls::button(this, "cmdClose", "&Close", " Use to Close this Screen ", 7500, 5250);
    setCancelButton(cmdClose);

    Frame1 = new QGroupBox(QStringLiteral(" Find "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    place(Frame1, 7500, 3150, 1440, 990);
    optAlbum = new QRadioButton(QStringLiteral("Album"), Frame1);
    optAlbum->setObjectName(QStringLiteral("optAlbum"));
    optAlbum->setToolTip(QStringLiteral(" Use to Set 'Find' or 'Search' by Album "));
    place(optAlbum, 225, 300, 990, 240);
    optTrack = new QRadioButton(QStringLiteral("Track"), Frame1);
    optTrack->setObjectName(QStringLiteral("optTrack"));
    optTrack->setToolTip(QStringLiteral(" Use to Set 'Find' or 'Search' by Track "));
    place(optTrack, 225, 600, 1065, 240);
    optAlbum->setChecked(true);

    connect(cmdFind, &QPushButton::clicked, this, &frmTracksEntry::FindRecord);
    connect(cmdSoundex, &QPushButton::clicked, this, &frmTracksEntry::Soundex);
    connect(cmdLyrics, &QPushButton::clicked, this, [this] { openTrackWindow(QString::fromLatin1(frmLyrics::kName)); });
    connect(cmdMusicians, &QPushButton::clicked, this,
            [this] { openTrackWindow(QString::fromLatin1(frmTrackMusicians::kName)); });
    connect(cmdSample, &QPushButton::clicked, this, [this] { openMedia(QStringLiteral("TracksSound")); });
    connect(cmdVideo, &QPushButton::clicked, this, [this] { openMedia(QStringLiteral("TracksVideo")); });
    connect(cmdWeek, &QPushButton::clicked, this, &frmTracksEntry::cmdWeek_Click);
}

void frmTracksEntry::setTabs()
{
    Controls::tabChain({cmdAdd,        cmdDelete,   cmdConfirm,   cmdCancel,      cmdFind,      cmdSoundex,
                        optAlbum,      optTrack,    cmdClose,     txtTrackArtist, cboArtist,    txtTrack,
                        txtRecordedAs, txtPosition, txtSide,      txtMins,        txtSecs,      txtMusic,
                        txtLyrics,     txtChart,    txtChartDate, txtChartWeek,   txtChartYear, cmdSample,
                        cmdVideo,      cmdLyrics,   cmdMusicians, Grid1,          cmdWeek});
}

// ---- life cycle ----------------------------------------------------------------------

void frmTracksEntry::Form_Load()
{
    CenterForm(this);
    m_tag = App().CallerTag;
    App().CallerTag.clear();
    for (QLineEdit *e : QList<QLineEdit *>{txtTrackArtist} + trackFields() + chartFields())
        EntryFields::setEntryLook(e, false);
    setChartDisplay(App().EntryShowsChartWeek);
    // The first album, its heading and its tracks.
    (void)openRecords(); // told there when the catalogue cannot be read
    if (m_tag == QLatin1String("DEAlbums"))
        Timer1->start();
    Show();
    cmdAdd->setFocus(Qt::OtherFocusReason);
}

void frmTracksEntry::Form_Activate()
{
    RecordWindow::Form_Activate();
    setChartDisplay(App().EntryShowsChartWeek);
}

void frmTracksEntry::Timer1_Timer()
{
    // Opened from the album window: move to the album it shows, once, as that window
    // tells it; a window closing meanwhile moves nowhere.
    Timer1->stop();
    if (!isLoaded())
        return;
    if (const Form *albums = Forms::runtime().find(QStringLiteral("frmAlbumEntry")))
        if (const QVariant albumId = albums->shownIdOf(Table::Albums); albumId.isValid())
            showRecord(albumId.toLongLong());
}

// ---- chart display and the doors to other windows -------------------------------------

bool frmTracksEntry::showsChartWeek() const { return txtChartDate->isHidden(); }

void frmTracksEntry::setChartDisplay(bool week) { m_chart->show(week, isAdding()); }

void frmTracksEntry::cmdWeek_Click() { setChartDisplay(!showsChartWeek()); }

void frmTracksEntry::openTrackWindow(const QString &name)
{
    // One instance each; showing it again only brings it to the front, still for the
    // track it was opened for.
    if (Form *f = Forms::runtime().get(name))
        f->Show();
}

void frmTracksEntry::openMedia(const QString &tag) { ShowLoadingWithTag(QStringLiteral("frmMultimedia"), tag); }
