/*
 * Checks the cascade deletes of an album, a track, an album's loans, an artist and an artist's
 * albums, each against a catalogue built fresh in a test folder. A test seeds rows with kTwoAlbums
 * or its own SQL, runs a delete, then compares a one-line text image of every dependent table with
 * kBefore, kAfter or a string of its own. Failures are forced by triggers that raise an abort, by
 * a table renamed away from another connection, or by a file another program holds, and each must
 * leave the image at kBefore. Several cases then remove the cause and delete again, which shows
 * the connection was left usable.
 */
#include "common/OtherProgram.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"

#include "platform/db/DatabaseTestHooks.h"
#include "platform/db/Transaction.h"
#include "stores/CascadeDeletes.h"

#include <QTest>

namespace {

// Album 1 with three tracks (each with musicians and lyrics), two loan rows with two loan
// notes, notes and musicians; album 2 with the same kinds of rows, which must survive.
const char *kTwoAlbums = R"(
    INSERT INTO Albums (ID, Title) VALUES (1, 'Gone'), (2, 'Kept');
    INSERT INTO Tracks (ID, Album, Title) VALUES (10, 1, 'a'), (11, 1, 'b'), (12, 1, 'c'), (20, 2, 'd');
    INSERT INTO TrackMusicians (TrackID, Name, Instrument) VALUES
        (10, 'P', 'Bass'), (10, 'Q', 'Drums'), (11, 'P', 'Bass'), (12, 'R', 'Horn'), (20, 'S', 'Harp');
    INSERT INTO Lyrics (Track, Lyrics) VALUES (10, 'la'), (11, 'la'), (12, 'la'), (20, 'la');
    INSERT INTO Loans (Album, Borrower) VALUES (1, 'Ann'), (1, 'Bob'), (2, 'Cy');
    INSERT INTO LoanNotes (LoanID, Title, Note) VALUES (1, 'n1', 'x'), (1, 'n2', 'x'), (2, 'n3', 'x');
    INSERT INTO AlbumNotes (AlbumID, Title, Note) VALUES (1, 'a1', 'x'), (1, 'a2', 'x'), (2, 'a3', 'x');
    INSERT INTO AlbumMusicians (AlbumID, Name, Instrument) VALUES (1, 'M', 'Sax'), (1, 'N', 'Oboe'), (2, 'O', 'Tuba');
)";

// Every row of the catalogue that hangs on album 1 or on album 2, counted per table.
QString contents(Database &db)
{
    // Each table becomes "Name=v1,v2" with its values sorted by the query's own ORDER BY, so two
    // images are equal only when the same rows are left. Joined columns such as TrackID || Name
    // tell apart rows that share an owner, e.g. 10P and 10Q.
    QStringList parts;
    const QList<QPair<QString, QString>> queries{
        {"Albums", "SELECT ID FROM Albums ORDER BY ID"},
        {"Tracks", "SELECT ID FROM Tracks ORDER BY ID"},
        {"TrackMusicians", "SELECT TrackID || Name FROM TrackMusicians ORDER BY 1"},
        {"Lyrics", "SELECT Track FROM Lyrics ORDER BY 1"},
        {"Loans", "SELECT Album || Borrower FROM Loans ORDER BY 1"},
        {"LoanNotes", "SELECT Title FROM LoanNotes ORDER BY 1"},
        {"AlbumNotes", "SELECT Title FROM AlbumNotes ORDER BY 1"},
        {"AlbumMusicians", "SELECT Name FROM AlbumMusicians ORDER BY 1"}};
    // The tables are read in the order of this list, so an expected string must name them in that
    // same order.
    for (const auto &[table, sql] : queries) {
        QStringList values;
        const Result<Rows> r = db.query(sql);
        if (r.ok())
            for (const QVariantList &row : r->rows)
                values << row.value(0).toString();
        // A query that fails, as it does on a dropped table, gives "(missing)" instead of values,
        // so the image also shows which tables exist; dropping Lyrics turns "Lyrics=20" into
        // "Lyrics=(missing)".
        parts << table + u'=' + (r.ok() ? values.join(u',') : QStringLiteral("(missing)"));
    }
    return parts.join(u' ');
}

// The image of kTwoAlbums as seeded; any test where nothing may change compares against it.
const QString kBefore = QStringLiteral(
    "Albums=1,2 Tracks=10,11,12,20 TrackMusicians=10P,10Q,11P,12R,20S Lyrics=10,11,12,20 "
    "Loans=1Ann,1Bob,2Cy LoanNotes=n1,n2,n3 AlbumNotes=a1,a2,a3 AlbumMusicians=M,N,O");
