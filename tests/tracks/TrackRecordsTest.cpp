// The track records without a window: the chart boxes a save reads, the rows it writes,
// the grid rows and the count labels.

#include "TrackFixture.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"

#include "platform/db/Recordset.h"
#include "platform/fields/ChartWeek.h"
#include "shell/MusicianEntries.h"
#include "shell/SharedRoutines.h"
#include "stores/Schema.h"
#include "tracks/TrackRecords.h"

#include <optional>

namespace {

// The track records as the track windows take them from the stores and show them.
TrackRecords::GridRows albumTracks(const Database &db, qint64 albumId)
{
    // value() takes the store's result directly, so these helpers expect the read to succeed;
    // trackRows turns it into the parallel cells and ids the grid uses.
    return TrackRecords::trackRows(TrackStore(db).albumTracks(albumId).value());
}

std::optional<TrackStore::Track> loadTrack(const Database &db, qint64 trackId, qint64 albumId)
{
    // The album ID is passed with the track ID; a track of another album gives no value, as
    // loadsATrackOfTheAlbumByID checks with album 2.
    return TrackStore(db).track(trackId, albumId).value();
}

bool addTrackMusician(const Database &db, qint64 trackId, const QString &name, const QString &instrument)
{
    // Returns ok() from the store, so a refused add shows as false rather than ending the test.
    return MusicianStore(db, MusicianStore::Owner::Track).add(trackId, MusicianEntries::entry(name, instrument)).ok();
}

MusicianEntries::Rows trackMusicians(const Database &db, qint64 trackId)
{
    return MusicianEntries::rows(MusicianStore(db, MusicianStore::Owner::Track).musicians(trackId).value());
}

// The entry on line `line` of a track's list, deleted as from the window of `trackId`.
bool deleteTrackMusician(const Database &db, const MusicianEntries::Rows &rows, size_t line, qint64 trackId)
{
    // Rebuilds the entry as the window does from a shown line: the row id from ids and the name
    // and instrument from its two cells. The track ID is passed separately, so a line of one track
    // can be tried against another.
    const MusicianStore::Musician shown{rows.ids[line].toLongLong(), rows.cells[line][0], rows.cells[line][1]};
    return MusicianStore(db, MusicianStore::Owner::Track).remove(trackId, shown).ok();
}

} // namespace

