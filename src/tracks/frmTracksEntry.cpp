#include "frmTracksEntry.h"

#include "TrackRecords.h"
#include "frmLyrics.h"
#include "frmTrackMusicians.h"
#include "media/MediaRequest.h"
#include "platform/db/ChangeNotices.h"
#include "platform/fields/ControlEvents.h"
#include "platform/fields/EntryFields.h"
#include "platform/fields/MandatoryFields.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/Asked.h"
#include "platform/forms/Busy.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/Twips.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/PlaceKeeper.h"
#include "records/ArtistChoice.h"
#include "records/CommandButtons.h"
#include "shell/AppState.h"
#include "shell/SharedRoutines.h"
#include "stores/CascadeDeletes.h"
#include "stores/Tables.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <utility>

namespace {

using Row = RecordFields::Field<frmTracksEntry>;
using W = frmTracksEntry;
using RecordFields::Chart;
using RecordFields::Kind;
namespace Col = Column::Tracks;

// The form's lines, from the album's heading down; the tracks' grid stands under the last.
constexpr RecordFields::Layout kLayout{.column = {225, 375}, .captionDrop = 75};

// The album shown at the top; then, in the order Tab takes them, the search's commands and
// options, the new track's fields, the track's own buttons, the grid and the chart toggle.
// A track is saved with its artist and its title: the artist is filled in from the album as
// the focus reaches the title, so a blank artist holds no field back. The chart position
// goes on to the chart boxes shown (the captions keep their Label numbers of old).
constexpr Row kFields[] = {
    Row::value<&W::lblAlbum>({"Album", 0}, {1650, 4125}, nullptr, Kind::Text, " Currently Displayed Album "),
    Row::value<&W::lblArtist>({"Artist (Album)", 0}, {1650, 4125}, nullptr, Kind::Text,
                              " Artist for Currently Displayed Album "),
    Row::tabPlace<&frmTracksEntry::cmdFind>(),
    Row::tabPlace<&frmTracksEntry::cmdSoundex>(),
    Row::tabPlace<&frmTracksEntry::optAlbum>(),
    Row::tabPlace<&frmTracksEntry::optTrack>(),
    Row::tabPlace<&frmTracksEntry::cmdClose>(),
    Row::list<&W::txtTrackArtist, &W::cboArtist>({"Artist (Track)", 0}, {1650, 3690}, &Col::Artist,
                                                 " Artist for Currently Displayed Track ", 4005,
                                                 EntryLists::Choices::Artists)
        .named("Artist")
        .neededAtSaveOnly(),
    Row::entry<&W::txtTrack>({"Track", 0}, {1650, 3690}, &Col::Title, " Currently Displayed Track "),
    Row::entry<&W::txtRecordedAs>({"Recorded As", 0}, {1650, 3690}, &Col::RecordedAs,
                                  " Track Recorded under this Pseudonym "),
    Row::entry<&W::txtPosition>({"Position", 0}, {1650, 540}, &Col::Position, " Track Position on Album ")
        .rightAligned(),
    Row::entry<&W::txtSide>({"Side", 0}, {2925, 540}, &Col::Side, " Side of Album for Track ")
        .sameLine()
        .rightAligned()
        .captionIndexed(7),
    Row::entry<&W::txtMins>({"Mins.", 0}, {4275, 540}, &Col::Minutes, " Track Number of Minutes ")
        .sameLine()
        .named("Minutes")
        .rightAligned()
        .captionIndexed(8),
    Row::entry<&W::txtSecs>({"Secs.", 0}, {5550, 540}, &Col::Seconds, " Track Number of Seconds ")
        .sameLine()
        .named("Seconds")
        .rightAligned()
        .captionIndexed(9),
    Row::entry<&W::txtMusic>({"Music By", 0}, {1650, 2265}, &Col::MusicBy, " Composer for Currently Displayed Track ")
        .captionIndexed(6),
    Row::entry<&W::txtLyrics>({"Lyrics By", 0}, {5025, 2265}, &Col::LyricsBy,
                              " Lyricist for Currently Displayed Track ")
        .sameLine()
        .captionIndexed(10),
    Row::entry<&W::txtChart>({"Chart Position", 0}, {1650, 390}, &Col::Chart,
                             " Highest Chart Position for Currently Displayed Track ")
        .chart(Chart::Position),
    // The chart date, or its week and year, as the chart display shows; the date box holds
    // a whole date with its four-digit year (the toggle moves right to make room).
    Row::entry<&W::txtChartDate>({"Chart Date", 0}, {3075, 1050}, &Col::ChartDate,
                                 " Date of Highest Chart Position for Currently Displayed Track ")
        .chart(Chart::Date)
        .captionKept<&W::lblChartDate>(),
    Row::entry<&W::txtChartWeek>({"Week", 0}, {2775, 280}, &Col::ChartWeek, nullptr)
        .chart(Chart::Week)
        .rightAligned()
        .captionKept<&W::lblChartWeek>(),
    Row::entry<&W::txtChartYear>({"Year", 0}, {3620, 280}, &Col::ChartYear, nullptr)
        .chart(Chart::Year)
        .rightAligned()
        .captionKept<&W::lblChartYear>(),
    Row::tabPlace<&frmTracksEntry::cmdSample>(),
    Row::tabPlace<&frmTracksEntry::cmdVideo>(),
    Row::tabPlace<&frmTracksEntry::cmdLyrics>(),
    Row::tabPlace<&frmTracksEntry::cmdMusicians>(),
    Row::tabPlace<&frmTracksEntry::Grid1>(),
    Row::tabPlace<&frmTracksEntry::cmdWeek>().chart(Chart::Toggle),
};

void inform(const QString &text) { MsgBox(text, Vb::Information | Vb::OKOnly); }

} // namespace