// Only album 2's rows are left: album 1, tracks 10 to 12 with their musicians and lyrics, the
// loans 1Ann and 1Bob, the loan notes n1 and n2, the album notes a1 and a2, and the musicians M
// and N are gone.
const QString kAfter = QStringLiteral(
    "Albums=2 Tracks=20 TrackMusicians=20S Lyrics=20 Loans=2Cy LoanNotes=n3 AlbumNotes=a3 AlbumMusicians=O");

} // namespace

class CascadeDeletesTest : public QObject
{
    Q_OBJECT

private slots:
    // A second delete of an album that no longer exists still reports success; it is not an error.
    void albumGoesWithEverythingThatHangsOnIt()
    {
        TestFolder folder;
        // The catalogue file is made from the SQL in the folder, and value() takes the opened
        // database out of the Result.
        Database db =
            Database::open(folder.makeCatalog(QStringLiteral("c.mdb"), QString::fromUtf8(kTwoAlbums))).value();
        QCOMPARE(contents(db), kBefore);
        QVERIFY(DeleteAlbumCascade(db, 1));
        QCOMPARE(contents(db), kAfter);
        // A second delete of the same album finds nothing and changes nothing.
        QVERIFY(DeleteAlbumCascade(db, 1));
        QCOMPARE(contents(db), kAfter);
    }

    // Album 3 has nothing hanging on it, so after it goes the image is exactly kBefore. The Albums
    // query would show 3 if its row were left.
    void bareAlbumLosesOnlyItsRow()
    {
        TestFolder folder;
        Database db = Database::open(folder.makeCatalog(QStringLiteral("c.mdb"),
                                                        QString::fromUtf8(kTwoAlbums)
                                                            + QStringLiteral("INSERT INTO Albums (ID) VALUES (3);")))
                          .value();
        QVERIFY(DeleteAlbumCascade(db, 3));
        QCOMPARE(contents(db), kBefore);
    }

    // Deleting track 10 on album 1 takes 10P, 10Q and lyrics 10 with it. The loan delete then
    // leaves only the rows shown, and the album, its notes and its musicians stay.
    void trackAndLoanRoutinesDeleteTheirOwnRows()
    {
        TestFolder folder;
        Database db =
            Database::open(folder.makeCatalog(QStringLiteral("c.mdb"), QString::fromUtf8(kTwoAlbums))).value();
        QCOMPARE(DeleteTrackCascade(db, 10, 1), Result<Removal>(Removal::Removed));
        QVERIFY(DeleteAlbumLoans(db, 1)); // every note, one loan
        QCOMPARE(contents(db), QStringLiteral("Albums=1,2 Tracks=11,12,20 TrackMusicians=11P,12R,20S Lyrics=11,12,20 "
                                              "Loans=1Bob,2Cy LoanNotes=n3 AlbumNotes=a1,a2,a3 AlbumMusicians=M,N,O"));
    }

    // A catalogue without a Lyrics table deletes normally. The expected image is kAfter with the
    // lyrics entry read as missing.
    void olderCatalogWithoutLyricsStillDeletes()
    {
        TestFolder folder;
        Database db = Database::open(
                          folder.makeCatalog(QStringLiteral("c.mdb"),
                                             QString::fromUtf8(kTwoAlbums) + QStringLiteral("DROP TABLE Lyrics;")))
                          .value();
        QVERIFY(DeleteAlbumCascade(db, 1));
        QCOMPARE(contents(db),
                 QString(kAfter).replace(QStringLiteral("Lyrics=20"), QStringLiteral("Lyrics=(missing)")));
    }

    // The tracks taken away by another program: what hangs on the album cannot be known,
    // so nothing is deleted (the album's tracks would otherwise be left behind it).
    void aSetThatCannotBeReadDeletesNothing()
    {
        TestFolder folder;
        const QString path = folder.makeCatalog(QStringLiteral("c.mdb"), QString::fromUtf8(kTwoAlbums));
        Database db = Database::open(path).value();
        QVERIFY(takeTableAway(path, QStringLiteral("Tracks")));
        // Both deletes are tried. No album of kTwoAlbums names artist 7, yet the artist delete is
        // refused as well, because the set of its albums' tracks cannot be read.
        for (const Outcome &refused : {DeleteAlbumCascade(db, 1), DeleteArtistAlbumsCascade(db, 7)}) {
            QVERIFY(!refused);
            QCOMPARE(refused.error().number, int(DbError::TableNotFound));
        }
        QVERIFY(otherConnection(path, "ALTER TABLE Away RENAME TO Tracks"));
        // Once Tracks is back, every row is still there: neither refused delete removed anything
        // before it failed.
        QCOMPARE(contents(db), kBefore);
    }

