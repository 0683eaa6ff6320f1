// The track store: an album's tracks, one track of an album, how a track is headed, the
// albums holding the same track, adding a track, the artist's name copies, lyrics written and
// deleted only as shown, and attachments; and a catalogue that cannot be read.

#include "StoreFixture.h"
#include "common/TestMain.h"

#include "stores/Tables.h"
#include "stores/TrackStore.h"

namespace {

// Album 99 is gone, and so is album 2's artist; track 7's title holds a percent sign.
const QString kTracks = QStringLiteral(R"(
    INSERT INTO Artists (ID, Artist) VALUES (1, 'Miles Davis'), (3, 'Simon & Garfunkel');
    INSERT INTO Albums (ID, Title, Artist, ArtistID) VALUES
        (1, 'Kind of Blue', 'Miles Davis (old)', 1), (2, 'Bookends', 'Simon', 2);
    INSERT INTO Tracks (ID, Album, Title, Artist, Position, Side, Chart, ChartDate, Sound) VALUES
        (1, 1, 'So What', 'Miles Davis', 1, 'A', 5, '1959-08-20', 'so.wav'),
        (2, 1, 'blue in green', 'Miles Davis', 3, 'A', NULL, NULL, NULL),
        (3, 2, 'so what', 'MILES DAVIS', 1, 'B', NULL, NULL, NULL),
        (4, 2, 'So What', 'Bill Evans', 2, 'B', NULL, NULL, NULL),
        (5, 99, 'So What', 'miles davis', NULL, NULL, NULL, NULL, NULL),
        (6, 1, 'All Blues', 'Miles Davis', 4, 'B', NULL, NULL, NULL),
        (7, 2, 'So What%', 'Miles Davis', 3, 'B', NULL, NULL, NULL);
    INSERT INTO Lyrics (Track, Lyrics) VALUES (1, 'So what?');
)");

QString text(const QVariant &v) { return v.isNull() ? QStringLiteral("NULL") : v.toString(); }

} // namespace

class TrackStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void listsAnAlbumsTracksInTitleOrderAsStored()
    {
        Catalogue c(kTracks);
        const auto tracks = TrackStore(c.db).albumTracks(1);
        QVERIFY(tracks);
        QStringList rows;
        for (const TrackStore::Listed &t : *tracks)
            rows << QStringList({QString::number(t.id), text(t.title), text(t.artist), text(t.side), text(t.position),
                                 text(t.chart), text(t.chartDate)})
                        .join(u'|');
        QCOMPARE(rows,
                 QStringList({"6|All Blues|Miles Davis|B|4|NULL|NULL", "2|blue in green|Miles Davis|A|3|NULL|NULL",
                              "1|So What|Miles Davis|A|1|5|1959-08-20"}));
        const auto none = TrackStore(c.db).albumTracks(42);
        QVERIFY(none && none->isEmpty());
        // The titles as they were added, whatever their order by title.
        const auto titles = TrackStore(c.db).titlesOf(2);
        QVERIFY(titles);
        QStringList added;
        for (const TrackStore::Titled &track : *titles)
            added << track.title.toString();
        QCOMPARE(added, QStringList({"so what", "So What", "So What%"}));
    }

    void findsATrackOnlyInItsAlbum_data()
    {
        QTest::addColumn<qint64>("track");
        QTest::addColumn<qint64>("album");
        QTest::addColumn<QString>("found");
        QTest::newRow("a track of the album") << qint64(1) << qint64(1) << "So What by Miles Davis, side A";
        QTest::newRow("a track of another album") << qint64(1) << qint64(2) << "(none)";
        QTest::newRow("no such track") << qint64(42) << qint64(1) << "(none)";
    }
    void findsATrackOnlyInItsAlbum()
    {
        QFETCH(qint64, track);
        QFETCH(qint64, album);
        QFETCH(QString, found);
        Catalogue c(kTracks);
        const Lookup<TrackStore::Track> t = TrackStore(c.db).track(track, album);
        QVERIFY(t);
        QCOMPARE(*t ? QStringLiteral("%1 by %2, side %3")
                          .arg((*t)->value(Column::Tracks::Title).toString(),
                               (*t)->value(Column::Tracks::Artist).toString(),
                               (*t)->value(Column::Tracks::Side).toString())
                    : QStringLiteral("(none)"),
                 found);
    }

    void headsATrackWithItsAlbumAsStoredNow_data()
    {
        QTest::addColumn<qint64>("track");
        QTest::addColumn<QString>("heading"); // track|album|artist
        QTest::newRow("the album's artist by its link") << qint64(1) << "So What|Kind of Blue|Miles Davis";
        QTest::newRow("an album gone heads with nothing") << qint64(5) << "So What||";
        QTest::newRow("no such track") << qint64(42) << "(none)";
    }
    void headsATrackWithItsAlbumAsStoredNow()
    {
        QFETCH(qint64, track);
        QFETCH(QString, heading);
        Catalogue c(kTracks);
        const Lookup<TrackStore::Heading> h = TrackStore(c.db).heading(track);
        QVERIFY(h);
        QCOMPARE(*h ? QStringList({(*h)->title.toString(), (*h)->album.title.toString(), (*h)->album.artist.toString()})
                          .join(u'|')
                    : QStringLiteral("(none)"),
                 heading);
    }

    // The same title and artist whatever their case, each compared whole: "So What%" and
    // another artist's "So What" are other tracks. No artist is an artist of its own, an
    // empty one the same.
    void findsTheAlbumsHoldingTheSameTrack_data()
    {
        QTest::addColumn<qint64>("track");
        QTest::addColumn<QStringList>("albums");
        QTest::newRow("an artist's track") << qint64(1) << QStringList({"1 Kind of Blue", "2 Bookends", "99 NULL"});
        QTest::newRow("a track without an artist") << qint64(8) << QStringList({"1 Kind of Blue", "2 Bookends"});
        QTest::newRow("one with an empty artist") << qint64(9) << QStringList({"1 Kind of Blue", "2 Bookends"});
    }
    void findsTheAlbumsHoldingTheSameTrack()
    {
        QFETCH(qint64, track);
        QFETCH(QStringList, albums);
        Catalogue c(kTracks
                    + QStringLiteral("INSERT INTO Tracks (ID, Album, Title, Artist) VALUES (8, 1, 'Intro', NULL), "
                                     "(9, 2, 'intro', ''), (10, 2, 'Intro', 'Miles Davis');"));
        const auto found = TrackStore(c.db).albumsHoldingTrack(track);
        QVERIFY(found);
        QStringList listed;
        for (const TrackStore::AlbumOfTrack &a : *found)
            listed << a.albumId.toString() + u' ' + text(a.title);
        QCOMPARE(listed, albums);
    }

    // A track is stored as typed, with its album's ID, a copy of the album's title as the
    // album holds it now and the title's sound-alike code; what was not typed is NULL, and
    // the chart week and year stand only beside a chart date.
    void addsATrackWithEachValueInItsField()
    {
        namespace Col = Column::Tracks;
        Catalogue c(kTracks);
        const TrackStore store(c.db);
        ColumnValues typed{{Col::Artist, QStringLiteral("Simon & Garfunkel")},
                           {Col::Title, QStringLiteral("America")},
                           {Col::RecordedAs, QStringLiteral("live")},
                           {Col::Position, 5},
                           {Col::Side, QStringLiteral("B")},
                           {Col::Minutes, 3},
                           {Col::Seconds, 35},
                           {Col::MusicBy, QStringLiteral("Simon")},
                           {Col::LyricsBy, QStringLiteral("Paul")},
                           {Col::Chart, 97},
                           {Col::ChartDate, QStringLiteral("1998-01-08")},
                           {Col::ChartWeek, 2},
                           {Col::ChartYear, QStringLiteral("98")}};
        QCOMPARE(store.add(2, typed), storedUnder(8));
        QCOMPARE(
            c.stored(QStringLiteral(
                "SELECT Album||'|'||AlbumTitle||'|'||Artist||'|'||Title||'|'||Soundex||'|'||RecordedAs||'|'||"
                "Position||'|'||Side||'|'||Minutes||'|'||Seconds||'|'||MusicBy||'|'||LyricsBy||'|'||Chart||'|'||"
                "ChartDate||'|'||ChartWeek||'|'||ChartYear FROM Tracks WHERE ID = 8")),
            QStringLiteral("2|Bookends|Simon & Garfunkel|America|A562|live|5|B|3|35|Simon|Paul|97|1998-01-08|2|98"));
        typed = {{Col::Artist, QStringLiteral("Simon & Garfunkel")},
                 {Col::Title, QStringLiteral("America")},
                 {Col::Side, QStringLiteral("b")},
                 {Col::ChartWeek, 2},
                 {Col::ChartYear, QStringLiteral("98")}};
        QCOMPARE(store.add(2, typed), storedUnder(9));
        QCOMPARE(c.stored(QStringLiteral("SELECT quote(Album)||quote(AlbumTitle)||quote(Title)||quote(Artist)||"
                                         "quote(RecordedAs)||quote(Position)||quote(Side)||quote(Minutes)||"
                                         "quote(Chart)||quote(ChartDate)||quote(ChartWeek)||quote(ChartYear)||"
                                         "quote(Soundex) FROM Tracks WHERE ID = 9")),
                 QStringLiteral("2'Bookends''America''Simon & Garfunkel'NULLNULL'b'NULLNULLNULLNULLNULL'A562'"));
    }

    // No track is added to an album gone meanwhile, nor when the engine refuses the write.
    void addsNoTrackWithoutItsAlbumOrWhenRefused_data()
    {
        QTest::addColumn<qint64>("album");
        QTest::addColumn<QString>("other"); // another program's writes first
        QTest::addColumn<bool>("gone");     // the album is said to be gone, not the write refused
        QTest::newRow("album gone") << qint64(2) << "DELETE FROM Albums WHERE ID = 2" << true;
        QTest::newRow("album never there") << qint64(99) << "" << true;
        QTest::newRow("write refused") << qint64(2)
                                       << "CREATE TRIGGER NoMore BEFORE INSERT ON Tracks "
                                          "BEGIN SELECT RAISE(ABORT, 'full'); END"
                                       << false;
    }
    void addsNoTrackWithoutItsAlbumOrWhenRefused()
    {
        QFETCH(qint64, album);
        QFETCH(QString, other);
        QFETCH(bool, gone);
        Catalogue c(kTracks);
        c.otherProgram(other);
        const Result<StoreRows::Saved> added = TrackStore(c.db).add(
            album, {{Column::Tracks::Title, QStringLiteral("America")},
                    {Column::Tracks::Artist, QStringLiteral("Simon & Garfunkel")}});
        QVERIFY(!added);
        QCOMPARE(added.error().number == DbError::RecordDeleted, gone);
        QCOMPARE(c.stored(QStringLiteral("SELECT count(*) FROM Tracks")), QStringLiteral("7"));
    }

    // A track is added only to the album shown: one whose title (in any case) or artist
    // another program changed since it was shown, or another album recorded under its ID,
    // takes none (RecordChanged); other fields of the album changed elsewhere are no matter.
    void addsATrackOnlyToTheAlbumShown_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<int>("error"); // 0: added
        QTest::newRow("another field changed elsewhere") << "UPDATE Albums SET Label = 'XYZ' WHERE ID = 2" << 0;
        QTest::newRow("retitled elsewhere")
            << "UPDATE Albums SET Title = 'Bookends (Remaster)' WHERE ID = 2" << int(DbError::RecordChanged);
        QTest::newRow("the title in another case")
            << "UPDATE Albums SET Title = 'BOOKENDS' WHERE ID = 2" << int(DbError::RecordChanged);
        QTest::newRow("another artist") << "UPDATE Albums SET ArtistID = 1 WHERE ID = 2" << int(DbError::RecordChanged);
        QTest::newRow("another album under its ID")
            << "DELETE FROM Albums WHERE ID = 2; INSERT INTO Albums (ID, Title, Artist, ArtistID) "
               "VALUES (2, 'Second Imposter', 'Miles Davis', 1)"
            << int(DbError::RecordChanged);
    }
    void addsATrackOnlyToTheAlbumShown()
    {
        QFETCH(QString, meanwhile);
        QFETCH(int, error);
        Catalogue c(kTracks);
        c.otherProgram(meanwhile);
        const Result<StoreRows::Saved> added = TrackStore(c.db).add(
            2, {{Column::Tracks::Title, QStringLiteral("America")}},
            {{Column::Albums::Title, QStringLiteral("Bookends")}, {Column::Albums::ArtistID, qint64(2)}});
        if (error)
            QCOMPARE(added.error().number, error);
        else
            QCOMPARE(added, storedUnder(8));
        QCOMPARE(c.stored(QStringLiteral("SELECT count(*) FROM Tracks")),
                 error ? QStringLiteral("7") : QStringLiteral("8"));
    }

    // The artist a track is written with is held against the artists as they are at the
    // save: one another program deleted since it was chosen adds no track, and the answer
    // names its column; a name in another case is the artist recorded, written as given.
    void addsNoTrackByAnArtistGoneMeanwhile_data()
    {
        QTest::addColumn<QString>("artist");
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("stored"); // the new track's artist; empty: none added
        QTest::newRow("the artist gone") << "Simon & Garfunkel"
                                         << "DELETE FROM Artists WHERE ID = 3"
                                         << "";
        QTest::newRow("another case") << "SIMON & garfunkel"
                                      << ""
                                      << "SIMON & garfunkel";
    }
    void addsNoTrackByAnArtistGoneMeanwhile()
    {
        QFETCH(QString, artist);
        QFETCH(QString, meanwhile);
        QFETCH(QString, stored);
        Catalogue c(kTracks);
        c.otherProgram(meanwhile);
        const Result<StoreRows::Saved> added = TrackStore(c.db).add(
            2, {{Column::Tracks::Title, QStringLiteral("America")}, {Column::Tracks::Artist, artist}});
        QVERIFY(added);
        if (stored.isEmpty()) {
            QCOMPARE(*added, StoreRows::Saved{.notRecorded = Column::Tracks::Artist});
            QCOMPARE(c.stored(QStringLiteral("SELECT count(*) FROM Tracks")), QStringLiteral("7"));
        } else {
            QCOMPARE(added, storedUnder(8));
            QCOMPARE(c.stored(QStringLiteral("SELECT Artist FROM Tracks WHERE ID = 8")), stored);
        }
    }

    void renamesEveryCopyOfTheOldNameAndNoOther()
    {
        Catalogue c(kTracks);
        QVERIFY(TrackStore(c.db).renameArtistCopies(QStringLiteral("Miles Davis"), QStringLiteral("Miles")));
        QCOMPARE(
            c.stored(QStringLiteral("SELECT group_concat(Artist, '|') FROM (SELECT Artist FROM Tracks ORDER BY ID)")),
            QStringLiteral("Miles|Miles|Miles|Bill Evans|Miles|Miles|Miles"));
    }

    void keepsLyricsByTrack()
    {
        Catalogue c(kTracks);
        const TrackStore store(c.db);
        QCOMPARE(store.isStored(2), Result<bool>(true));
        QCOMPARE(store.isStored(42), Result<bool>(false));
        QCOMPARE(store.storedLyrics(1).value()->text, QStringLiteral("So what?"));
        // None stored: none read, and the track takes its first.
        QVERIFY(!store.storedLyrics(2).value());
        QCOMPARE(store.addLyrics(2, QStringLiteral("Blue")),
                 Result<TrackStore::LyricsWrite>(TrackStore::LyricsWrite::Stored));
        QCOMPARE(store.storedLyrics(2).value()->text, QStringLiteral("Blue"));
    }

    // A write of lyrics settles in itself what it depends on: an add to a track that has
    // lyrics, or to one gone, stores nothing and says which; an edit of a row gone (or of a
    // track gone) stores nothing either, nor one of lyrics another program wrote to since
    // they were shown, which says so.
    void writesLyricsOnlyWhereTheCatalogueStillAllowsThem_data()
    {
        QTest::addColumn<bool>("adding");
        QTest::addColumn<qint64>("track");
        QTest::addColumn<QString>("result"); // stored, gone, recorded, or the error number
        QTest::addColumn<QString>("after");  // the lyrics by track, as stored afterwards
        QTest::addColumn<QString>("shown");  // what an edit began from
        QTest::newRow("added to a track without") << true << qint64(2) << "stored"
                                                  << "1:So what?|2:New"
                                                  << "So what?";
        QTest::newRow("added to a track with lyrics") << true << qint64(1) << "recorded"
                                                      << "1:So what?"
                                                      << "So what?";
        QTest::newRow("added to a track gone") << true << qint64(42) << "gone"
                                               << "1:So what?"
                                               << "So what?";
        QTest::newRow("edited") << false << qint64(1) << "stored"
                                << "1:New"
                                << "So what?";
        QTest::newRow("edited, the track gone") << false << qint64(42) << "gone"
                                                << "1:So what?"
                                                << "So what?";
        QTest::newRow("edited, the row gone from the track") << false << qint64(2) << "3167"
                                                             << "1:So what?"
                                                             << "So what?";
        // Another program wrote other lyrics for the track since the text was shown.
        QTest::newRow("edited, the text no longer what was shown") << false << qint64(1) << "3197"
                                                                   << "1:So what?"
                                                                   << "Kind of blue";
    }
    void writesLyricsOnlyWhereTheCatalogueStillAllowsThem()
    {
        QFETCH(bool, adding);
        QFETCH(qint64, track);
        QFETCH(QString, result);
        QFETCH(QString, after);
        QFETCH(QString, shown);
        Catalogue c(kTracks);
        const TrackStore store(c.db);
        const qint64 row = c.db.scalar(QStringLiteral("SELECT rowid FROM Lyrics WHERE Track = 1"))->toLongLong();
        const Result<TrackStore::LyricsWrite> written = adding ? store.addLyrics(track, QStringLiteral("New"))
                                                               : store.storeLyrics(track, row, shown,
                                                                                   QStringLiteral("New"));
        const QString outcome = !written.ok()                                 ? QString::number(written.error().number)
                                : *written == TrackStore::LyricsWrite::Stored ? QStringLiteral("stored")
                                : *written == TrackStore::LyricsWrite::TrackGone ? QStringLiteral("gone")
                                                                                 : QStringLiteral("recorded");
        QCOMPARE(outcome, result);
        QCOMPARE(c.stored(QStringLiteral("SELECT group_concat(Track || ':' || Lyrics, '|') FROM "
                                         "(SELECT * FROM Lyrics ORDER BY Track)")),
                 after);
    }

    void readsATracksLyricsWithTheirRow()
    {
        Catalogue c(kTracks);
        const TrackStore store(c.db);
        const Lookup<TrackStore::StoredLyrics> so = store.storedLyrics(1);
        QVERIFY(so && *so);
        QCOMPARE((*so)->text, QStringLiteral("So what?"));
        QCOMPARE(c.stored(QStringLiteral("SELECT Track FROM Lyrics WHERE rowid = ?"), {(*so)->rowId}),
                 QStringLiteral("1"));
        const Lookup<TrackStore::StoredLyrics> none = store.storedLyrics(2);
        QVERIFY(none && !*none);
    }

    // Lyrics are deleted only while their row is still the track's and holds the text
    // shown: one written to meanwhile is changed, one deleted meanwhile, or whose row went
    // to another track's lyrics, is gone, and the row is left as it is.
    void deletesLyricsOnlyAsShown_data()
    {
        QTest::addColumn<QString>("meanwhile"); // another program's writes
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("after"); // the lyrics by track, as stored afterwards
        QTest::newRow("as shown") << QString() << int(DbError::None) << "";
        QTest::newRow("written to meanwhile")
            << "UPDATE Lyrics SET Lyrics = 'So what!'" << int(DbError::RecordChanged) << "1:So what!";
        QTest::newRow("deleted meanwhile") << "DELETE FROM Lyrics" << int(DbError::RecordDeleted) << "";
        QTest::newRow("its row another track's")
            << "DELETE FROM Lyrics; INSERT INTO Lyrics (rowid, Track, Lyrics) VALUES (1, 2, 'So what?')"
            << int(DbError::RecordDeleted) << "2:So what?";
    }
    void deletesLyricsOnlyAsShown()
    {
        QFETCH(QString, meanwhile);
        QFETCH(int, error);
        QFETCH(QString, after);
        Catalogue c(kTracks);
        QCOMPARE(c.stored(QStringLiteral("SELECT rowid FROM Lyrics")), QStringLiteral("1"));
        c.otherProgram(meanwhile);
        QCOMPARE(TrackStore(c.db).removeLyrics(1, 1, QStringLiteral("So what?")).error().number, error);
        QCOMPARE(c.stored(QStringLiteral("SELECT group_concat(Track || ':' || Lyrics, '|') FROM Lyrics")), after);
    }

    void attachesAFileToATrack()
    {
        Catalogue c(kTracks);
        const TrackStore store(c.db);
        const Lookup<Attachment> sound = store.attachment(1, Attached::Sound);
        QVERIFY(sound && *sound);
        QCOMPARE((*sound)->name + u'|' + (*sound)->path, QStringLiteral("So What|so.wav"));
        QVERIFY(store.setAttachment(2, Attached::Video, QStringLiteral("green.avi")));
        QCOMPARE(c.stored(QStringLiteral("SELECT quote(Sound) || quote(Video) FROM Tracks WHERE ID = 2")),
                 QStringLiteral("NULL'green.avi'"));
        QVERIFY(!store.setAttachment(42, Attached::Video, QStringLiteral("x.avi")));
    }

    void anUnreadableCatalogueIsNeverNone_data() { unreadableCatalogues(); }
    void anUnreadableCatalogueIsNeverNone()
    {
        QFETCH(int, fault);
        Catalogue c(kTracks);
        c.spoil(fault, {QStringLiteral("Tracks"), QStringLiteral("Lyrics")});
        const TrackStore store(c.db);
        QVERIFY(!store.albumTracks(1));
        QVERIFY(!store.titlesOf(1));
        QVERIFY(!store.track(1, 1));
        QVERIFY(!store.isStored(1).ok());
        QVERIFY(!store.heading(1));
        QVERIFY(!store.albumsHoldingTrack(1));
        QVERIFY(!store.attachment(1, Attached::Sound));
        QVERIFY(!store.storedLyrics(1));
        QVERIFY(!store.removeLyrics(1, 1, QStringLiteral("So what?")));
        QVERIFY(!store.addLyrics(2, QStringLiteral("New")).ok());
        QVERIFY(!store.storeLyrics(1, 1, QStringLiteral("Old"), QStringLiteral("New")).ok());
        QVERIFY(!store.renameArtistCopies(QStringLiteral("Miles Davis"), QStringLiteral("Miles")));
        QVERIFY(!store.setAttachment(1, Attached::Sound, QStringLiteral("x.wav")));
    }
};

SONDRILLA_TEST(TrackStoreTest)
#include "TrackStoreTest.moc"