// Tests ChartWeek::checkEntry without a window, on the texts of the chart boxes.
class ChartEntryTest : public QObject
{
    Q_OBJECT

private slots:
    void savedChartBoxes_data()
    {
        // When week is false, the date box is checked; when it is true, the week and year boxes
        // are. refused is the Entry value of the box refused, or 0 when accepted.
        QTest::addColumn<bool>("week");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("weekText");
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("refused");
        QTest::addColumn<QString>("result"); // date|week|year, or the message
        // An accepted date moves to the start of its chart week, e.g. 20/01/1998 becomes
        // 15/01/1998, week 3 of 98.
        QTest::newRow("20/01/1998 moves to 15/01") << false << "20/01/1998"
                                                   << ""
                                                   << "" << 0 << "15/01/1998|3|98";
        QTest::newRow("31/12/1998 stays, week 53") << false << "31/12/1998"
                                                   << ""
                                                   << "" << 0 << "31/12/1998|53|98";
        QTest::newRow("31/12/2000 leap year") << false << "31/12/2000"
                                              << ""
                                              << "" << 0 << "30/12/2000|53|00";
        // A blank date empties all three texts even though a week and year were given.
        QTest::newRow("empty date empties all") << false << "  "
                                                << "7"
                                                << "98" << 0 << "||";
        QTest::newRow("not a date, quoted untrimmed")
            << false << " 12-1 "
            << ""
            << "" << int(ChartWeek::Entry::Date)
            << "The value entered into the Chart Date field (' 12-1 ') is not an acceptable date.\nPlease re-enter.";
        QTest::newRow("week 10 of 98") << true << ""
                                       << "10"
                                       << "98" << 0 << "05/03/1998|10|98";
        // Week 5 of year "5" gives 29/01/2005, with the year written as two digits, "05", and the
        // week as "5".
        QTest::newRow("week 05 of year 5") << true << ""
                                           << "05"
                                           << "5" << 0 << "29/01/2005|5|05";
        QTest::newRow("week 1 passes") << true << ""
                                       << "1"
                                       << "98" << 0 << "01/01/1998|1|98";
        // Weeks 00 and 54 are refused, while 1 passes; the date rows reach week 53.
        QTest::newRow("week 00") << true << ""
                                 << "00"
                                 << "98" << int(ChartWeek::Entry::Week)
                                 << "The value entered into the Chart Week field ('00') is not an acceptable week."
                                    "\nPlease re-enter.";
        QTest::newRow("week 54") << true << ""
                                 << "54"
                                 << "98" << int(ChartWeek::Entry::Week)
                                 << "The value entered into the Chart Week field ('54') is not an acceptable week."
                                    "\nPlease re-enter.";
        // A year of a single blank counts as missing, so the Year box is the one refused.
        QTest::newRow("week without year")
            << true << ""
            << "5"
            << " " << int(ChartWeek::Entry::Year)
            << "The Year must be entered into the Chart Year field (if you wish to enter the Week Number).";
        QTest::newRow("year without week")
            << true << ""
            << ""
            << "98" << int(ChartWeek::Entry::Week)
            << "The Week Number must be entered into the Chart Week field (if you wish to enter the Chart Year).";
    }
    void savedChartBoxes()
    {
        QFETCH(bool, week);
        QFETCH(QString, date);
        QFETCH(QString, weekText);
        QFETCH(QString, year);
        QFETCH(int, refused);
        QFETCH(QString, result);
        const ChartWeek::Entry e = ChartWeek::checkEntry(week, date, weekText, year);
        // The refusal is compared as an int, 0 meaning accepted, and only then are the three texts
        // joined date|week|year.
        QCOMPARE(int(e.refused), refused);
        if (refused)
            QCOMPARE(e.message, result);
        else
            QCOMPARE(QStringList({e.texts.date, e.texts.week, e.texts.year}).join(u'|'), result);
    }
};

class TrackRecordsTest : public QObject
{
    Q_OBJECT

private slots:
    void countLabels()
    {
        // A count of 0 gives an empty string; 1 takes the singular word and more take the plural,
        // each after a leading blank and the number.
        QCOMPARE(TrackRecords::countText(0, QStringLiteral("Track"), QStringLiteral("Tracks")), QString());
        QCOMPARE(TrackRecords::countText(1, QStringLiteral("Track"), QStringLiteral("Tracks")),
                 QStringLiteral(" 1 Track"));
        QCOMPARE(TrackRecords::countText(12, QStringLiteral("Track"), QStringLiteral("Tracks")),
                 QStringLiteral(" 12 Tracks"));
    }

