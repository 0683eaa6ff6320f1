// The track window: opening on an album, the grid and loading a track, saving, deleting
// and moving to another album.

#include "TrackFixture.h"
#include "common/TestMain.h"

#include "albums/frmAlbumEntry.h"
#include "common/DialogScripts.h"
#include "common/FileFaults.h"
#include "common/Keys.h"
#include "common/OtherProgram.h"
#include "common/TestTimers.h"
#include "platform/db/ChangeNotices.h"
#include "platform/forms/Asked.h"
#include "platform/forms/MessageService.h"
#include "search/frmFind.h"
#include "tracks/frmLyrics.h"
#include "tracks/frmTrackMusicians.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRadioButton>

namespace {

// The sound-alike window as the track window uses it: it answers an album's ID (for a
// track, the album that holds it), or nothing when cancelled.
class FakeSoundex : public AnsweringDialog, public Answers<SoundexRequest>
{
public:
    FakeSoundex() : AnsweringDialog(QString::fromLatin1(SoundexRequest::kWindow)) {}
    // Keeps only the kind of search asked for; the modal hook reads it back to decide which ID to
    // answer.
    void serve(const SoundexRequest &request) override { of = request.of; }
    // Stays empty until choose() gets a non-empty ID, so a cancelled window answers nothing.
    std::optional<qint64> answer() const override { return m_chosen; }
    std::optional<SoundexRequest::Of> of; // what it was asked for
    // An empty ID cancels rather than answers; any other text is parsed as the album ID, so "2"
    // answers 2.
    void choose(const QString &id)
    {
        if (id.isEmpty()) {
            cancelled();
            return;
        }
        m_chosen = id.toLongLong();
        answered();
    }

private:
    std::optional<qint64> m_chosen;
};

// The test fills cancel, album and trackAlbum before the window opens, and the hook fills of
// afterwards, so one test can check both what was asked and what was answered.
struct SoundexScript
{
    std::optional<SoundexRequest::Of> of; // what the window was asked for
    bool cancel = false;                  // cancelled rather than chosen
    QString album;                        // the album chosen by its title
    QString trackAlbum;                   // the album of the track chosen
};

// Registers this fake under "frmSoundex" and sets a modal hook that answers the moment the window
// is shown modally. The hook captures the script by reference, so the script must stay alive while
// any such window can still open.
void installSoundex(SoundexScript &script)
{
    Forms::runtime().windows().registerFactory(QStringLiteral("frmSoundex"), [] { return new FakeSoundex; });
    Forms::runtime().setModalHook([&script](Form *f) {
        script.of = static_cast<FakeSoundex *>(f)->of;
        // Cancel takes precedence over any ID; otherwise a search of Tracks answers trackAlbum and
        // any other kind answers album.
        static_cast<FakeSoundex *>(f)->choose(script.cancel                             ? QString()
                                              : script.of == SoundexRequest::Of::Tracks ? script.trackAlbum
                                                                                        : script.album);
    });
}

} // namespace

class TrackEntryTest : public QObject
{
    Q_OBJECT

private slots:
    // The default fixture opens the track window straight away, on the first album, with no track
    // loaded yet.
    void opensOnTheFirstAlbumWithItsTracks()
    {
        TrackFixture p;
        QVERIFY(p.w);
        // The caption begins with a space, and the comparison covers the whole string.
        QCOMPARE(p.w->caption(), QStringLiteral(" Tracks (Data Entry)"));
        QCOMPARE(p.w->lblAlbum->text(), QStringLiteral("Kind of Blue"));
        QCOMPARE(p.w->lblArtist->text(), QStringLiteral("Miles Davis"));
        QCOMPARE(p.column(0), QStringList({"All Blues", "Blue in Green", "So What"}));
        // Row 0 holds the headings, so track rows are counted from 1.
        QCOMPARE(p.w->Grid1->textMatrix(0, 0), QStringLiteral("Track*"));
        QCOMPARE(p.w->Grid1->textMatrix(3, 5), QStringLiteral("20/08/1959"));
        // The count label starts with a space and uses the plural; the singular form is checked in
        // albumWithoutTracksAndAGoneArtist.
        QCOMPARE(p.w->lblTracks->text(), QStringLiteral(" 3 Tracks"));
        // The current row is already the first track row, yet nothing is loaded until a click, as
        // the empty boxes below show.
        QCOMPARE(p.w->Grid1->row(), 1);
        QVERIFY(p.w->txtTrack->text().isEmpty() && p.w->lblTrackID->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), p.w->cmdAdd);
        QVERIFY(!p.main()->menuItem(QStringLiteral("mnuTracks"))->isEnabled());
        // The whole Data menu is compared as one string of letters in the fixture's order, so a
        // change to any single item fails here.
        QCOMPARE(p.dataMenu(), QStringLiteral("hohhffoo"));
        // Toolbar order is Add, Delete, Save, Cancel, Find, Like, so "offfoo" leaves Add, Find and
        // Like on.
        QCOMPARE(p.recordButtons(), QStringLiteral("offfoo"));
        for (QPushButton *b : {p.w->cmdDelete, p.w->cmdSample, p.w->cmdVideo, p.w->cmdLyrics, p.w->cmdMusicians,
                               p.w->cmdConfirm, p.w->cmdCancel})
            QVERIFY(!b->isEnabled());

        // Data Entry > Tracks again only brings it forward.
        p.main()->menuItem(QStringLiteral("mnuTracks"))->setEnabled(true);
        // The item is enabled only so that the trigger can run; finding the same window object
        // afterwards proves no second track window was made.
        p.trigger(QStringLiteral("mnuTracks"));
        QCOMPARE(Forms::runtime().find(QStringLiteral("frmTracksEntry")), p.w);