frmTracksEntry::frmTracksEntry()
    // A track being typed as the window closes is dropped without a word: nothing of it
    // has been written.
    : RecordWindow(QString::fromLatin1(kName),
                   {.name = QStringLiteral("Track"), .owner = QStringLiteral("Album"), .saysDroppedOnClose = false})
{
    setCaption(QStringLiteral(" Tracks (Data Entry)"));
    setHelpContextID(30);
    Data1 = new DataControl(this, QStringLiteral("Data1"));
    Controls::make<&frmTracksEntry::Timer1>(this, {});
    Timer1->setInterval(250);
    makeButtons();
    // The album shown is Data1's row, the album its title and artist say; its tracks are
    // listed beside it (and the track in the form shown as stored now), and its heading
    // names its artist. A track being typed stays as typed, beside the album as stored now
    // and its tracks, and goes to the catalogue open now; an album deleted meanwhile shows
    // as none, and Save says so.
    declareShown(
        {.table = Table::Albums, .data = Data1, .rows = {.table = Table::Albums}, .identity = AlbumStore::identity()});
    // Find and Like reach another album whatever is shown; Delete and the track's own
    // buttons follow the track in the form (deletable, stateApplied). The album stays shown
    // after any entry, the track added listed in its grid.
    declareFields(this, kFields,
                  {.find = {.button = cmdFind, .whateverShown = true},
                   .like = {.button = cmdSoundex, .whateverShown = true},
                   .offered = Entry | ByAlbum,
                   .menuItem = MenuItem::Tracks,
                   .entry = {.shownAfter = {.added = Back::Began}, .addsToShown = true}},
                  kLayout, Label);
    placeUnderFields();
    // Delete deletes the track in the form, without a question; its album stays on show.
    // The track goes while it is still on the album shown under the title the form shows;
    // the form is emptied then, and the album's tracks come as the notice of the delete
    // brings them.
    declareDelete(this, Deletion<frmTracksEntry>{.asked = &frmTracksEntry::trackAsked,
                                                 .remove = &frmTracksEntry::removeTrack,
                                                 .answered = &frmTracksEntry::trackDeleteAnswered,
                                                 .when = &frmTracksEntry::showsTrack,
                                                 .removesShown = false});
    makeChartBoxes();
    // Titles and names are shown as typed, never read as markup.
    lblAlbum->setTextFormat(Qt::PlainText);
    lblArtist->setTextFormat(Qt::PlainText);
    // Adding, the title fills in the album's artist when none is chosen.
    ControlEvents::of(txtTrack)->GotFocus += [this] {
        if (isAdding() && Mandatory::isBlank(cboArtist))
            cboArtist->selectMatching(TrimBlanks(lblArtist->text()));
    };
    // The seconds stop at 59, as the field is left and at Save, once a number field's own
    // rule has trimmed them.
    const auto seconds = [this] { return secondsAccepted(); };
    ControlEvents::of(txtSecs)->LostFocus += seconds;
    EntryFields::addSaveRule(txtSecs, seconds);
    connect(Timer1, &QTimer::timeout, this, &frmTracksEntry::Timer1_Timer);
    connect(Grid1, &FlexGrid::Click, this, &frmTracksEntry::Grid1_Click);
}