    // A refusal anywhere in the cascade undoes all of it: the album or the track stays
    // whole with everything on it.
    void failureUndoesTheWholeDelete_data()
    {
        QTest::addColumn<bool>("track"); // the track deleted, not the album
        QTest::addColumn<QString>("table");
        QTest::newRow("a track musician") << false << "TrackMusicians";
        QTest::newRow("a loan note") << false << "LoanNotes";
        QTest::newRow("an album note") << false << "AlbumNotes";
        QTest::newRow("the album itself") << false << "Albums";
        QTest::newRow("a track's musicians") << true << "TrackMusicians";
        QTest::newRow("a track's lyrics") << true << "Lyrics";
        QTest::newRow("the track itself") << true << "Tracks";
    }

    void failureUndoesTheWholeDelete()
    {
        QFETCH(bool, track);
        QFETCH(QString, table);
        TestFolder folder;
        Database db =
            Database::open(folder.makeCatalog(QStringLiteral("c.mdb"), QString::fromUtf8(kTwoAlbums))).value();
        // The trigger aborts every delete on the chosen table, whatever the row.
        QVERIFY(db.exec(
            QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(table)));
        // DeleteTrackCascade returns a Result<Removal>, so it is wrapped in an Outcome to give
        // both branches of the lambda one type.
        const auto remove = [&] { return track ? Outcome(DeleteTrackCascade(db, 10, 1)) : DeleteAlbumCascade(db, 1); };
        const Outcome refused = remove();
        QVERIFY(!refused);
        // The engine's own words come back with the failure.
        QVERIFY2(refused.error().text.endsWith(QStringLiteral("refused")), qPrintable(refused.error().text));
        // Rows deleted before the refused step must come back too. An album refused at the Albums
        // row itself still has its tracks and notes.
        QCOMPARE(contents(db), kBefore);
        // The connection is usable afterwards and no transaction is left open.
        QVERIFY(db.exec(QStringLiteral("DROP TRIGGER refuse")));
        // The same delete succeeds once the trigger is dropped. It would not if the failed attempt
        // had left a transaction or lock behind.
        QVERIFY(remove());
        // In the track case the rest of album 1 stays, so there is no whole image to compare.
        if (!track)
            QCOMPARE(contents(db), kAfter);
    }

    // Every album of the artist goes with everything on it, in one pass; another artist's
    // album and what hangs on it stay.
    void artistsAlbumsGoWithEverythingThatHangsOnThem()
    {
        TestFolder folder;
        // Artist 7 gets album 1 and a new album 3 with track 30 and lyrics 30, while album 2 goes
        // to artist 8. kAfter lists none of album 3's rows, so they must all go.
        Database db = Database::open(folder.makeCatalog(
                                         QStringLiteral("c.mdb"),
                                         QString::fromUtf8(kTwoAlbums)
                                             + QStringLiteral(
                                                 "INSERT INTO Albums (ID, Title, ArtistID) VALUES (3, 'Also gone', 7);"
                                                 "INSERT INTO Tracks (ID, Album, Title) VALUES (30, 3, 'e');"
                                                 "INSERT INTO Lyrics (Track, Lyrics) VALUES (30, 'la');"
                                                 "UPDATE Albums SET ArtistID = 7 WHERE ID = 1;"
                                                 "UPDATE Albums SET ArtistID = 8 WHERE ID = 2;")))
                          .value();
        QVERIFY(DeleteArtistAlbumsCascade(db, 7));
        QCOMPARE(contents(db), kAfter);
    }

    // Another program holding the file: the delete waits its while, then gives up whole
    // and says the file is locked.
    void anotherProgramsLockKeepsEverything()
    {
        TestFolder folder;
        const QString path = folder.makeCatalog(QStringLiteral("c.mdb"), QString::fromUtf8(kTwoAlbums));
        Database db = Database::open(path).value();
        // Shortens how long the delete waits on a lock, so the refusal comes quickly.
        DatabaseTestHooks::setLockWait(db, 50);
        {
            // The file stays held only inside this block. Releasing it before the check below lets
            // contents read the file.
            HeldFile other(path);
            QVERIFY(other.isHeld());
            const Outcome refused = DeleteAlbumCascade(db, 1);
            // The held file turns the delete into a Locked error, not a partial delete.
            QCOMPARE(refused.error().number, int(DbError::Locked));
        }
        QCOMPARE(contents(db), kBefore);
    }

