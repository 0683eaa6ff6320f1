/*
 * Opens copies of the three shipped database files through Database and checks what they hold.
 * Each file passes SQLite's integrity check. The template has every catalogue table and no rows,
 * the sample holds a consistent collection whose stored sound-alike codes match SoundexCode, and
 * the quiz file has enough valid, unused questions. Each test opens the file copied into its own
 * TestFolder.
 */
#include "common/TestFiles.h"
#include "common/TestMain.h"

#include "platform/db/Database.h"
#include "shell/SharedRoutines.h"

#include <QTest>

namespace {
// The tables a catalogue must hold; templateHasEveryTableAndNoRow checks that each one exists and
// is empty.
const QStringList kCatalogTables{"Albums",         "Tracks",     "Artists",      "Categories", "Medium",
                                 "Loans",          "AlbumNotes", "ArtistNotes",  "LoanNotes",  "AlbumMusicians",
                                 "TrackMusicians", "Lyrics",     "RateIncrease", "Reports",    "wtblMusicians"};
}

class ShippedFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void everyFileIsSound_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("template") << "template.mdb";
        QTest::newRow("sample") << "Sample.mdb";
        QTest::newRow("quiz") << "British.mdb";
    }

    void everyFileIsSound()
    {
        QFETCH(QString, name);
        TestFolder folder;
        Database db = Database::open(folder.copyShipped(name)).value();
        QVERIFY(db.isOpen());
        QCOMPARE(db.scalar(QStringLiteral("PRAGMA integrity_check"))->toString(), QStringLiteral("ok"));
    }

    void templateHasEveryTableAndNoRow()
    {
        TestFolder folder;
        Database db = Database::open(folder.copyShipped(QStringLiteral("template.mdb"))).value();
        for (const QString &table : kCatalogTables) {
            // value_or(false) counts a failed existence lookup as a missing table, and the table's
            // name is printed when the check fails.
            QVERIFY2(db.tableExists(table).value_or(false), qPrintable(table));
            QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM ") + table)->toInt(), 0);
        }
        // Both catalogue probes open on it.
        QVERIFY(db.query(QStringLiteral("SELECT Name, Instrument FROM TrackMusicians")).ok());
        QVERIFY(db.query(QStringLiteral("SELECT DISTINCT Code FROM Medium")).ok());
        // The template is a catalogue, not a quiz file, so a query on Scores must fail.
        QVERIFY(!db.query(QStringLiteral("SELECT Name FROM Scores")).ok());
        // The chart fields are there, so a new catalogue needs no upgrade.
        QVERIFY(db.query(QStringLiteral("SELECT Chart, ChartDate, ChartWeek, ChartYear FROM Albums")).ok());
        QVERIFY(db.query(QStringLiteral("SELECT Chart, ChartDate, ChartWeek, ChartYear FROM Tracks")).ok());
        // Inserting only a title must succeed, and Loan then reads 0 for that row, the only row in
        // the otherwise empty template.
        QVERIFY(db.exec(QStringLiteral("INSERT INTO Albums (Title) VALUES ('x')")));
        QCOMPARE(db.scalar(QStringLiteral("SELECT Loan FROM Albums"))->toInt(), 0);
    }

    void sampleHoldsARealCollection()
    {
        TestFolder folder;
        Database db = Database::open(folder.copyShipped(QStringLiteral("Sample.mdb"))).value();
        // count reads the first column of the first row as an integer. The checks on album, track,
        // category and medium counts are lower bounds, while the Loans and Reports counts are
        // exact.
        auto count = [&](const QString &sql) { return db.scalar(sql)->toInt(); };
        QVERIFY(count(QStringLiteral("SELECT count(*) FROM Albums")) >= 40);
        QVERIFY(count(QStringLiteral("SELECT count(*) FROM Tracks")) >= 200);
        QVERIFY(count(QStringLiteral("SELECT count(DISTINCT Category) FROM Albums")) >= 5);
        QVERIFY(count(QStringLiteral("SELECT count(DISTINCT Medium) FROM Albums")) >= 3);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Loans")), 1);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Reports")), 4);
        for (const char *table :
             {"Artists", "AlbumMusicians", "TrackMusicians", "AlbumNotes", "ArtistNotes", "LoanNotes", "Lyrics"})
            QVERIFY2(count(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))) > 0, table);
        // Every track belongs to an album, every album to its artist.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Tracks WHERE Album NOT IN (SELECT ID FROM Albums)")), 0);
        // Every album's ArtistID must reach an artist whose name equals the album's Artist text;
        // the joined count equals the album count only if no album misses or differs.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Albums a JOIN Artists r ON r.ID = a.ArtistID "
                                      "WHERE r.Artist = a.Artist")),
                 count(QStringLiteral("SELECT count(*) FROM Albums")));
        // Exactly one album is on loan, alongside the single row in Loans.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Albums WHERE Loan <> 0")), 1);
        // Dates are stored as ISO text.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Albums WHERE PurchaseDate IS NOT NULL "
                                      "AND date(PurchaseDate) IS NOT PurchaseDate")),
                 0);
    }

    void sampleSoundAlikeCodesAreTheProgramsOwn()
    {
        TestFolder folder;
        Database db = Database::open(folder.copyShipped(QStringLiteral("Sample.mdb"))).value();
        const QList<QPair<QString, QString>> coded{{"Albums", "Title"},
                                                   {"Tracks", "Title"},
                                                   {"Artists", "Artist"},
                                                   {"AlbumMusicians", "Name"},
                                                   {"TrackMusicians", "Name"}};
        for (const auto &[table, field] : coded) {
            // Each coded table is read whole. Any stored Soundex that differs from SoundexCode of
            // its field fails, and an empty table fails too, so every pair is really compared.
            const Result<Rows> r = db.query(QStringLiteral("SELECT %1, Soundex FROM %2").arg(field, table));
            QVERIFY(!r->rows.isEmpty());
            for (const QVariantList &row : r->rows)
                QCOMPARE(row[1].toString(), SoundexCode(row[0].toString()));
        }
    }

    void quizHasEnoughQuestionsForSeveralGames()
    {
        TestFolder folder;
        Database db = Database::open(folder.copyShipped(QStringLiteral("British.mdb"))).value();
        QVERIFY(db.scalar(QStringLiteral("SELECT count(*) FROM Quiz"))->toInt() >= 60);
        // Counts the questions whose Winner falls outside 1 to 4, that are already marked Used, or
        // whose first or fourth answer is longer than 40 characters; the count must be 0.
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Quiz WHERE Winner NOT BETWEEN 1 AND 4 OR Used <> 0 "
                                          "OR length(Answer1) > 40 OR length(Answer4) > 40"))
                     ->toInt(),
                 0);
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Scores"))->toInt(), 0);
        // Scores exists but is empty, so the shipped quiz starts with no recorded names.
        QVERIFY(db.query(QStringLiteral("SELECT Name FROM Scores")).ok());
        // scalar gives the first name that sqlite_master returns, so this expects the first index
        // listed for Quiz to be named ID.
        QCOMPARE(db.scalar(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Quiz'"))
                     ->toString(),
                 QStringLiteral("ID"));
    }
};

SONDRILLA_TEST(ShippedFilesTest)
#include "ShippedFilesTest.moc"