frmTracksEntry::~frmTracksEntry() = default;

void frmTracksEntry::makeButtons()
{
    using W = frmTracksEntry;
    using B = CommandButtons::Button<W>;
    static constexpr B kButtons[] = {
        B::of<&W::cmdSample>("Sam&ple...", " Sound (.wav) File for this Track ", 5850, 150),
        B::of<&W::cmdVideo>("&Video...", " Video (.avi) File for this Track", 5850, 600),
        B::of<&W::cmdLyrics>("L&yrics...", " Lyrics for this Track ", 5850, 1050),
        B::of<&W::cmdMusicians>("&Musicians...", " Musician list for this Track ", 5850, 1500),
        B::of<&W::cmdAdd>("&Add", " Use to Add a New Track ", 7500, 150),
        B::of<&W::cmdDelete>("&Delete", " Use to Delete Currently Dsiplayed Track ", 7500, 600),
        B::of<&W::cmdConfirm>("&Save", " Use to Confirm Current Update ", 7500, 1050),
        B::of<&W::cmdCancel>("Cance&l", " Use to Cancel Current Update ", 7500, 1500),
        B::of<&W::cmdFind>("&Find...", " Use to Find a particular Album by Name or with Track ", 7500, 2100),
        B::of<&W::cmdSoundex>("&Like...", " Use to start a \"Sounds Like\" Search ", 7500, 2550),
        B::of<&W::cmdClose>("&Close", " Use to Close this Screen ", 7500, 0), // beside the grid (placeUnderFields)
    };
    CommandButtons::make(this, kButtons);
    Controls::make<&frmTracksEntry::cmdWeek>(this, {4155, 2850, 315, 315}, "\u262F"); // the yin-yang sign

    Controls::make<&frmTracksEntry::Frame1>(this, {7500, 3150, 1440, 990}, QStringLiteral(" Find "));
    Controls::make<&frmTracksEntry::optAlbum>(this, {225, 300, 990, 240, Frame1}, QStringLiteral("Album"));
    optAlbum->setToolTip(QStringLiteral(" Use to Set 'Find' or 'Search' by Album "));
    Controls::make<&frmTracksEntry::optTrack>(this, {225, 600, 1065, 240, Frame1}, QStringLiteral("Track"));
    optTrack->setToolTip(QStringLiteral(" Use to Set 'Find' or 'Search' by Track "));
    optAlbum->setChecked(true);

    Controls::make<&frmTracksEntry::lblTracks>(this, {}, QStringLiteral("Tracks"));
    lblTracks->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Controls::make<&frmTracksEntry::Grid1>(this, {}); // placed under the fields (placeUnderFields)
    Controls::make<&frmTracksEntry::lblTrackID>(this, {5175, 525, 480, 255});
    lblTrackID->hide();

    // One instance each; showing it again only brings it to the front, still for the
    // track it was opened for.
    connect(cmdLyrics, &QPushButton::clicked, this, [this] { Open(LyricsRequest{requestedRecord(trackInFormId())}); });
    connect(cmdMusicians, &QPushButton::clicked, this,
            [this] { Open(TrackMusiciansRequest{requestedRecord(trackInFormId())}); });
    const auto media = [this](MediaRequest::Kind kind) {
        Open(MediaRequest{kind, requestedRecord(m_trackInForm), txtTrack->text()});
    };
    connect(cmdSample, &QPushButton::clicked, this, [media] { media(MediaRequest::Kind::TracksSound); });
    connect(cmdVideo, &QPushButton::clicked, this, [media] { media(MediaRequest::Kind::TracksVideo); });
}

void frmTracksEntry::placeUnderFields()
{
    // The count and the grid of the album's tracks stand under the fields, Close beside the
    // grid's foot and the window's foot under them: a row added to the fields moves them.
    const int grid = fieldsEnd() + 60;
    place(lblTracks, 6075, grid - 285, 1215, 255);
    place(Grid1, 375, grid, 6915, 2280);
    cmdClose->move(cmdClose->x(), Twips::toPx(grid + 1965));
    setFixedClientSizeTwips(9210 - kBorderWidthTwips, grid + 2910 - kBorderHeightTwips);
}