        // Closing enables the menu item again.
        p.w->cmdClose->click();
        // Closing the window also hides the Data menu.
        QVERIFY(p.main()->menuItem(QStringLiteral("mnuTracks"))->isEnabled());
        QVERIFY(!p.main()->menuItem(QStringLiteral("mnuData"))->isVisible());
    }

    // Opening from the album window's Tracks button replaces any open track window outright. An
    // add in progress is dropped with no message and no write, so the catalogue still holds its
    // six tracks.
    void opensFromTheAlbumWindowOnItsAlbum()
    {
        TrackFixture p(trackCatalog(), false);
        p.trigger(QStringLiteral("mnuAlbums"));
        auto *albums = qobject_cast<frmAlbumEntry *>(Forms::runtime().find(QStringLiteral("frmAlbumEntry")));
        QVERIFY(albums);
        // Moves the album window to ID 2, so the track window has to open on that album rather
        // than the first one.
        albums->MoveNext();
        QCOMPARE(albums->lblID->text(), QStringLiteral("2"));
        // An open track window is closed, with the add under way, and loads afresh.
        p.open();
        // An add is in progress when the Tracks button is pressed; the new window must not be
        // adding.
        p.startAdd();
        albums->cmdTracks->click();
        auto *w = qobject_cast<frmTracksEntry *>(Forms::runtime().find(QStringLiteral("frmTracksEntry")));
        QVERIFY(w && !w->isAdding());
        QVERIFY(!p.main()->menuItem(QStringLiteral("mnuTracks"))->isEnabled());
        QCOMPARE(w->lblAlbum->text(), QStringLiteral("Bookends & More"));
        QCOMPARE(w->lblArtist->text(), QStringLiteral("Simon & Garfunkel"));
        // Once the tick has run, the label must still show album 2, so the tick is harmless when
        // the window already shows that album.
        QTRY_VERIFY(!w->Timer1->isActive()); // its tick finds the window there already
        QCOMPARE(w->lblAlbum->text(), QStringLiteral("Bookends & More"));
        // The fixture catalogue holds six tracks, so this shows the abandoned add stored nothing.
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Tracks")), 6);
        QVERIFY(p.messages.shown.isEmpty());
    }

    // Keys pressed the moment the window appears act on the album it was opened for, never
    // on the first album read before it moved there.
    void aTrackAddedAsTheWindowAppearsGoesToItsAlbum()
    {
        TrackFixture p(trackCatalog(), false);
        p.trigger(QStringLiteral("mnuAlbums"));
        auto *albums = qobject_cast<frmAlbumEntry *>(Forms::runtime().find(QStringLiteral("frmAlbumEntry")));
        QVERIFY(albums);
        albums->MoveNext();
        // Alt+T opens the track window from the album window, and Alt+A starts an add before
        // Timer1 may have ticked, so the add must already belong to album 2.
        Keys::alt('T');
        auto *w = p.w = qobject_cast<frmTracksEntry *>(Forms::runtime().find(QStringLiteral("frmTracksEntry")));
        QVERIFY(w); // its timer may not have ticked yet: the keys come first
        Keys::alt('A');
        QVERIFY(w->isAdding());
        // Typing "MI" into the artist list picks the matching recorded artist by completion; the
        // title is then typed over.
        Keys::type(QStringLiteral("MI"));
        Keys::typeOver(w->txtTrack, QStringLiteral("Mrs Robinson"));
        Keys::alt('S');
        QVERIFY(!w->isAdding());
        // The stored album ID and album title must both be album 2's (for example "2|Bookends &
        // More") and not those of the first album read at load.
        QCOMPARE(p.db()
                     .scalar(QStringLiteral("SELECT Album||'|'||AlbumTitle FROM Tracks WHERE Title = ?"),
                             {QStringLiteral("Mrs Robinson")})
                     ->toString(),
                 QStringLiteral("2|Bookends & More"));
        // After the late tick the window stays on album 2 and still lists the track just added.
        QTRY_VERIFY(!w->Timer1->isActive());
        QCOMPARE(w->lblAlbum->text(), QStringLiteral("Bookends & More"));
        QVERIFY(p.column(0).contains(QStringLiteral("Mrs Robinson")));
        QVERIFY(p.messages.shown.isEmpty());
    }

    void chartDisplayFollowsTheSettingAtEveryActivation()
    {
        TrackFixture p(trackCatalog(), false);
        // The setting is read at load and again at every activation, so the form's own toggle
        // lasts only until the window is next activated.
        App().EntryShowsChartWeek = true;
        p.open();
        QVERIFY(p.w->showsChartWeek() && p.w->txtChartWeek->isVisible() && p.w->lblChartYear->isVisible());
        QVERIFY(!p.w->txtChartDate->isVisible() && !p.w->lblChartDate->isVisible());
        p.clickGrid(3);
        // The toggle changes only which boxes are visible; the date and week boxes both keep their
        // text, for example week 34 for the loaded track.
        p.w->cmdWeek->click(); // the texts stay; only the display changes
        QVERIFY(!p.w->showsChartWeek());
        QCOMPARE(p.w->txtChartDate->text(), QStringLiteral("20/08/1959"));
        QCOMPARE(p.w->txtChartWeek->text(), QStringLiteral("34"));
        // Another window active and back: the setting's display again.
        p.trigger(QStringLiteral("mnuAlbums"));
        QVERIFY(Forms::runtime().activeChild() != p.w);
        // Opening the album window took the activation away; Show() brings it back and applies the
        // setting again, which undoes the toggle.
        p.w->Show();
        QCOMPARE(Forms::runtime().activeChild(), p.w);
        QVERIFY(p.w->showsChartWeek());
        QCOMPARE(p.dataMenu(), QStringLiteral("hohoffoo"));
    }

    void noOtherAlbumIsShownWhileAdding()
    {
        TrackFixture p;
        p.startAdd();
        const QString album = p.w->lblAlbum->text();
        const QStringList tracks = p.column(0);
        // While an add is in progress, showRecord refuses to move: it returns false and leaves the
        // album, the grid and the typed title alone.
        QVERIFY(!p.w->showRecord(2));
        QCOMPARE(p.w->lblAlbum->text(), album);
        QCOMPARE(p.column(0), tracks);
        QVERIFY(p.w->isAdding() && p.w->txtTrack->text() == QLatin1String("Flamenco"));
    }

    void gridClickLoadsTheTrackOfThatRow()
    {
        TrackFixture p;
        // The second argument is a column; clicking column 4 shows that any cell loads its row's
        // track, and row 3 holds track ID 1.
        p.clickGrid(3, 4); // any cell of the row
        QCOMPARE(p.w->lblTrackID->text(), QStringLiteral("1"));
        const QStringList form{p.w->txtTrackArtist->text(), p.w->txtTrack->text(),     p.w->txtRecordedAs->text(),
                               p.w->txtPosition->text(),    p.w->txtSide->text(),      p.w->txtMins->text(),
                               p.w->txtSecs->text(),        p.w->txtMusic->text(),     p.w->txtLyrics->text(),
                               p.w->txtChart->text(),       p.w->txtChartDate->text(), p.w->txtChartWeek->text(),
                               p.w->txtChartYear->text()};
        // The Lyrics field is empty because the track has none stored; the chart week 34 and year
        // 59 are filled from the stored track together with the date.
        QCOMPARE(form, QStringList({"Miles Davis", "So What", "Miles", "1", "A", "9", "22", "Davis", "", "5",
                                    "20/08/1959", "34", "59"}));
        for (QPushButton *b : {p.w->cmdDelete, p.w->cmdSample, p.w->cmdVideo, p.w->cmdLyrics, p.w->cmdMusicians})
            QVERIFY(b->isEnabled());
        // Once a track is loaded, the toolbar's Add and Delete are on, Save and Cancel stay off,
        // and Find and Like stay on.
        QCOMPARE(p.dataMenu(), QStringLiteral("hohoffoo"));
        QCOMPARE(p.recordButtons(), QStringLiteral("ooffoo"));

        // A click on the headings loads the current row's track again.
        p.clickGrid(2);
        QCOMPARE(p.w->txtTrack->text(), QStringLiteral("Blue in Green"));
        p.w->txtTrack->setText(QStringLiteral("changed"));
        // A click on the headings row (row 0, column 2) reloads the current row's track, which
        // throws away the edited title.
        p.clickGrid(0, 2);
        QCOMPARE(p.w->txtTrack->text(), QStringLiteral("Blue in Green"));
        QCOMPARE(p.w->lblTrackID->text(), QStringLiteral("2"));
    }

    // Album 2 holds titles that differ only in case, and a title containing "#" and "[", which a
    // case-insensitive or pattern match could confuse. Each row must load its own track, checked
    // by title and by position.
    void titlesAlikeOrWithPatternsLoadTheirOwnTrack()
    {
        TrackFixture p;
        QVERIFY(p.w->showRecord(2));
        QCOMPARE(p.column(0), QStringList({"Mrs. Robinson", "mrs. robinson", "Track #1 [live]"}));
        // Each row loads its own track: the titles differ only in case, or hold "#" and "[".
        for (int row : {1, 2, 3}) {
            p.clickGrid(row);
            QCOMPARE(p.w->txtTrack->text(), p.w->Grid1->textMatrix(row, 0));
            QCOMPARE(p.w->txtPosition->text(), p.w->Grid1->textMatrix(row, 3));
        }
        // A track with no stored chart date shows an empty box, not a placeholder.
        QCOMPARE(p.w->txtChartDate->text(), QString()); // nothing stored: an empty box
    }

    void albumWithoutTracksAndAGoneArtist()
    {
        // Adds album 4, which has no tracks. Album 3's label must show the artist name the album
        // keeps itself, not the name carried over from album 2.
        TrackFixture p(trackCatalog()
                       + QStringLiteral("INSERT INTO Albums (ID, Title, Artist, ArtistID) "
                                        "VALUES (4, 'Empty', 'Nobody', 1);"));
        QVERIFY(p.w->showRecord(3));
        // The album's own copy of the name, not the previous album's artist.
        QCOMPARE(p.w->lblArtist->text(), QStringLiteral("Nina Simone (old)"));
        QVERIFY(p.w->showRecord(4));
        // An album without tracks leaves only the headings row and an empty count label, and a
        // click on the headings loads nothing.
        QCOMPARE(p.w->Grid1->rows(), 1);
        QVERIFY(p.w->lblTracks->text().isEmpty());
        p.clickGrid(0);
        QVERIFY(p.w->txtTrack->text().isEmpty() && p.w->lblTrackID->text().isEmpty());
        // A single track: " 1 Track".
        p.startAdd();
        // startAdd fills a default artist and title; saving them gives one track, and the label
        // turns singular.
        p.w->ConfirmUpdate();
        QCOMPARE(p.w->lblTracks->text(), QStringLiteral(" 1 Track"));
    }

    void savesANewTrackAndListsIt()
    {
        TrackFixture p;
        // A track is loaded first, so the test can see the add clear it.
        p.clickGrid(3); // a track shown before the add does not stay
        p.main()->MainToolbar_ButtonClick(QStringLiteral("Add New"));
        QVERIFY(p.w->isAdding());
        QCOMPARE(QApplication::focusWidget(), p.w->cboArtist);
        QVERIFY(p.w->cboArtist->isVisible() && !p.w->txtTrackArtist->isVisible());
        // The artist list offers the recorded artists; the fixture catalogue has three.
        QCOMPARE(p.w->cboArtist->count(), 3);
        QVERIFY(p.w->lblTrackID->text().isEmpty() && p.w->txtTrack->text().isEmpty());
        for (QPushButton *b : {p.w->cmdAdd, p.w->cmdDelete, p.w->cmdSample, p.w->cmdVideo, p.w->cmdLyrics,
                               p.w->cmdMusicians, p.w->cmdFind, p.w->cmdSoundex, p.w->cmdClose})
            QVERIFY(!b->isEnabled());
        QVERIFY(p.w->cmdConfirm->isEnabled() && p.w->cmdCancel->isEnabled() && p.w->cmdWeek->isEnabled());
        // The chart date box stays disabled until a chart position is typed, as checked once "12"
        // is in.
        QVERIFY(!p.w->txtChartDate->isEnabled());
        // During an add, the toolbar offers Save and Cancel only.
        QCOMPARE(p.dataMenu(), QStringLiteral("hfhhooff"));
        QCOMPARE(p.recordButtons(), QStringLiteral("ffooff"));

        QTest::keyClicks(p.w->cboArtist, QStringLiteral("MI"));
        QCOMPARE(p.w->cboArtist->currentText(), QStringLiteral("Miles Davis"));
        // A padded title and a blank Recorded As check that the save trims text and stores blanks
        // as NULL, as the expected row shows.
        p.w->txtTrack->setText(QStringLiteral(" Flamenco Sketches "));
        p.w->txtRecordedAs->setText(QStringLiteral("  "));
        p.w->txtPosition->setText(QStringLiteral("5"));
        p.w->txtSide->setText(QStringLiteral("B"));
        p.w->txtMins->setText(QStringLiteral("9"));
        p.w->txtSecs->setText(QStringLiteral("26"));
        p.w->txtMusic->setText(QStringLiteral("Evans"));
        QTest::keyClicks(p.w->txtChart, QStringLiteral("12"));
        QVERIFY(p.w->txtChartDate->isEnabled());
        p.w->txtChartDate->setText(QStringLiteral("20/01/1998"));
        // Save goes through the main window's routing to the active child, the same path the
        // toolbar and menu use.
        p.main()->sendToActiveChild(RecordCommands::Confirm);

        QVERIFY(p.messages.shown.isEmpty());
        QVERIFY(!p.w->isAdding());
        // p.track returns the row as quoted SQL values, so NULL and '' differ. The stored chart
        // date differs from the typed text and sits beside week 3 and year 98; the last field is
        // the title's Soundex code.
        QCOMPARE(
            p.track(p.lastTrack()),
            QStringLiteral("1'Kind of Blue''Flamenco Sketches''Miles Davis'NULL5'B'926'Evans'NULL12'1998-01-15'3'98'"
                           "'%1'")
                .arg(SoundexCode(QStringLiteral("Flamenco Sketches"))));
        QCOMPARE(p.column(0), QStringList({"All Blues", "Blue in Green", "Flamenco Sketches", "So What"}));
        QCOMPARE(p.w->lblTracks->text(), QStringLiteral(" 4 Tracks"));
        QCOMPARE(QApplication::focusWidget(), p.w->cmdAdd);
        // After a save the form empties, and the artist list gives way to the plain artist box.
        for (QLineEdit *e : {p.w->txtTrackArtist, p.w->txtTrack, p.w->txtChart, p.w->txtChartDate, p.w->txtChartYear})
            QVERIFY(e->text().isEmpty());
        QVERIFY(p.w->txtTrackArtist->isVisible() && !p.w->cboArtist->isVisible());
        QVERIFY(!p.w->cmdDelete->isEnabled() && !p.w->cmdConfirm->isEnabled());
        QCOMPARE(p.dataMenu(), QStringLiteral("hohhffoo"));
    }

    // Saved while the focus is still in the chart week box, by Save's key or from the
    // toolbar: the track is stored with its week and year and the add ends there without a
    // word; nothing of the form the save emptied is checked as if the add went on.
    void aTrackSavedFromTheWeekBoxEndsTheAdd_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Save by its key") << true;
        QTest::newRow("Save from the toolbar") << false;
    }
    void aTrackSavedFromTheWeekBoxEndsTheAdd()
    {
        QFETCH(bool, byKey);
        TrackFixture p;
        // The week display is switched on before the add, so the typed week and year are what the
        // save reads.
        QTest::mouseClick(p.w->cmdWeek, Qt::LeftButton);
        QVERIFY(p.w->showsChartWeek());
        const int before = p.count(QStringLiteral("SELECT count(*) FROM Tracks"));
        Keys::alt('A');
        QVERIFY(p.w->isAdding());
        // Typing selects the artist by completion, and Return moves on to the title box.
        Keys::type(QStringLiteral("mi"));
        Keys::press(Qt::Key_Return);
        Keys::type(QStringLiteral("Flamenco"));
        Keys::typeOver(p.w->txtChart, QStringLiteral("5"));
        Keys::typeOver(p.w->txtChartWeek, QStringLiteral("10"));
        Keys::typeOver(p.w->txtChartYear, QStringLiteral("98"));
        // The week is typed over again last, so the focus is still in the week box with its edit
        // live when Save arrives.
        Keys::typeOver(p.w->txtChartWeek, QStringLiteral("10"));
        QCOMPARE(Keys::focus(), p.w->txtChartWeek);
        if (byKey)
            Keys::alt('S');
        else
            p.main()->MainToolbar_ButtonClick(QStringLiteral("Save Record"));
        // Any message here would mean a check ran on fields the save had already emptied.
        QVERIFY2(p.messages.shown.isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        QVERIFY(!p.w->isAdding());
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Tracks")), before + 1);
        QCOMPARE(p.db()
                     .scalar(QStringLiteral("SELECT Title || '|' || Chart || '|' || ChartWeek || '|' || ChartYear "
                                            "FROM Tracks WHERE ID = ?"),
                             {p.lastTrack()})
                     ->toString(),
                 QStringLiteral("Flamenco|5|10|98"));
        QCOMPARE(Keys::focus(), p.w->cmdAdd);
        for (QLineEdit *e : {p.w->txtTrack, p.w->txtChart, p.w->txtChartWeek, p.w->txtChartYear})
            QVERIFY(e->text().isEmpty());
        QCOMPARE(p.dataMenu(), QStringLiteral("hohhffoo"));
    }

    void refusalsKeepTheAddGoing_data()
    {
        QTest::addColumn<QString>("artist");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QString warning = QStringLiteral(
            "A Mandatory Field for this record has not been completed.\nThe cursor is being returned to the %1 Field.");
        // With both fields blank the artist is checked first, so the warning names it and the
        // focus returns to the artist list.
        QTest::newRow("both blank: the artist first") << ""
                                                      << "" << warning.arg("Artist") << "cboArtist";
        QTest::newRow("title of blanks") << "Miles Davis"
                                         << "   " << warning.arg("Track") << "txtTrack";
    }
    void refusalsKeepTheAddGoing()
    {
        QFETCH(QString, artist);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        TrackFixture p;
        p.startAdd(artist, title);
        p.w->ConfirmUpdate();
        QCOMPARE(p.messages.texts(), QStringList{message});
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QVERIFY(p.w->isAdding());
        // The title box is left trimmed, so three blanks become empty, yet the add goes on.
        QVERIFY(p.w->txtTrack->text() == title.trimmed());
        // Six is the fixture's count, so the refusal stored nothing.
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Tracks")), 6);
    }

    void aRefusedChartThenACorrectedSaveStoresOneTrack()
    {
        TrackFixture p;
        p.startAdd();
        p.w->cmdWeek->click();
        QTest::keyClicks(p.w->txtChart, QStringLiteral("3"));
        // Week 54 is out of range. The refusal empties only the week box and keeps the year 98.
        p.w->txtChartWeek->setText(QStringLiteral("54"));
        p.w->txtChartYear->setText(QStringLiteral("98"));
        p.w->ConfirmUpdate();
        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("The value entered into the Chart Week field ('54') is "
                                                                "not an acceptable week.\nPlease re-enter.")});
        QCOMPARE(p.messages.shown[0].flags, Vb::Information | Vb::OKOnly);
        QVERIFY(p.w->txtChartWeek->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), p.w->txtChartWeek);
        QCOMPARE(p.w->txtChartYear->text(), QStringLiteral("98"));
        p.w->txtChartWeek->setText(QStringLiteral("10"));
        p.w->ConfirmUpdate();
        // The refused attempt wrote nothing and the corrected one wrote a single row, so the count
        // goes from 6 to 7.
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Tracks")), 7);
        // Week 10 and year 98 are stored as typed, together with the chart date the save derives
        // from them.
        QCOMPARE(
            p.db()
                .scalar(QStringLiteral("SELECT ChartDate||'|'||ChartWeek||'|'||ChartYear FROM Tracks WHERE ID = ?"),
                        {p.lastTrack()})
                ->toString(),
            QStringLiteral("1998-03-05|10|98"));
    }

    void aPartlyTypedChartDateIsCompletedBeforeSaving()
    {
        TrackFixture p;
        p.startAdd();
        QTest::keyClicks(p.w->txtChart, QStringLiteral("1"));
        // Only day and month are typed; the save completes the year and derives week 6 from the
        // completed date.
        p.w->txtChartDate->setText(QStringLiteral("05-02"));
        p.w->ConfirmUpdate(); // sent from the menu: the focus never left the box
        QVERIFY(p.messages.shown.isEmpty());
        QCOMPARE(
            p.db()
                .scalar(QStringLiteral("SELECT ChartDate||'|'||ChartWeek FROM Tracks WHERE ID = ?"), {p.lastTrack()})
                ->toString(),
            QStringLiteral("2026-02-05|6"));
    }

    // The artist list completes typed names, but Delete and a paste can leave any text in
    // it: Save stores only a recorded artist, whatever the case of the name.
    void onlyARecordedArtistIsStored_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refused"); // the name in the refusal, empty when stored
        QTest::newRow("pasted name") << "paste"
                                     << "Nobody Listed"
                                     << "Nobody Listed";
        QTest::newRow("typed, rest deleted") << "type"
                                             << "Mi"
                                             << "Mi";
        QTest::newRow("pasted in another case") << "paste"
                                                << "nina simone"
                                                << "";
    }
    void onlyARecordedArtistIsStored()
    {
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(QString, refused);
        TrackFixture p;
        p.main()->MainToolbar_ButtonClick(QStringLiteral("Add New"));
        QCOMPARE(QApplication::focusWidget(), p.w->cboArtist);
        // A paste puts the whole clipboard text into the list's edit box, with no completion.
        if (how == QLatin1String("paste")) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(p.w->cboArtist, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(p.w->cboArtist, text);
            // Typing completes the name and selects the rest; Delete then removes the selection,
            // which leaves only "Mi", matching no artist.
            QCOMPARE(p.w->cboArtist->currentText(), QStringLiteral("Miles Davis")); // completed, rest selected
            QTest::keyClick(p.w->cboArtist, Qt::Key_Delete);
        }
        QCOMPARE(p.w->cboArtist->currentText(), text);
        p.w->txtTrack->setText(QStringLiteral("Nameless"));
        p.main()->sendToActiveChild(RecordCommands::Confirm);
        // The same name in a different case is accepted and stored with no message.
        if (refused.isEmpty()) {
            QVERIFY(p.messages.shown.isEmpty());
            QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Tracks WHERE Title = 'Nameless'")), 1);
            return;
        }
        // The refusal quotes the text exactly as it stands in the list.
        QCOMPARE(p.messages.texts(), QStringList{"The Artist \"" + refused
                                                 + "\" is not recorded in this Catalog.\n"
                                                   "Please choose an Artist from the list."});
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        QCOMPARE(QApplication::focusWidget(), p.w->cboArtist);
        QVERIFY(p.w->isAdding());
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Tracks")), 6);
    }

    // Switching the chart display carries what the shown boxes hold into the other ones,
    // by the button and by the setting's display at activation, so a typed chart date is
    // never left hidden where the save does not read it.
    void aTypedChartDateOutlivesTheSwitch_data()
    {
        QTest::addColumn<bool>("startInWeek");
        QTest::addColumn<QString>("typed"); // keys into the date box, or "week/year"
        QTest::addColumn<bool>("byActivation");
        QTest::addColumn<QString>("shown"); // the boxes after the switch: date|week|year
        QTest::addColumn<QString>("stored");
        QTest::newRow("date to week by the button") << false << "140198" << false << "08/01/1998|2|98"
                                                    << "1998-01-08|2|98";
        QTest::newRow("week to date by the button") << true << "10/98" << false << "05/03/1998|10|98"
                                                    << "1998-03-05|10|98";
        QTest::newRow("week to date at activation") << true << "53/98" << true << "31/12/1998|53|98"
                                                    << "1998-12-31|53|98";
    }
    void aTypedChartDateOutlivesTheSwitch()
    {
        QFETCH(bool, startInWeek);
        QFETCH(QString, typed);
        QFETCH(bool, byActivation);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        TrackFixture p;
        p.startAdd();
        if (startInWeek)
            QTest::mouseClick(p.w->cmdWeek, Qt::LeftButton);
        QTest::keyClicks(p.w->txtChart, QStringLiteral("7"));
        if (startInWeek) {
            // The "week/year" form is split at the slash, so "53/98" types week 53 and year 98.
            QTest::keyClicks(p.w->txtChartWeek, typed.section(u'/', 0, 0));
            QTest::keyClicks(p.w->txtChartYear, typed.section(u'/', 1, 1));
        } else {
            // In the date display the keys go into the date box exactly as given.
            QTest::keyClicks(p.w->txtChartDate, typed);
        }
        // At activation the fixture's setting applies, and it shows the date display, so a form in
        // week display switches back just as the button would.
        if (byActivation) {
            p.trigger(QStringLiteral("mnuAlbums"));
            QVERIFY(Forms::runtime().activeChild() != p.w);
            p.w->Show();
            QCOMPARE(Forms::runtime().activeChild(), p.w);
        } else {
            QTest::mouseClick(p.w->cmdWeek, Qt::LeftButton);
        }
        // Either way the display ends opposite to where typing began, and all three boxes show the
        // same chart in both forms.
        QCOMPARE(p.w->showsChartWeek(), !startInWeek);
        QCOMPARE(
            QStringList({p.w->txtChartDate->text(), p.w->txtChartWeek->text(), p.w->txtChartYear->text()}).join(u'|'),
            shown);
        // Save reads the boxes of the display now shown, so the stored row must match what was
        // typed before the switch.
        p.main()->sendToActiveChild(RecordCommands::Confirm);
        QVERIFY2(p.messages.shown.isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        QCOMPARE(
            p.db()
                .scalar(QStringLiteral("SELECT ChartDate||'|'||ChartWeek||'|'||ChartYear FROM Tracks WHERE ID = ?"),
                        {p.lastTrack()})
                ->toString(),
            stored);
    }

    void aSwitchThatCannotCarryTheChartKeepsTheDisplay()
    {
        TrackFixture p;
        p.startAdd();
        QTest::mouseClick(p.w->cmdWeek, Qt::LeftButton);
        QTest::keyClicks(p.w->txtChart, QStringLiteral("7"));
        QTest::keyClicks(p.w->txtChartWeek, QStringLiteral("54"));
        QTest::keyClicks(p.w->txtChartYear, QStringLiteral("98"));
        // Week 54 cannot be carried into a date, so the switch is refused: the display stays on
        // weeks, and the week box is emptied and focused while the add goes on.
        QTest::mouseClick(p.w->cmdWeek, Qt::LeftButton);
        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("The value entered into the Chart Week field ('54') is "
                                                                "not an acceptable week.\nPlease re-enter.")});
        QVERIFY(p.w->showsChartWeek());
        QCOMPARE(QApplication::focusWidget(), p.w->txtChartWeek);
        QVERIFY(p.w->txtChartWeek->text().isEmpty());
        QVERIFY(p.w->isAdding());
    }

    // A whole date pasted into the chart date box meets the same checks as a typed one,
    // also when Save comes from the menu and the focus never leaves the box.
    void aPastedChartDateMeetsTheDateChecks_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("message"); // empty: stored
        // A date later than today is refused with its own message, while today itself is stored.
        QTest::newRow("after today") << "31/12/2029"
                                     << "The date entered into the Chart Date field - \"31/12/2029\" - is later than "
                                        "the current date.\nPlease re-enter a date that is not later than the "
                                        "current date.";
        QTest::newRow("today") << "03/03/2026"
                               << "";
    }
    void aPastedChartDateMeetsTheDateChecks()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, message);
        TrackFixture p;
        p.startAdd();
        QTest::keyClicks(p.w->txtChart, QStringLiteral("2"));
        p.w->txtChartDate->setFocus(Qt::TabFocusReason);
        QGuiApplication::clipboard()->setText(pasted);
        // The paste fills the box in one step and the focus stays in it, so only the save's own
        // checks can catch a bad date.
        QTest::keyClick(p.w->txtChartDate, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(p.w->txtChartDate->text(), pasted);
        p.main()->sendToActiveChild(RecordCommands::Confirm);
        if (message.isEmpty()) {
            QVERIFY(p.messages.shown.isEmpty());
            // The row is found by the stored ISO date that the save derives from the paste, not by
            // the pasted text.
            QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Tracks WHERE ChartDate = '2026-02-26'")), 1);
            return;
        }
        QCOMPARE(p.messages.texts(), QStringList{message});
        QVERIFY(p.w->isAdding());
        QVERIFY(p.w->txtChartDate->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), p.w->txtChartDate);
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Tracks")), 6);
    }

    void cancelWritesNothing()
    {
        TrackFixture p;
        p.startAdd();
        // Cancel reports that nothing was added in an information box, then empties the form and
        // enables Add again; the album still lists three tracks.
        p.w->CancelUpdate();
        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("Track has NOT been added!")});
        QCOMPARE(p.messages.shown[0].flags, Vb::Information | Vb::OKOnly);
        QVERIFY(!p.w->isAdding() && p.w->txtTrack->text().isEmpty() && p.w->cmdAdd->isEnabled());
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Tracks")), 6);
        QCOMPARE(p.w->lblTracks->text(), QStringLiteral(" 3 Tracks"));
    }

    void aFailedWriteIsReportedAndTheAddGoesOn()
    {
        TrackFixture p;
        // A trigger that aborts every insert makes the write fail. The save must report it and
        // keep the add open with its typed title.
        QVERIFY(
            p.db().exec(QStringLiteral("CREATE TRIGGER NoMore BEFORE INSERT ON Tracks BEGIN SELECT RAISE(ABORT, 'disk "
                                       "full'); END")));
        p.startAdd();
        p.w->ConfirmUpdate();
        QCOMPARE(p.messages.shown.size(), 1);
        QVERIFY(p.messages.shown[0].text.startsWith(QStringLiteral("This Track could not be saved.")));
        QVERIFY(p.w->isAdding() && p.w->txtTrack->text() == QLatin1String("Flamenco"));
        // The album gone meanwhile: no track is added to nothing.
        p.messages.clear();
        QVERIFY(p.db().exec(QStringLiteral("DROP TRIGGER NoMore")));
        // With the trigger gone, the album is deleted directly; the save must find the album
        // missing and refuse, so no track is added to nothing.
        QVERIFY(p.db().exec(QStringLiteral("DELETE FROM Albums WHERE ID = 1")));
        p.w->ConfirmUpdate();
        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("This Album is no longer recorded in this Catalog.\n"
                                                                "The Track has not been added.")});
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Tracks")), 6);
    }

    // Another program deletes a track listed above the row the user is on: the grid keeps
    // its place (the same track chosen, scrolled as it was) and its columns their widths,
    // though no date is in view any more to widen the date column.
    void theGridKeepsItsPlaceAndWidthsAsATrackAboveGoes()
    {
        // Kind of Blue with thirty takes more, the first three of them charted.
        TrackFixture p(trackCatalog() + QStringLiteral(R"(
            WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30)
            INSERT INTO Tracks (ID, Album, AlbumTitle, Title, Artist, ChartDate)
                SELECT 100 + i, 1, 'Kind of Blue', printf('Take %02d', i), 'Miles Davis',
                       CASE WHEN i <= 3 THEN '1959-08-20' END FROM n;
        )"));
        // Three fixture tracks plus thirty takes plus the headings row give 34 rows.
        FlexGrid *g = p.w->Grid1;
        QCOMPARE(g->rows(), 34);
        // Processing events lets the charted dates in view widen their column before the widths
        // are recorded.
        QCoreApplication::processEvents(); // the dates in view widen their column
        // Scrolls so that row 20 is at the top, then chooses row 24, well inside the view.
        g->setTopRow(20);
        p.clickGrid(24);
        QCoreApplication::processEvents();
        const QVariant chosen = g->rowData(24);
        QCOMPARE(p.w->txtTrack->text(), g->textMatrix(24, 0));
        QList<int> widths;
        for (int c = 0; c < g->cols(); ++c)
            widths << g->columnWidth(c);

        // otherConnection writes through a separate connection, so the window can learn of the
        // change only by polling for other writers.
        QVERIFY(otherConnection(App().CatalogDatabase.path(), "DELETE FROM Tracks WHERE ID = 2"));
        // Fires the main window's otherWriters timer now instead of waiting for its interval.
        QVERIFY(fireTimer(p.main()->findChild<QTimer *>(QStringLiteral("otherWriters"))));
        QCoreApplication::processEvents();
        QCOMPARE(g->rows(), 33);
        // Track ID 2 was listed above the chosen row, so the chosen track moves up one row (24 to
        // 23). The top row stays 20 and the widths stay, though no date is in view any more.
        QCOMPARE(g->row(), 23);
        QCOMPARE(g->rowData(23), chosen);
        QVERIFY(g->selectionModel()->isRowSelected(23, {}));
        QCOMPARE(g->topRow(), 20);
        for (int c = 0; c < g->cols(); ++c)
            QCOMPARE(g->columnWidth(c), widths[c]);
        QCOMPARE(p.w->txtTrack->text(), g->textMatrix(23, 0));
        // 33 rows minus the headings row leave 32 tracks.
        QCOMPARE(p.w->lblTracks->text(), QStringLiteral(" 32 Tracks"));
        QVERIFY(p.messages.shown.isEmpty());
    }

    void deletesTheTrackShownWithItsMusiciansAndLyrics()
    {
        TrackFixture p;
        QVERIFY(p.w->showRecord(2));
        // Tracks 4 and 5 each get one musician and one lyrics row, so the test can see the delete
        // takes only the shown track's linked rows.
        QVERIFY(p.db().execScript(
            QStringLiteral("INSERT INTO TrackMusicians (TrackID, Name) VALUES (5, 'Paul'), (4, 'Art');"
                           "INSERT INTO Lyrics (Track, Lyrics) VALUES (5, 'la'), (4, 'li');")));
        // Row 2 holds one of the two titles that differ only in case; its ID is read from the
        // form, and the other of IDs 4 and 5 must survive.
        p.clickGrid(2); // a title its neighbour also has, but for the case
        const QString shown = p.w->txtTrack->text();
        const qint64 gone = p.w->lblTrackID->text().toLongLong();
        const qint64 kept = gone == 5 ? 4 : 5;
        p.main()->sendToActiveChild(RecordCommands::Delete);
        ChangeNotices::instance().deliverPending(); // the notice of the write comes from the event loop
        QVERIFY(p.messages.shown.isEmpty());
        // For each of the three tables, no row is left for the deleted ID and exactly one remains
        // for its case twin.
        for (const char *sql : {"SELECT count(*) FROM Tracks WHERE ID = ?",
                                "SELECT count(*) FROM TrackMusicians WHERE "
                                "TrackID = ?",
                                "SELECT count(*) FROM Lyrics WHERE Track = ?"}) {
            QCOMPARE(p.db().scalar(QString::fromLatin1(sql), {gone})->toInt(), 0);
            QCOMPARE(p.db().scalar(QString::fromLatin1(sql), {kept})->toInt(), 1);
        }
        QCOMPARE(p.column(0).size(), 2);
        QVERIFY(!p.column(0).contains(shown));
        QCOMPARE(p.w->lblTracks->text(), QStringLiteral(" 2 Tracks"));
        QVERIFY(p.w->txtTrack->text().isEmpty() && p.w->lblTrackID->text().isEmpty());
        for (QPushButton *b : {p.w->cmdDelete, p.w->cmdSample, p.w->cmdVideo, p.w->cmdLyrics, p.w->cmdMusicians})
            QVERIFY(!b->isEnabled());
        QCOMPARE(p.dataMenu(), QStringLiteral("hohhffoo"));

        // A title with pattern characters is deleted all the same.
        p.clickGrid(2);
        // DeleteRecord is called directly on the title containing "#" and "["; track 6 must be
        // gone.
        p.w->DeleteRecord();
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Tracks WHERE ID = 6")), 0);
    }

    // From the keyboard after a delete: the focus is on a control that shows it, and where
    // that is the grid, on a row in view; reached again with Tab, the grid marks a row in
    // view, so that Space loads a track the user sees, and Alt+D deletes that one.
    void aDeleteLeavesTheFocusWhereTheUserSeesIt_data()
    {
        QTest::addColumn<bool>("byAccessKey"); // Alt+D from the grid, else Delete clicked
        QTest::newRow("Alt+D from the grid") << true;
        QTest::newRow("Delete clicked") << false;
    }
    void aDeleteLeavesTheFocusWhereTheUserSeesIt()
    {
        QFETCH(bool, byAccessKey);
        // Kind of Blue with forty-six takes more: many more rows than the grid shows.
        TrackFixture p(trackCatalog() + QStringLiteral(R"(
            WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 46)
            INSERT INTO Tracks (ID, Album, AlbumTitle, Title, Artist, Position)
                SELECT 100 + i, 1, 'Kind of Blue', printf('Take %02d', i), 'Miles Davis', i FROM n;
        )"));
        FlexGrid *g = p.w->Grid1;
        // Three fixture tracks, 46 takes and the headings row make 50 rows.
        QCOMPARE(g->rows(), 50);
        // Fewer than 20 rows fit in view, so rows far below the top are out of sight.
        QVERIFY(g->rowsInView() < 20);
        g->setTopRow(30);
        p.clickGrid(33);
        const QString first = p.w->txtTrack->text();
        QVERIFY(!first.isEmpty());
        // Deletes the shown track, then delivers change notices and pending events, so the grid
        // has finished refreshing before anything is checked.
        const auto deleteShown = [&] {
            if (byAccessKey)
                Keys::alt('D');
            else
                QTest::mouseClick(p.w->cmdDelete, Qt::LeftButton);
            ChangeNotices::instance().deliverPending();
            QCoreApplication::processEvents();
        };
        // Where the focus is shows it: a control in sight, or the grid on a row in view.
        const auto focusShown = [&]() -> QString {
            // Returns an empty string when the focus is on a visible, enabled control and, if that
            // control is the grid, its current row is in view. Otherwise it returns text saying
            // where the focus is, used as the failure message.
            QWidget *f = Keys::focus();
            if (!f || !f->isVisible() || !f->isEnabled())
                return QStringLiteral("the focus is on %1").arg(f ? f->objectName() : QStringLiteral("nothing"));
            if (f == g && !(g->currentIndex().isValid() && g->rowIsVisible(g->currentIndex().row())))
                return QStringLiteral("the grid has the focus on row %1, top row %2")
                    .arg(g->currentIndex().row())
                    .arg(g->topRow());
            return QString();
        };
        deleteShown();
        QVERIFY(p.messages.shown.isEmpty());
        QVERIFY(!p.column(0).contains(first));
        QString why = focusShown();
        QVERIFY2(why.isEmpty(), qPrintable(why));

        // Out of the grid and back with the keys, Space loads a track in view.
        if (Keys::focus() == g)
            Keys::press(Qt::Key_Tab);
        // The focus leaves the grid first if it is there, so tabbing back in is a real re-entry.
        QVERIFY(Keys::tabTo(g));
        why = focusShown();
        QVERIFY2(why.isEmpty(), qPrintable(why));
        // Space on the grid loads the current row's track, whose row must then be in view.
        Keys::press(Qt::Key_Space);
        const QString second = p.w->txtTrack->text();
        QVERIFY(!second.isEmpty());
        // rowOfData maps the loaded track's ID back to its grid row.
        const int loaded = g->rowOfData(p.w->trackInFormId());
        QVERIFY2(
            g->rowIsVisible(loaded),
            qPrintable(QStringLiteral("%1 loaded from row %2, top row %3").arg(second).arg(loaded).arg(g->topRow())));
        QVERIFY(p.w->cmdDelete->isEnabled());
        // The next delete takes that track, the one the user sees.
        deleteShown();
        QVERIFY(!p.column(0).contains(second));
        // Two deletes from 50 rows leave 48.
        QCOMPARE(g->rows(), 48);
        why = focusShown();
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }

    void deleteRefusals()
    {
        TrackFixture p;
        // With no track loaded, Delete refuses at once.
        p.w->DeleteRecord();
        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("No Track selected.")});
        // The track deleted elsewhere meanwhile.
        p.messages.clear();
        p.clickGrid(1);
        // Row 1 holds track ID 3, which is removed behind the form's back after it was loaded.
        QVERIFY(p.db().exec(QStringLiteral("DELETE FROM Tracks WHERE ID = 3")));
        p.w->DeleteRecord();
        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("Track cannot be located.\nNo deletion made.")});
        // A failing step undoes the whole delete and says so.
        p.messages.clear();
        p.clickGrid(2); // Blue in Green, with a musician and lyrics
        // A trigger that aborts any delete on Tracks. Track 2's musician and lyrics must still be
        // there afterwards, so no part of the delete remains.
        QVERIFY(p.db().exec(
            QStringLiteral("CREATE TRIGGER Keep BEFORE DELETE ON Tracks BEGIN SELECT RAISE(ABORT, 'kept'); END")));
        p.w->DeleteRecord();
        QCOMPARE(p.messages.shown.size(), 1);
        QVERIFY(p.messages.shown[0].text.startsWith(QStringLiteral("The Track could not be deleted:")));
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM TrackMusicians WHERE TrackID = 2")), 1);
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Lyrics WHERE Track = 2")), 1);
        QCOMPARE(p.w->txtTrack->text(), QStringLiteral("Blue in Green"));
    }

    void likeMovesToTheChosenAlbum_data()
    {
        QTest::addColumn<bool>("byTrack");
        QTest::newRow("by album") << false;
        QTest::newRow("by track: the album that holds it") << true;
    }
    void likeMovesToTheChosenAlbum()
    {
        QFETCH(bool, byTrack);
        TrackFixture p;
        SoundexScript script;
        // The two answers are set opposite to each other, so the window lands on album 2 only if
        // the kind of search asked for picks the right one.
        script.album = byTrack ? QStringLiteral("1") : QStringLiteral("2");
        script.trackAlbum = byTrack ? QStringLiteral("2") : QStringLiteral("1");
        installSoundex(script);
        // Checking the track option makes the search ask for tracks; otherwise it asks for track
        // albums.
        if (byTrack)
            p.w->optTrack->setChecked(true);
        p.clickGrid(3);
        // Like, sent as a record command, opens the sound-alike window.
        p.main()->sendToActiveChild(RecordCommands::Like);
        QCOMPARE(script.of, std::optional(byTrack ? SoundexRequest::Of::Tracks : SoundexRequest::Of::TrackAlbums));
        QCOMPARE(p.w->lblAlbum->text(), QStringLiteral("Bookends & More"));
        QCOMPARE(p.w->lblTracks->text(), QStringLiteral(" 3 Tracks"));
        // Moving album empties the loaded track and its chart position and date, while the week
        // box keeps 34.
        for (QLineEdit *e : {p.w->txtTrackArtist, p.w->txtTrack, p.w->txtChart, p.w->txtChartDate})
            QVERIFY(e->text().isEmpty());
        QVERIFY(p.w->lblTrackID->text().isEmpty());
        QCOMPARE(p.w->txtChartWeek->text(), QStringLiteral("34")); // kept
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmSoundex")));
        // The factory is removed so that later tests get the real window.
        Forms::runtime().windows().unregisterFactory(QStringLiteral("frmSoundex"));
    }

    void cancelledLikeChangesNothing()
    {
        TrackFixture p;
        SoundexScript script;
        script.cancel = true;
        script.album = QStringLiteral("2");
        installSoundex(script);
        p.clickGrid(3);
        // A cancelled search leaves both the album and the loaded track as they were.
        p.w->cmdSoundex->click();
        QCOMPARE(p.w->lblAlbum->text(), QStringLiteral("Kind of Blue"));
        QCOMPARE(p.w->txtTrack->text(), QStringLiteral("So What"));
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmSoundex")));
        Forms::runtime().windows().unregisterFactory(QStringLiteral("frmSoundex"));
    }

    // Find moves the window to the album chosen and empties its track, its chart position
    // and date with the rest: the track shown before is no longer the window's, so a later
    // change to it does not bring it back.
    void aFoundAlbumLetsGoOfTheTrackShown()
    {
        TrackFixture p;
        DialogScripts dialogs;
        // The script runs when the find window is shown: it types a search, runs it and accepts
        // the result.
        dialogs.scripts[QStringLiteral("frmFind")] = [](Form *f) {
            auto *find = qobject_cast<frmFind *>(f);
            QTest::keyClicks(find->cboSearch, QStringLiteral("Kind"));
            find->cmdSearch->click();
            find->cmdOK->click();
        };
        p.clickGrid(3);
        QCOMPARE(p.w->txtTrack->text(), QStringLiteral("So What"));
        QCOMPARE(p.w->txtChart->text() + u' ' + p.w->txtChartDate->text(), QStringLiteral("5 20/08/1959"));
        p.w->cmdFind->click();
        QCOMPARE(dialogs.ran[QStringLiteral("frmFind")], 1);
        // Find lands on the album already shown, yet the window must still drop the loaded track.
        QCOMPARE(p.w->lblAlbum->text(), QStringLiteral("Kind of Blue"));
        QVERIFY(p.w->txtTrack->text().isEmpty());
        QCOMPARE(p.w->txtChart->text() + p.w->txtChartDate->text(), QString());
        QVERIFY(p.w->lblTrackID->text().isEmpty());
        QVERIFY(!p.w->trackInFormId().isValid());
        QVERIFY(!p.w->cmdLyrics->isEnabled());
        // The formerly shown track is retitled through another connection and the window is made
        // to notice. The grid lists the new title, but the form stays empty.
        QVERIFY(otherConnection(p.db().path(), "UPDATE Tracks SET Title = 'So What (take 2)' WHERE ID = 1"));
        Database::noticeOtherWriters();
        QCoreApplication::processEvents();
        QVERIFY2(p.column(0).contains(QStringLiteral("So What (take 2)")), qPrintable(p.column(0).join(u'|')));
        QVERIFY2(p.w->txtTrack->text().isEmpty(), qPrintable(p.w->txtTrack->text()));
        QVERIFY(!p.w->cmdLyrics->isEnabled());
    }

    void titlesThatLookLikeMarkupShowAsTyped()
    {
        TrackFixture p(trackCatalog()
                       + QStringLiteral("UPDATE Albums SET Title = '<b>Live</b> at Home' WHERE ID = 1;"
                                        "UPDATE Tracks SET Title = '<i>So</i> What' WHERE ID = 1;"));
        // Rendered as markup, a label would draw fewer characters than its text holds.
        auto asTyped = [](const QLabel *l) {
            // A label drawing rich text would be narrower than the plain advance of its text, so a
            // size hint at least that wide means the tags are drawn as characters.
            return !l->text().isEmpty() && l->sizeHint().width() >= l->fontMetrics().horizontalAdvance(l->text());
        };
        QVERIFY(asTyped(p.w->lblAlbum));
        p.clickGrid(1);
        QCOMPARE(p.w->txtTrack->text(), QStringLiteral("<i>So</i> What"));
        p.w->cmdMusicians->click();
        auto *m = qobject_cast<frmTrackMusicians *>(Forms::runtime().find(QStringLiteral("frmTrackMusicians")));
        QVERIFY(m && asTyped(m->lblAlbum) && asTyped(m->lblTrack));
        // Brings the track window back in front of the musicians window before its Lyrics button
        // is clicked.
        p.w->Show();
        p.w->cmdLyrics->click();
        auto *l = qobject_cast<frmLyrics *>(Forms::runtime().find(QStringLiteral("frmLyrics")));
        QVERIFY(l && asTyped(l->lblTitle));
    }
};

SONDRILLA_TEST(TrackEntryTest)
#include "TrackEntryTest.moc"
