// The album store: whether albums are stored, how an album is headed, an artist's titles,
// the artist's name copies and the attachments, saving an album; and a catalogue that
// cannot be read.

#include "StoreFixture.h"
#include "common/TestMain.h"

#include "stores/AlbumStore.h"

namespace {

// Artist 2 was renamed after album 3 took a copy of the name; album 4's artist is gone.
const QString kAlbums = QStringLiteral(R"(
    INSERT INTO Artists (ID, Artist) VALUES (1, 'Miles Davis'), (2, 'Nina Simone'), (3, 'Nobody Yet');
    INSERT INTO Albums (ID, Title, Artist, ArtistID, Medium, Photo) VALUES
        (1, 'Sketches of Spain', 'Miles Davis', 1, 'LP', 'spain.bmp'),
        (2, 'Kind of Blue', 'Miles Davis', 1, 'CD', NULL),
        (3, 'Pastel Blues', 'Nina Simone (old)', 2, 'CD', NULL),
        (4, 'Lost Album', 'Gone Artist', 99, NULL, NULL),
        (5, 'all Blues', 'MILES DAVIS', 1, 'CD', NULL);
)");

// Two albums with their tracks, each track with its copy of the album's title.
const QString kTracked = QStringLiteral(R"(
    INSERT INTO Categories VALUES ('Jazz'), ('Blues');
    INSERT INTO Medium VALUES ('Compact Disc', 'CD'), ('Long Play Vinyl', 'LP');
    INSERT INTO Artists (ID, Artist) VALUES (1, 'Miles Davis'), (2, 'Nina Simone');
    INSERT INTO Albums (ID, Title, Artist, ArtistID, Category, Medium, Label, Soundex) VALUES
        (1, 'Kind of Blue', 'Miles Davis', 1, 'Jazz', 'CD', 'Columbia', 'K531'),
        (2, 'Pastel Blues', 'Nina Simone', 2, 'Blues', 'LP', NULL, 'P234');
    INSERT INTO Tracks (ID, Album, AlbumTitle, Title) VALUES
        (1, 1, 'Kind of Blue', 'So What'), (2, 1, 'kind of blue', 'Blue in Green'), (3, 2, 'Pastel Blues', 'Sinnerman');
)");

// An album's row and its tracks' copies of its title, every value quoted.
QString albumAndCopies(const Catalogue &c, qint64 id)
{
    return c.stored(QStringLiteral("SELECT quote(Title)||quote(Artist)||quote(ArtistID)||quote(Category)||"
                                   "quote(Medium)||quote(Label)||quote(Soundex) FROM Albums WHERE ID = ?1"),
                    {id})
           + u'|'
           + c.stored(QStringLiteral("SELECT group_concat(AlbumTitle, '/') FROM "
                                     "(SELECT AlbumTitle FROM Tracks WHERE Album = ?1 ORDER BY ID)"),
                      {id});
}

} // namespace

class AlbumStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void tellsWhetherAlbumsAreStored()
    {
        Catalogue c(kAlbums);
        const AlbumStore albums(c.db);
        QCOMPARE(albums.isStored(3), Result<bool>(true));
        QCOMPARE(albums.isStored(42), Result<bool>(false));
        QCOMPARE(*albums.hasAlbums(), true);
        QCOMPARE(*albums.hasAlbumsBy(2), true);
        QCOMPARE(*albums.hasAlbumsBy(3), false);
        Catalogue empty;
        QCOMPARE(*AlbumStore(empty.db).hasAlbums(), false);
    }

    void headsAnAlbumWithItsArtistsNameAsStoredNow_data()
    {
        QTest::addColumn<qint64>("album");
        QTest::addColumn<QString>("heading"); // title|artist|medium
        QTest::newRow("the linked artist") << qint64(2) << "Kind of Blue|Miles Davis|CD";
        QTest::newRow("an artist renamed since") << qint64(3) << "Pastel Blues|Nina Simone|CD";
        QTest::newRow("an artist gone: the album's own copy") << qint64(4) << "Lost Album|Gone Artist|";
    }
    void headsAnAlbumWithItsArtistsNameAsStoredNow()
    {
        QFETCH(qint64, album);
        QFETCH(QString, heading);
        Catalogue c(kAlbums);
        const Lookup<AlbumStore::Heading> h = AlbumStore(c.db).heading(album);
        QVERIFY(h && *h);
        QCOMPARE(QStringList({(*h)->title.toString(), (*h)->artist.toString(), (*h)->medium.toString()}).join(u'|'),
                 heading);
    }

    void anAlbumNotStoredHasNoHeading()
    {
        Catalogue c(kAlbums);
        const Lookup<AlbumStore::Heading> h = AlbumStore(c.db).heading(42);
        QVERIFY(h);
        QVERIFY(!*h);
    }

    void listsAnArtistsTitlesInTitleOrderWhateverTheirCase()
    {
        Catalogue c(kAlbums);
        QCOMPARE(AlbumStore(c.db).titlesBy(1), Result<QStringList>({"all Blues", "Kind of Blue", "Sketches of Spain"}));
        QCOMPARE(AlbumStore(c.db).titlesBy(3), Result<QStringList>(QStringList()));
    }

    // Every album, in the order of its line whatever the case: by title, then by artist.
    void listsEveryAlbumInTheOrderOfItsLine()
    {
        Catalogue c(kAlbums
                    + QStringLiteral("INSERT INTO Albums (ID, Title, Artist) VALUES (6, 'Kind Of Blue', "
                                     "'Bill Evans');"));
        const RecordSource listed = AlbumStore::listed();
        const Result<Rows> rows = c.db.query(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                                                 .arg(listed.columnList(), listed.from(), listed.orderList()));
        QVERIFY(rows);
        QStringList lines;
        for (const QVariantList &row : rows->rows)
            lines << QStringLiteral("%1 %2 / %3")
                         .arg(row.value(0).toString(), row.value(1).toString(), row.value(2).toString());
        QCOMPARE(lines, QStringList({"5 all Blues / MILES DAVIS", "6 Kind Of Blue / Bill Evans",
                                     "2 Kind of Blue / Miles Davis", "4 Lost Album / Gone Artist",
                                     "3 Pastel Blues / Nina Simone (old)", "1 Sketches of Spain / Miles Davis"}));
    }

    void renamesEveryCopyOfTheOldNameAndNoOther()
    {
        // Names are unique whatever their case, so a copy in another case is the artist's too.
        Catalogue c(kAlbums);
        QVERIFY(AlbumStore(c.db).renameArtistCopies(QStringLiteral("Miles Davis"), QStringLiteral("Miles")));
        QCOMPARE(
            c.stored(QStringLiteral("SELECT group_concat(Artist, '|') FROM (SELECT Artist FROM Albums ORDER BY ID)")),
            QStringLiteral("Miles|Miles|Nina Simone (old)|Gone Artist|Miles"));
    }

    // An edit writes what was typed, the title's sound-alike code and the artist chosen,
    // and gives the title to every track's copy; what was not typed stays as it was, and
    // no other album or track changes.
    void savesAnEditedAlbumWithItsTitleCopies()
    {
        Catalogue c(kTracked);
        const Result<StoreRows::Saved> saved = AlbumStore(c.db).save(
            {1,
             {{QStringLiteral("Title"), QStringLiteral("Sketches of Spain")}, {QStringLiteral("Label"), QVariant()}},
             2,
             QStringLiteral("Nina Simone")});
        QCOMPARE(saved, storedUnder(1));
        QCOMPARE(albumAndCopies(c, 1), QStringLiteral("'Sketches of Spain''Nina Simone'2'Jazz''CD'NULL'S232'|"
                                                      "Sketches of Spain/Sketches of Spain"));
        QCOMPARE(albumAndCopies(c, 2),
                 QStringLiteral("'Pastel Blues''Nina Simone'2'Blues''LP'NULL'P234'|Pastel Blues"));
    }

    // An edit that leaves the title untouched writes no title: the code and the tracks'
    // copies follow the title stored, not the one the window showed before another program
    // changed it.
    void anUntouchedTitleChangedMeanwhileKeepsItsCodeAndCopies()
    {
        Catalogue c(kTracked + "UPDATE Albums SET Title = 'Milestones' WHERE ID = 1;");
        const Result<StoreRows::Saved> saved = AlbumStore(c.db).save(
            {1, {{QStringLiteral("Label"), QStringLiteral("Legacy")}}, 1, QStringLiteral("Miles Davis")});
        QCOMPARE(saved, storedUnder(1));
        QCOMPARE(albumAndCopies(c, 1), QStringLiteral("'Milestones''Miles Davis'1'Jazz''CD''Legacy''M423'|"
                                                      "Milestones/Milestones"));
    }

    // An edit writes only over the album shown, and of it only what the user changed: a
    // field another program changed meanwhile keeps that program's value, and so do the
    // album's artist and its copy of the name where the artist shown is chosen again. A row
    // of the album's ID under another title (in any case) or another artist, whether that
    // album was changed or another recorded under its ID, is written nothing: RecordChanged.
    void writesOnlyWhatWasChangedOverTheAlbumShown_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<qint64>("artist"); // the artist chosen
        QTest::addColumn<int>("error");     // 0: saved
        QTest::addColumn<QString>("row");   // Title|Artist|ArtistID|Label|Condition|Soundex
        const QString label = "UPDATE Albums SET Label = 'XYZ', Artist = 'M. Davis' WHERE ID = 1;";
        QTest::newRow("fields changed elsewhere, the artist shown")
            << label << qint64(1) << 0 << "Kind of Blue|M. Davis|1|XYZ|Worn out|K531";
        QTest::newRow("fields changed elsewhere, another artist chosen")
            << label << qint64(2) << 0 << "Kind of Blue|Nina Simone|2|XYZ|Worn out|K531";
        QTest::newRow("the title changed elsewhere")
            << "UPDATE Albums SET Title = 'Milestones' WHERE ID = 1;" << qint64(1) << int(DbError::RecordChanged)
            << "Milestones|Miles Davis|1|Columbia||K531";
        QTest::newRow("the title in another case")
            << "UPDATE Albums SET Title = 'KIND OF BLUE' WHERE ID = 1;" << qint64(1) << int(DbError::RecordChanged)
            << "KIND OF BLUE|Miles Davis|1|Columbia||K531";
        QTest::newRow("the artist changed elsewhere")
            << "UPDATE Albums SET Artist = 'Nina Simone', ArtistID = 2, Label = 'XYZ' WHERE ID = 1;" << qint64(1)
            << int(DbError::RecordChanged) << "Kind of Blue|Nina Simone|2|XYZ||K531";
        QTest::newRow("another album under its ID")
            << "DELETE FROM Albums WHERE ID = 1; INSERT INTO Albums (ID, Title, Artist, ArtistID, Soundex) "
               "VALUES (1, 'Second Imposter', 'Nina Simone', 2, 'S235');"
            << qint64(1) << int(DbError::RecordChanged) << "Second Imposter|Nina Simone|2|||S235";
        QTest::newRow("the album deleted")
            << "DELETE FROM Albums WHERE ID = 1;" << qint64(1) << int(DbError::RecordDeleted) << "";
    }
    void writesOnlyWhatWasChangedOverTheAlbumShown()
    {
        QFETCH(QString, meanwhile);
        QFETCH(qint64, artist);
        QFETCH(int, error);
        QFETCH(QString, row);
        Catalogue c(kTracked);
        c.otherProgram(meanwhile);
        const Result<StoreRows::Saved> saved = AlbumStore(c.db).save(
            {1,
             {{QStringLiteral("Condition"), QStringLiteral("Worn out")}},
             artist,
             artist == 1 ? QStringLiteral("Miles Davis") : QStringLiteral("Nina Simone"),
             {{QStringLiteral("Title"), QStringLiteral("Kind of Blue")}, {QStringLiteral("ArtistID"), qint64(1)}}});
        if (error)
            QCOMPARE(saved.error().number, error);
        else
            QCOMPARE(saved, storedUnder(1));
        QCOMPARE(c.stored(QStringLiteral("SELECT Title||'|'||Artist||'|'||ArtistID||'|'||IFNULL(Label, '')||'|'||"
                                         "IFNULL(Condition, '')||'|'||Soundex FROM Albums WHERE ID = 1")),
                 row);
        // The tracks' copies follow only a title stored by the save.
        QCOMPARE(c.stored(QStringLiteral("SELECT group_concat(AlbumTitle, '/') FROM "
                                         "(SELECT AlbumTitle FROM Tracks WHERE Album = 1 ORDER BY ID)")),
                 QStringLiteral("Kind of Blue/kind of blue"));
    }

    void savesANewAlbumWithItsCodeAndArtist()
    {
        Catalogue c(kTracked);
        const Result<StoreRows::Saved> saved = AlbumStore(c.db).save(
            {std::nullopt,
             {{QStringLiteral("Title"), QStringLiteral("Milestones")},
              {QStringLiteral("Category"), QStringLiteral("Jazz")},
              {QStringLiteral("Medium"), QStringLiteral("LP")}},
             1,
             QStringLiteral("Miles Davis")});
        QCOMPARE(saved, storedUnder(3));
        QCOMPARE(albumAndCopies(c, 3), QStringLiteral("'Milestones''Miles Davis'1'Jazz''LP'NULL'M423'|"));
        QCOMPARE(albumAndCopies(c, 1), QStringLiteral("'Kind of Blue''Miles Davis'1'Jazz''CD''Columbia''K531'|"
                                                      "Kind of Blue/kind of blue"));
    }

    // A save is all or nothing: an album deleted meanwhile by another program (its tracks
    // left behind) is no longer recorded, and a refused step keeps every step before it
    // from the catalogue.
    void aSaveThatFailsPartWayLeavesNothing_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<int>("error");
        QTest::newRow("the album deleted") << "DELETE FROM Albums WHERE ID = 1;" << int(DbError::RecordDeleted);
        QTest::newRow("a track's copy refused")
            << "CREATE TRIGGER keep BEFORE UPDATE OF AlbumTitle ON Tracks WHEN OLD.ID = 2 "
               "BEGIN SELECT RAISE(ABORT, 'copy kept'); END;"
            << int(DbError::General);
    }
    void aSaveThatFailsPartWayLeavesNothing()
    {
        QFETCH(QString, meanwhile);
        QFETCH(int, error);
        Catalogue c(kTracked + meanwhile);
        const QString before = albumAndCopies(c, 1);
        const Result<StoreRows::Saved> saved = AlbumStore(c.db).save(
            {1, {{QStringLiteral("Title"), QStringLiteral("Milestones")}}, 1, QStringLiteral("Miles Davis")});
        QVERIFY(!saved);
        QCOMPARE(saved.error().number == DbError::RecordDeleted, error == DbError::RecordDeleted);
        QCOMPARE(albumAndCopies(c, 1), before);
        QCOMPARE(c.stored(QStringLiteral(
                     "SELECT group_concat(AlbumTitle, '/') FROM (SELECT AlbumTitle FROM Tracks ORDER BY ID)")),
                 QStringLiteral("Kind of Blue/kind of blue/Pastel Blues"));
    }

    // A category, medium or artist written is held against the catalogue as it is at the
    // save: one another program deleted since it was chosen stores nothing, and the answer
    // names its column; a name in another case is the one recorded, stored as typed. What an edit leaves as
    // it was is not written, so a category deleted since stays on the album.
    void aChosenReferenceGoneMeanwhileStoresNothing_data()
    {
        QTest::addColumn<qint64>("edited"); // 0: a new album
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("medium");
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("notRecorded"); // empty: stored
        QTest::addColumn<QString>("row");         // Category|Medium|ArtistID|Label of the album saved
        QTest::newRow("a new album's category gone") << qint64(0) << "Jazz"
                                                     << "LP"
                                                     << "DELETE FROM Categories WHERE Category = 'Jazz'"
                                                     << "Category"
                                                     << "";
        QTest::newRow("a new album's medium gone") << qint64(0) << "Jazz"
                                                   << "LP"
                                                   << "DELETE FROM Medium WHERE Code = 'LP'"
                                                   << "Medium"
                                                   << "";
        QTest::newRow("a new album's artist gone") << qint64(0) << "Jazz"
                                                   << "LP"
                                                   << "DELETE FROM Artists WHERE ID = 1"
                                                   << "Artist"
                                                   << "";
        QTest::newRow("names in another case") << qint64(0) << "jAZZ"
                                               << "lp"
                                               << ""
                                               << ""
                                               << "jAZZ|lp|1|Legacy";
        QTest::newRow("an edit that keeps a category gone") << qint64(1) << ""
                                                            << ""
                                                            << "DELETE FROM Categories WHERE Category = 'Jazz'"
                                                            << ""
                                                            << "Jazz|CD|1|Legacy";
        QTest::newRow("an edit that chooses a category gone") << qint64(1) << "Blues"
                                                              << ""
                                                              << "DELETE FROM Categories WHERE Category = 'Blues'"
                                                              << "Category"
                                                              << "Jazz|CD|1|Columbia";
    }
    void aChosenReferenceGoneMeanwhileStoresNothing()
    {
        QFETCH(qint64, edited);
        QFETCH(QString, category);
        QFETCH(QString, medium);
        QFETCH(QString, meanwhile);
        QFETCH(QString, notRecorded);
        QFETCH(QString, row);
        Catalogue c(kTracked);
        c.otherProgram(meanwhile);
        ColumnValues typed{{QStringLiteral("Label"), QStringLiteral("Legacy")}};
        if (!edited)
            typed << std::pair{QStringLiteral("Title"), QVariant(QStringLiteral("Milestones"))};
        if (!category.isEmpty())
            typed << std::pair{QStringLiteral("Category"), QVariant(category)};
        if (!medium.isEmpty())
            typed << std::pair{QStringLiteral("Medium"), QVariant(medium)};
        const std::optional<qint64> id = edited ? std::optional(edited) : std::nullopt;
        const QString before = albumAndCopies(c, 1);
        const Result<StoreRows::Saved> saved = AlbumStore(c.db).save(
            {id,
             typed,
             1,
             QStringLiteral("Miles Davis"),
             {{QStringLiteral("Title"), QStringLiteral("Kind of Blue")}, {QStringLiteral("ArtistID"), qint64(1)}}});
        QVERIFY(saved);
        QCOMPARE(saved->notRecorded, notRecorded);
        const qint64 album = edited ? edited : 3;
        QCOMPARE(saved->id, notRecorded.isEmpty() ? std::optional(album) : std::nullopt);
        if (!notRecorded.isEmpty()) {
            QCOMPARE(c.stored(QStringLiteral("SELECT count(*) FROM Albums")), QStringLiteral("2"));
            QCOMPARE(albumAndCopies(c, 1), before);
        }
        if (!row.isEmpty())
            QCOMPARE(c.stored(QStringLiteral("SELECT Category||'|'||Medium||'|'||ArtistID||'|'||Label FROM Albums "
                                             "WHERE ID = ?"),
                              {album}),
                     row);
    }

    void attachesReadsAndRemovesAFile()
    {
        Catalogue c(kAlbums);
        const AlbumStore albums(c.db);
        const Lookup<Attachment> photo = albums.attachment(1, Attached::Photo);
        QVERIFY(photo && *photo);
        QCOMPARE((*photo)->name, QStringLiteral("Sketches of Spain"));
        QCOMPARE((*photo)->path, QStringLiteral("spain.bmp"));

        QVERIFY(albums.setAttachment(2, Attached::Video, QStringLiteral("/films/blue.avi")));
        QCOMPARE(
            c.stored(QStringLiteral("SELECT quote(Photo) || quote(Sound) || quote(Video) FROM Albums WHERE ID = 2")),
            QStringLiteral("NULLNULL'/films/blue.avi'"));
        // An empty path removes the attachment: the field is NULL, not empty text.
        QVERIFY(albums.setAttachment(1, Attached::Photo, QString()));
        QCOMPARE(c.stored(QStringLiteral("SELECT quote(Photo) FROM Albums WHERE ID = 1")), QStringLiteral("NULL"));

        // No album takes a file for an ID that names none.
        QVERIFY(!albums.setAttachment(42, Attached::Sound, QStringLiteral("x.wav")));
        const Lookup<Attachment> none = albums.attachment(42, Attached::Sound);
        QVERIFY(none && !*none);
    }

    // The adjuster's write: every cost that is not empty through the function, in one
    // statement; a refusal of any album keeps every cost and says the engine's words.
    void rewritesEveryCostThroughTheFunction_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("costs");
        QTest::newRow("written") << QString() << "14.4 20 NULL 0";
        QTest::newRow("refused") << "CREATE TRIGGER keep BEFORE UPDATE OF ReplacementCost ON Albums WHEN OLD.ID = 2 "
                                    "BEGIN SELECT RAISE(ABORT, 'cost kept'); END;"
                                 << "14.36 20 NULL 0.04";
    }
    void rewritesEveryCostThroughTheFunction()
    {
        QFETCH(QString, refusal);
        QFETCH(QString, costs);
        Catalogue c(QStringLiteral("INSERT INTO Albums (ID, ReplacementCost) VALUES (1, 14.36), (2, 20), (3, NULL), "
                                   "(4, 0.04);")
                    + refusal);
        // The engine's own round() stands in for the adjuster's function: a factor of "1"
        // keeps one decimal place.
        const Outcome done = AlbumStore(c.db).adjustReplacementCosts(QStringLiteral("round"), QStringLiteral("1"));
        QCOMPARE(done.ok(), refusal.isEmpty());
        QCOMPARE(done.error().text.contains(QStringLiteral("cost kept")), !refusal.isEmpty());
        QCOMPARE(c.stored(QStringLiteral("SELECT group_concat(quote(ReplacementCost), ' ') FROM "
                                         "(SELECT ReplacementCost FROM Albums ORDER BY ID)")),
                 costs);
    }

    void anUnreadableCatalogueIsNeverNone_data() { unreadableCatalogues(); }
    void anUnreadableCatalogueIsNeverNone()
    {
        QFETCH(int, fault);
        Catalogue c(kAlbums);
        c.spoil(fault, {QStringLiteral("Albums")});
        const AlbumStore albums(c.db);
        QVERIFY(!albums.isStored(1).ok());
        QVERIFY(!albums.hasAlbums().ok());
        QVERIFY(albums.hasAlbumsBy(1).error().isError());
        QVERIFY(!albums.heading(1));
        QVERIFY(!albums.titlesBy(1));
        QVERIFY(!albums.attachment(1, Attached::Photo));
        QVERIFY(!albums.renameArtistCopies(QStringLiteral("Miles Davis"), QStringLiteral("Miles")));
        QVERIFY(!albums.setAttachment(1, Attached::Photo, QStringLiteral("x.bmp")));
        QVERIFY(!albums.save({1, {}, 1, QStringLiteral("Miles Davis")}));
    }
};

SONDRILLA_TEST(AlbumStoreTest)
#include "AlbumStoreTest.moc"