void frmTracksEntry::makeChartBoxes()
{
    // One display at a time; the chart position opens and shuts them while adding (a stored
    // track is never edited), and Enter goes from it through the display shown to the field
    // after the chart row, or to Save.
    m_chart = std::make_unique<ChartGroup>(RecordFields::chartBoxes(placedFields(), cmdConfirm), dates(),
                                           [this] { return isAdding(); });
}

// ---- life cycle ----------------------------------------------------------------------

void frmTracksEntry::Form_Load()
{
    // Opened from the album window, it moves to the album that window shows, once loaded.
    if (m_openedFor)
        Timer1->start();
    setChartDisplay(App().EntryShowsChartWeek);
}

void frmTracksEntry::afterLoad()
{
    RecordWindow::afterLoad();
    // Opened from the album window, it is on that window's album before the user can act:
    // a key pressed as it appears must not add a track to the first album read.
    if (m_openedFor && isLoaded())
        showRecord(*m_openedFor);
}

void frmTracksEntry::Form_Activate()
{
    RecordWindow::Form_Activate();
    setChartDisplay(App().EntryShowsChartWeek);
}

void frmTracksEntry::serve(const TracksRequest &request)
{
    if (!isLoaded())
        m_openedFor = request.album;
}

void frmTracksEntry::Timer1_Timer()
{
    // Moves to the album it was opened for, once, unless the load already showed it; a
    // window closing meanwhile moves nowhere.
    Timer1->stop();
    if (!isLoaded())
        return;
    if (m_openedFor && (!shownId().isValid() || shownId().toLongLong() != *m_openedFor))
        showRecord(*m_openedFor);
}

bool frmTracksEntry::showsChartWeek() const { return m_chart->showsWeek(); }

void frmTracksEntry::setChartDisplay(bool week) { m_chart->showDisplay(week); }

// ---- the track form ------------------------------------------------------------------

bool frmTracksEntry::showsTrack() const
{
    // A track is shown while the form holds one of the album shown, outside an add.
    return !isEntering() && m_trackInForm.isValid() && shownState() == RecordState::Shown;
}

RecordCommands::State frmTracksEntry::recordState() const
{
    const bool album = shownState() == RecordState::Shown;
    State state{album && showsTrack(), isEntering(), album};
    offerAsButtons(state);
    // Find and Like look for another album, whatever became of the one shown.
    state.searching = !isEntering();
    return state;
}

void frmTracksEntry::stateApplied()
{
    // No album, or the one shown gone: nothing of it stays on show.
    if (showsNoRecord())
        showNoAlbum();
    // The track's own windows follow the track in the form.
    const bool track = showsTrack();
    for (QPushButton *b : {cmdSample, cmdVideo, cmdMusicians, cmdLyrics})
        b->setEnabled(track);
    // Browsing, the chart boxes stand open in the browse look, as an add may have shut them.
    if (!isEntering())
        m_chart->browse();
    // A track stored leaves the form empty for the next one, emptied only once its add has
    // ended: emptied while the add stood, the chart position would shut its boxes with the
    // focus in one, and the field the focus fell to would be checked against the form the
    // save had emptied, as though the add went on.
    if (!isEntering() && std::exchange(m_emptyOnceAdded, false))
        dropEntry();
}

void frmTracksEntry::emptyTrackForm()
{
    setTrackInForm({});
    clearTrackBoxes();
}

void frmTracksEntry::clearTrackBoxes()
{
    for (QLineEdit *e : typedBoxes())
        if (e != txtChartWeek && e != txtChartYear)
            e->clear();
}

void frmTracksEntry::keepTrackInForm(const QVariant &id)
{
    // The label shows it for whoever looks; the window itself keeps the ID.
    m_trackInForm = id;
    if (!id.isValid())
        m_trackTitle.clear();
    lblTrackID->setText(id.isValid() ? QString::number(id.toLongLong()) : QString());
}

void frmTracksEntry::setTrackInForm(const QVariant &id)
{
    keepTrackInForm(id);
    // Delete, the track's buttons and the main window's commands follow the track shown
    // while browsing; while adding the entry has set them.
    if (!isEntering())
        applyState();
}