    void nestsInsideTheCallersTransaction()
    {
        TestFolder folder;
        Database db =
            Database::open(folder.makeCatalog(QStringLiteral("c.mdb"), QString::fromUtf8(kTwoAlbums))).value();
        {
            // The caller's transaction is opened first, and the album deletes run inside it
            // instead of committing on their own.
            Transaction artistDelete(db);
            QVERIFY(DeleteAlbumCascade(db, 1));
            QVERIFY(DeleteAlbumCascade(db, 2));
            // Inside the transaction both albums are already gone.
            QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Albums"))->toInt(), 0);
        } // not committed: both albums come back
        // The transaction ends without a commit, so both albums and all their rows come back.
        QCOMPARE(contents(db), kBefore);
    }

    // An artist is deleted whole, with its notes and, cascading, its albums with what hangs
    // on them, or not at all: an album that cannot go keeps every other one and the artist.
    void artistDeleteIsAllOrNothing()
    {
        TestFolder folder;
        // Artist 1 owns albums 1 and 2, and artist 2 owns album 3. The trigger refuses only album
        // 2, after album 1 could already have gone.
        const QString path = folder.makeCatalog(QStringLiteral("c.mdb"), QStringLiteral(R"(
            INSERT INTO Artists (ID, Artist) VALUES (1, 'A'), (2, 'B');
            INSERT INTO Albums (ID, Title, ArtistID) VALUES (1, 'One', 1), (2, 'Two', 1), (3, 'Other', 2);
            INSERT INTO Tracks (ID, Album, Title) VALUES (1, 1, 't'), (2, 2, 'u'), (3, 3, 'v');
            INSERT INTO ArtistNotes (ArtistID, Title) VALUES (1, 'n'), (2, 'm');
            -- the second album cannot go
            CREATE TRIGGER keep BEFORE DELETE ON Albums WHEN old.ID = 2 BEGIN SELECT RAISE(ABORT, 'kept'); END;
        )"));
        Database db = Database::open(path).value();
        // Counts in the order Albums/Tracks/ArtistNotes/Artists, so "3/3/2/2" is the seeded
        // catalogue.
        auto snapshot = [&db] {
            return db
                .scalar(QStringLiteral("SELECT (SELECT count(*) FROM Albums) || '/' || (SELECT count(*) FROM "
                                       "Tracks) || '/' || (SELECT count(*) FROM ArtistNotes) || '/' || "
                                       "(SELECT count(*) FROM Artists)"))
                ->toString();
        };
        QVERIFY(!DeleteArtistCascade(db, 1, ArtistAlbums::DeleteWith));
        // Album 1, its track and the artist's note were restored along with album 2.
        QCOMPARE(snapshot(), QStringLiteral("3/3/2/2")); // the first album came back too

        QVERIFY(db.exec(QStringLiteral("DROP TRIGGER keep")));
        QCOMPARE(DeleteArtistCascade(db, 1, ArtistAlbums::DeleteWith), Result<Removal>(Removal::Removed));
        // Only artist 2 is left, with album 3, track 3 and note m, so every count is 1.
        QCOMPARE(snapshot(), QStringLiteral("1/1/1/1"));
        QCOMPARE(db.scalar(QStringLiteral("SELECT Title FROM Albums"))->toString(), QStringLiteral("Other"));
    }

    // The artist delete looks for the artist and its albums itself, inside its transaction,
    // and writes nothing unless it deletes.
    void artistDeleteDecidesForItself_data()
    {
        QTest::addColumn<QString>("catalog");
        QTest::addColumn<int>("albums"); // ArtistAlbums
        QTest::addColumn<int>("answer"); // Removal
        QTest::addColumn<QString>("after");
        // The SQL in bare removes artist 1's only album (5) and its track 50, leaving the artist
        // with no albums.
        const QString bare = QStringLiteral(
            "DELETE FROM Albums WHERE ArtistID = 1; DELETE FROM Tracks WHERE Album = 5;");
        // The SQL in gone removes artist 1 before the delete runs, but leaves its note and album 5
        // behind.
        const QString gone = QStringLiteral("DELETE FROM Artists WHERE ID = 1;");
        // The image when nothing is written. goneKept differs only in the artist row the setup
        // removed, and deleted lacks artist 1 with its note, album 5 and track 50.
        const QString kept = QStringLiteral("Artists=1,2 ArtistNotes=1,2 Albums=5:1,6:2 Tracks=50,60");
        const QString goneKept = QStringLiteral("Artists=2 ArtistNotes=1,2 Albums=5:1,6:2 Tracks=50,60");
        const QString deleted = QStringLiteral("Artists=2 ArtistNotes=2 Albums=6:2 Tracks=60");
        // Each policy gets three rows. With an album, Refuse answers HasAlbums and writes nothing,
        // while DeleteWith deletes the album too.
        for (const auto &[method, albums] :
             {std::pair{"refuse", ArtistAlbums::Refuse}, std::pair{"delete with", ArtistAlbums::DeleteWith}}) {
            const bool with = albums == ArtistAlbums::DeleteWith;
            QTest::addRow("%s, no albums", method) << bare << int(albums) << int(Removal::Removed) << deleted;
            QTest::addRow("%s, an album", method)
                << QString() << int(albums) << int(with ? Removal::Removed : Removal::HasAlbums)
                << (with ? deleted : kept);
            // With the artist already gone, both policies answer Gone and leave its note and album
            // in place.
            QTest::addRow("%s, artist gone", method) << gone << int(albums) << int(Removal::Gone) << goneKept;
        }
    }
    void artistDeleteDecidesForItself()
    {
        QFETCH(QString, catalog);
        QFETCH(int, albums);
        QFETCH(int, answer);
        QFETCH(QString, after);
        TestFolder folder;
        Database db = Database::open(folder.makeCatalog(QStringLiteral("c.mdb"), QStringLiteral(R"(
            INSERT INTO Artists (ID, Artist) VALUES (1, 'A'), (2, 'B');
            INSERT INTO ArtistNotes (ArtistID, Title) VALUES (1, 'n'), (2, 'm');
            INSERT INTO Albums (ID, Title, ArtistID) VALUES (5, 'Five', 1), (6, 'Six', 2);
            INSERT INTO Tracks (ID, Album, Title) VALUES (50, 5, 't'), (60, 6, 'u');
        )") + catalog))
                          .value();
        // This local image shadows the namespace contents and covers only the four tables this
        // catalogue fills.
        const auto contents = [&db] {
            return db
                .scalar(QStringLiteral(
                    "SELECT 'Artists=' || (SELECT group_concat(ID) FROM (SELECT ID FROM Artists ORDER BY 1))"
                    " || ' ArtistNotes=' || (SELECT group_concat(ArtistID) FROM (SELECT ArtistID FROM ArtistNotes "
                    "ORDER BY 1)) || ' Albums=' || (SELECT group_concat(ID || ':' || ArtistID) FROM (SELECT ID, "
                    "ArtistID FROM Albums ORDER BY 1)) || ' Tracks=' || (SELECT group_concat(ID) FROM (SELECT ID "
                    "FROM Tracks ORDER BY 1))"))
                ->toString();
        };
        QCOMPARE(DeleteArtistCascade(db, 1, ArtistAlbums(albums)), Result<Removal>(Removal(answer)));
        QCOMPARE(contents(), after);
        // No outcome, including HasAlbums and Gone, may leave a transaction open.
        QVERIFY(!db.inTransaction());
    }

    // A track another program has moved to another album since it was shown is not the track
    // shown: it is not deleted, nor what hangs on it.
    void aTrackMovedToAnotherAlbumIsGone()
    {
        TestFolder folder;
        const QString path = folder.makeCatalog(QStringLiteral("c.mdb"), QString::fromUtf8(kTwoAlbums));
        Database db = Database::open(path).value();
        // A second connection moves track 10 to album 2 after the test opened the file.
        QVERIFY(otherConnection(path, "UPDATE Tracks SET Album = 2 WHERE ID = 10"));
        // The track is asked for as a track of album 1. Since it is now on album 2, the answer is
        // Gone and nothing is deleted.
        QCOMPARE(DeleteTrackCascade(db, 10, 1), Result<Removal>(Removal::Gone));
        // A track that never existed also answers Gone, not an error.
        QCOMPARE(DeleteTrackCascade(db, 42, 1), Result<Removal>(Removal::Gone));
        // The image lists track IDs only, so the move leaves it equal to kBefore, and 10P and 10Q
        // are still there.
        QCOMPARE(contents(db), kBefore);
        QCOMPARE(db.scalar(QStringLiteral("SELECT Album FROM Tracks WHERE ID = 10"))->toInt(), 2);
        // Named with the album it is now on, the same track is removed along with its musicians.
        QCOMPARE(DeleteTrackCascade(db, 10, 2), Result<Removal>(Removal::Removed));
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM TrackMusicians WHERE TrackID = 10"))->toInt(), 0);
    }

    void noCatalogOpenFails()
    {
        // A default-constructed Database has no catalogue open, so every delete on it must fail.
        Database none;
        QVERIFY(!DeleteAlbumCascade(none, 1));
    }
};

SONDRILLA_TEST(CascadeDeletesTest)
#include "CascadeDeletesTest.moc"