    void tooManySeconds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        // 60 and above is refused; blanks around a number and an empty box are not.
        QTest::newRow("60") << "60" << true;
        QTest::newRow("59") << "59" << false;
        QTest::newRow("7 with blanks") << " 7 " << false;
        QTest::newRow("empty") << "" << false;
    }
    void tooManySeconds()
    {
        QFETCH(QString, text);
        QFETCH(bool, refused);
        QCOMPARE(TrackRecords::tooManySeconds(text), refused);
    }

    void albumTracksAreListedByTitleWithTheirIDs()
    {
        TestFolder folder;
        // Each test builds its own catalog in a TestFolder, so writes never reach another test.
        Database db = Database::open(folder.makeCatalog(QStringLiteral("T.mdb"), trackCatalog())).value();
        const TrackRecords::GridRows rows = albumTracks(db, 1);
        // Rows come in title order, "All Blues" first and "So What" last with ID 1. Unset fields
        // show as empty cells.
        QCOMPARE(rows.cells.size(), size_t(3));
        QCOMPARE(rows.cells[0], QStringList({"All Blues", "Miles Davis", "", "", "", ""}));
        QCOMPARE(rows.cells[2], QStringList({"So What", "Miles Davis", "A", "1", "5", "20/08/1959"}));
        QCOMPARE(rows.ids[2].toLongLong(), 1);
        // A title that looks like a date stays a title.
        QVERIFY(db.exec(QStringLiteral("UPDATE Tracks SET Title = '1999-12-31' WHERE ID = 3")));
        QCOMPARE(albumTracks(db, 1).cells[0].first(), QStringLiteral("1999-12-31"));
        // An album with no tracks gives an empty list, not a failure.
        QVERIFY(albumTracks(db, 42).cells.empty());
    }

    // A track of the album is read with every column the layout describes of a track, each
    // as stored, for the form to show what its fields are bound to.
    void loadsATrackOfTheAlbumByID()
    {
        TestFolder folder;
        Database db = Database::open(folder.makeCatalog(QStringLiteral("T.mdb"), trackCatalog())).value();
        const auto t = loadTrack(db, 1, 1);
        QVERIFY(t);
        QCOMPARE(t->id, 1);
        const Schema::Table *tracks = Schema::table(Table::Tracks);
        // The loaded values match the schema's Tracks columns in number, and each column is
        // checked for an equal value and an equal nullness, so a NULL must stay null.
        QCOMPARE(t->values.size(), qsizetype(tracks->columns.size()));
        for (const Schema::Column &column : tracks->columns) {
            const QVariant stored = *db.scalar(
                QStringLiteral("SELECT \"%1\" FROM Tracks WHERE ID = 1").arg(column.name()));
            QVERIFY2(t->value(column.name()) == stored && t->value(column.name()).isNull() == stored.isNull(),
                     qPrintable(column.name()));
        }
        // The chart date is returned as stored, in ISO form, not as the box shows it.
        QCOMPARE(t->value(Column::Tracks::ChartDate).toString(), QStringLiteral("1959-08-20"));
        QVERIFY(!loadTrack(db, 1, 2)); // not a track of that album
        QVERIFY(!loadTrack(db, 77, 1));
    }

    void musicianEntriesByRowId()
    {
        TestFolder folder;
        Database db = Database::open(folder.makeCatalog(QStringLiteral("T.mdb"), trackCatalog())).value();
        // The name's surrounding blanks are trimmed on storing. The bracket and asterisk are kept,
        // as cells[2] shows.
        QVERIFY(addTrackMusician(db, 1, QStringLiteral(" Cannonball [alto]* "), QStringLiteral("Sax")));
        QVERIFY(addTrackMusician(db, 1, QStringLiteral("Bill Evans"), QStringLiteral("Piano")));
        MusicianEntries::Rows rows = trackMusicians(db, 1);
        // Three rows: the catalog already holds Bill Evans/Piano for track 1, so it lists twice
        // before Cannonball.
        QCOMPARE(rows.cells.size(), size_t(3));
        QCOMPARE(rows.cells[0], QStringList({"Bill Evans", "Piano"}));
        QCOMPARE(rows.cells[2], QStringList({"Cannonball [alto]*", "Sax"}));
        // The Soundex is read back by rowid using ids[2], which shows that the list's ids are row
        // ids.
        QCOMPARE(
            db.scalar(QStringLiteral("SELECT Soundex FROM TrackMusicians WHERE rowid = ?"), {rows.ids[2]})->toString(),
            SoundexCode(QStringLiteral("Cannonball [alto]*")));
        // One of two identical entries goes; another track's row id reaches nothing.
        QVERIFY(deleteTrackMusician(db, rows, 1, 1));
        QVERIFY(!deleteTrackMusician(db, rows, 0, 2));
        rows = trackMusicians(db, 1);
        QCOMPARE(rows.cells.size(), size_t(2));
        QCOMPARE(rows.cells[0], QStringList({"Bill Evans", "Piano"}));
    }
};

SONDRILLA_TEST(ChartEntryTest)
SONDRILLA_TEST(TrackRecordsTest)
#include "TrackRecordsTest.moc"