// ---- adding a track ------------------------------------------------------------------

Result<bool> frmTracksEntry::startEntry(Mode mode)
{
    // A stored track is never edited, and nothing is begun in the catalogue before Save.
    if (mode != Mode::Adding)
        return false;
    // A new choice, from the artists recorded now; Save checks the name.
    const Result<bool> started = RecordWindow::startEntry(mode);
    if (!started.ok() || !*started)
        return started;
    // The track goes to the album as the heading shows it, read now: the row under the
    // window may be older than the heading, which followed another program's change made
    // during an earlier entry. An album gone meanwhile is found by Save.
    const Lookup<AlbumStore::Heading> heading = readHeading();
    if (!heading)
        return heading.error();
    if (*heading)
        showHeading(*heading);
    // The form starts empty (the artist text keeps its own, hidden under the list); the
    // chart boxes stay shut until a chart position is typed.
    setTrackInForm({});
    for (QLineEdit *e : typedBoxes())
        if (e != txtTrackArtist)
            e->clear();
    m_chart->enter(false);
    return true;
}

void frmTracksEntry::dropEntry()
{
    // Saved or not, an entry ends on an empty form.
    emptyTrackForm();
    txtChartWeek->clear();
    txtChartYear->clear();
}

bool frmTracksEntry::secondsAccepted()
{
    if (!TrackRecords::tooManySeconds(txtSecs->text()))
        return true;
    MsgBox(QStringLiteral("Seconds cannot be greater than 59\nPlease re-enter."), Vb::Exclamation | Vb::OKOnly);
    txtSecs->clear();
    txtSecs->setFocus(Qt::OtherFocusReason);
    return false;
}

Result<bool> frmTracksEntry::checkEntry()
{
    // The list completes typed names, but Delete and a paste can leave any text in it:
    // only a recorded artist is stored. The chart display shown gives the other one.
    const Result<QVariant> artist = RecordedArtistId(database(), cboArtist);
    if (!artist)
        return artist.error();
    return artist->isValid() && m_chart->settle();
}

Result<RecordWindow::Stored> frmTracksEntry::store(const ColumnValues &typed)
{
    // A track is only added to the album shown, still in the catalogue as it was shown (or
    // as this program changed it since), with the album's title as it is stored now; a
    // catalogue that cannot be read is a failed save, not a missing album. An album changed
    // by another program since it was shown is said so by the base.
    const Result<StoreRows::Saved> added = TrackStore(database()).add(shownAlbumId(), typed, shownAs());
    if (!added && added.error().number == DbError::RecordDeleted)
        return ownerGone();
    // The form empties for the next track once the add has ended (stateApplied); the grid
    // lists this one.
    m_emptyOnceAdded = added.ok() && added->id;
    return storedAs(added);
}

// ---- deleting a track and finding an album -------------------------------------------

std::optional<RecordWindow::AskedRecord> frmTracksEntry::trackAsked() const
{
    if (!showsTrack()) {
        inform(QStringLiteral("No Track selected."));
        return std::nullopt;
    }
    return AskedRecord{m_trackInForm.toLongLong(), {{Column::Tracks::Title, m_trackTitle}}};
}

void frmTracksEntry::trackDeleteAnswered(Answer answer)
{
    if (answer != Answer::Deleted)
        return;
    emptyTrackForm();
    ResetGrid();
}

RecordWindow::Removed frmTracksEntry::removeTrack(const AskedRecord &asked)
{
    // The track shown is the one whose ID the form holds, while it is still on the album
    // shown under the title the form shows: the delete looks for it there, in its own
    // transaction. Its musicians, its lyrics and the track go together, or nothing goes;
    // not knowing whether it is there is no "not located": nothing is deleted. A track
    // another program retitled, or put in its place, is not deleted, and the form shows it
    // as stored now.
    const Result<Removal> removal = DeleteTrackCascade(database(), asked.id, shownAlbumId(), asked.shown);
    if (removal.ok() && *removal == Removal::Gone) {
        inform(QStringLiteral("Track cannot be located.\nNo deletion made."));
        return Deleted::Declined;
    }
    return toldAs(removal);
}

Result<QList<FieldClash>> frmTracksEntry::showRefusedBeside()
{
    // The track typed stays as it is; the album it goes to shows as stored now, and Save
    // adds it there (gone meanwhile: none shown, and Save says so).
    const Lookup<AlbumStore::Heading> heading = readHeading();
    if (!heading)
        return heading.error();
    showHeading(*heading);
    return QList<FieldClash>();
}

void frmTracksEntry::FindRecord()
{
    if (isEntering())
        return;
    // The album chosen, or the one that holds the track chosen: the window moves to it and
    // keeps no track in the form, even when no album was chosen among a track's several.
    const auto found = Ask(
        FindRequest{optAlbum->isChecked() ? FindRequest::List::TrackAlbums : FindRequest::List::Tracks});
    if (!found)
        return;
    if (found->record)
        showRecord(*found->record);
    emptyTrackForm();
}

void frmTracksEntry::Soundex()
{
    if (isEntering())
        return;
    // The chosen album, or the album that holds the chosen track: never the track itself.
    const auto albumId = Ask(
        SoundexRequest{optAlbum->isChecked() ? SoundexRequest::Of::TrackAlbums : SoundexRequest::Of::Tracks});
    if (!albumId)
        return;
    showRecord(*albumId);
    emptyTrackForm();
}

// The album the track window shows, the grid of its tracks, and loading a clicked track;
// and all of them following what other windows (and other programs) write.

Lookup<AlbumStore::Heading> frmTracksEntry::readHeading() const
{
    if (!shownId().isValid())
        return std::optional<AlbumStore::Heading>();
    return AlbumStore(database()).heading(shownAlbumId());
}

void frmTracksEntry::showHeading(const std::optional<AlbumStore::Heading> &album)
{
    // Gone: nothing of the album stays (a track being typed stays, and Save says why it
    // is not added). The artist's current name, through the album's link; an album whose
    // artist is gone shows its own copy of the name rather than the previous album's
    // artist.
    if (!album) {
        if (shownId().isValid()) {
            showNoAlbum();
            if (!isEntering())
                applyState();
        }
        return;
    }
    lblArtist->setText(TrimBlanks(TrackRecords::shownText(album->artist)));
    lblAlbum->setText(TrimBlanks(album->title.toString()));
    // A track being added goes to the album as the heading shows it now: another
    // program's retitle shown here is no change the user has not seen.
    holdShownAs(album->identity);
}

void frmTracksEntry::ResetGrid()
{
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
    Grid1->resetHeadings({"Track*", "Artist", "Side", "Pos.", "Chart", "Date"}, {2000, 2000, 600, 600, 600, 800},
                         {left, left, centred, centred, centred, left}, 450);
    m_currentRow = 0;
    lblTracks->clear();
}

Result<frmTracksEntry::AlbumTracks> frmTracksEntry::readTracks() const
{
    if (!shownId().isValid())
        return AlbumTracks{};
    const WaitCursor wait;
    Result<QList<TrackStore::Listed>> tracks = TrackStore(database()).albumTracks(shownAlbumId());
    if (!tracks)
        return tracks.error(); // the grid and the form stay as they are
    return AlbumTracks{shownId(), std::move(tracks).value()};
}

void frmTracksEntry::showTracks(const AlbumTracks &tracks)
{
    // The album's tracks as stored now: on another album from its first row; read again
    // for the same album, on the row the user had while it is still listed. The rows are
    // read again under the headings as they stand: the columns keep the widths they have
    // (a column widened for what was in view stays so), as a grid that follows the
    // catalogue keeps them.
    const bool sameAlbum = tracks.album.isValid() && tracks.album == m_listedAlbum;
    m_listedAlbum = tracks.album;
    const PlaceKeeper place(Grid1);
    if (sameAlbum)
        Grid1->setRows(Grid1->fixedRows());
    else
        ResetGrid();
    m_currentRow = 0;
    const TrackRecords::GridRows rows = TrackRecords::trackRows(tracks.listed);
    if (!rows.cells.empty()) {
        lblTracks->setText(
            TrackRecords::countText(qsizetype(rows.cells.size()), QStringLiteral("Track"), QStringLiteral("Tracks")));
        Grid1->addRows(rows.cells, rows.ids);
        Grid1->setRow(1);
        Grid1->setCol(1);
        m_currentRow = 1;
    } else {
        lblTracks->clear();
    }
    if (sameAlbum && place.id().isValid()) {
        place.restore(Grid1);
        m_currentRow = Grid1->row() >= Grid1->fixedRows() ? Grid1->row() : 0;
    }
}

void frmTracksEntry::Grid1_Click()
{
    if (isEntering()) {
        focusFirstBlank();
        return;
    }
    // A click on the headings leaves the current row as it was.
    const int before = m_currentRow;
    if (Grid1->row() >= Grid1->fixedRows())
        m_currentRow = Grid1->row();
    else if (m_currentRow > 0)
        Grid1->setRow(m_currentRow);
    if (m_currentRow <= 0)
        return;
    // The row's track by its ID: titles alike, or holding pattern characters, still load
    // the track that was clicked. One that cannot be read, or has gone, leaves the grid on
    // the track in the form.
    const QVariant clicked = Grid1->rowData(m_currentRow);
    loadChosen(
        [this, clicked]() -> Result<bool> {
            const Lookup<TrackStore::Track> track = TrackStore(database()).track(clicked.toLongLong(), shownAlbumId());
            if (!track)
                return track.error();
            if (!*track)
                return false;
            showTrack(**track);
            return true;
        },
        [this, before] { backToTrackInForm(before); });
}

void frmTracksEntry::backToTrackInForm(int before)
{
    // The row of the track in the form, shown chosen; with none in the form, none is shown
    // chosen and the current row is the one before the click.
    const int row = m_trackInForm.isValid() ? Grid1->rowOfData(m_trackInForm) : -1;
    if (row >= Grid1->fixedRows()) {
        Grid1->chooseRow(row);
        m_currentRow = row;
        return;
    }
    Grid1->clearSelection();
    m_currentRow = before < Grid1->rows() ? before : 0;
    Grid1->setRow(m_currentRow);
}

void frmTracksEntry::showTrack(const TrackStore::Track &stored)
{
    setTrackInForm(stored.id);
    // What says which track it is, whatever the box holds of it.
    m_trackTitle = stored.value(Column::Tracks::Title);
    // Each field the table binds shows its column, as it is typed in an add.
    showInFields(stored.values);
    // A value wider than its box shows from its first character, not from its end.
    for (QLineEdit *e : typedBoxes())
        e->home(false);
}

void frmTracksEntry::focusFirstBlank()
{
    // While adding, a click on the grid goes to the first field of the entry chain that
    // is still blank, or to Save.
    // The chart boxes count only where the display shown has them open.
    QList<Mandatory::Field> chain;
    for (QWidget *e : entryFields())
        chain.append({e});
    for (QWidget *e : besideFields())
        if (!e->isHidden() && e->isEnabled())
            chain.append({e});
    if (Mandatory::filled(chain, false))
        cmdConfirm->setFocus(Qt::OtherFocusReason);
}

// ---- following the catalogue ---------------------------------------------------------

void frmTracksEntry::showNoAlbum()
{
    // Nothing is left to act on: no album, no tracks, no track; Find and Like reach
    // another album. A track being typed stays, and its Save is refused. The track in the
    // form is let go of as the state is applied, or before it is applied again.
    lblAlbum->clear();
    lblArtist->clear();
    ResetGrid();
    if (isEntering())
        return;
    keepTrackInForm({});
    clearTrackBoxes();
}

std::optional<qint64> frmTracksEntry::shownAlbumKey() const
{
    return shownId().isValid() ? std::optional(shownAlbumId()) : std::nullopt;
}

std::optional<qint64> frmTracksEntry::trackInFormKey() const
{
    return m_trackInForm.isValid() ? std::optional<qint64>(m_trackInForm.toLongLong()) : std::nullopt;
}

Lookup<TrackStore::Track> frmTracksEntry::readTrackInForm() const
{
    // The track in the form, as stored now (none once it has gone from this album); none
    // read while the form holds no stored track (a track being typed stays as typed).
    if (isEntering() || !m_trackInForm.isValid())
        return std::optional<TrackStore::Track>();
    return TrackStore(database()).track(m_trackInForm.toLongLong(), shownAlbumId());
}

void frmTracksEntry::showTrackInForm(const std::optional<TrackStore::Track> &track)
{
    if (isEntering() || !m_trackInForm.isValid())
        return;
    if (track)
        showTrack(*track);
    else
        emptyTrackForm();
}
