/*
 * Exercises Recordset against a five-album catalogue that each test builds afresh through Fixture,
 * so no state passes from one test to the next. The tests walk each kind of set forward and back,
 * open an empty set, read a count while another connection holds the file, and check errors at
 * open. They also cover null fields, findEqual with each comparison, and bookmarks. Failures come
 * back as Result values whose error().number is compared with DbError codes.
 */
#include "common/TestFiles.h"
#include "common/TestMain.h"

#include "platform/db/DatabaseTestHooks.h"
#include "platform/db/Recordset.h"

#include <QFile>
#include <QTest>

#include <sqlite3.h>

// Registering RecordSource lets it be a QTest data column in the two data-driven tests.
Q_DECLARE_METATYPE(RecordSource)

namespace {

const QString kAlbums = QStringLiteral("Albums");

// A catalogue holding five albums, titled so that title order differs from ID order.
struct Fixture
{
    TestFolder folder;
    Database db;
    Fixture()
    {
        // ID order runs Echo to Alpha, so ID order is the reverse of title order and the two can
        // be told apart; Charlie's NULL Artist is what nullReadsAsEmptyText reads.
        db = Database::open(folder.makeCatalog(QStringLiteral("rs.mdb"), QStringLiteral(R"(
            INSERT INTO Albums (ID, Title, Artist) VALUES (1, 'Echo', 'A'), (2, 'Delta', 'B'),
                (3, 'Charlie', NULL), (4, 'Bravo', 'D'), (5, 'Alpha', 'E');
        )")))
                 .value();
    }
    // The loop walks from the first row until past the end and leaves rs at EOF, which
    // walksEveryKindInOrder checks right after calling it; move results are discarded with (void)
    // so the loop relies on isEof alone.
    QStringList titles(Recordset &rs)
    {
        QStringList out;
        for ((void)rs.moveFirst(); !rs.isEof(); (void)rs.moveNext())
            out << rs.text(QStringLiteral("Title"));
        return out;
    }
};

} // namespace

class RecordsetTest : public QObject
{
    Q_OBJECT

private slots:
    void walksEveryKindInOrder_data()
    {
        QTest::addColumn<RecordSource>("source");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("titles");
        // Every expected list is read as titles: byId is table order (ID 1 to 5) and byTitle its
        // reverse.
        const QStringList byId{"Echo", "Delta", "Charlie", "Bravo", "Alpha"};
        const QStringList byTitle{"Alpha", "Bravo", "Charlie", "Delta", "Echo"};
        QTest::newRow("dynaset on a table") << RecordSource{.table = kAlbums} << int(Recordset::Dynaset) << byId;
        // ID > 3 keeps IDs 4 and 5, so only Bravo and Alpha remain, in ID order; selecting just ID
        // and Title must still let Title be read.
        QTest::newRow("dynaset, filtered")
            << RecordSource{.table = kAlbums, .where = QStringLiteral("ID > 3"), .columns = QStringLiteral("ID, Title")}
            << int(Recordset::Dynaset) << QStringList{"Bravo", "Alpha"};
        QTest::newRow("dynaset, ordered") << RecordSource{.table = kAlbums, .order = {{QStringLiteral("Title")}}}
                                          << int(Recordset::Dynaset) << byTitle;
        // The expected Echo-to-Alpha list shows that true in the order entry reverses title order.
        QTest::newRow("snapshot") << RecordSource{.table = kAlbums,
                                                  .order = {{QStringLiteral("Title"), true}},
                                                  .columns = QStringLiteral("Title")}
                                  << int(Recordset::Snapshot)
                                  << QStringList{"Echo", "Delta", "Charlie", "Bravo", "Alpha"};
        // The table text carries its own alias, and the self-join on ID keeps one row per album,
        // so ordering by a.ID gives byId.
        QTest::newRow("join, read once") << RecordSource{.table = QStringLiteral("Albums a"),
                                                         .order = {{QStringLiteral("a.ID")}},
                                                         .columns = QStringLiteral("a.Title"),
                                                         .joins = QStringLiteral("JOIN Albums b ON a.ID = b.ID")}
                                         << int(Recordset::Dynaset) << byId;
    }

    void walksEveryKindInOrder()
    {
        QFETCH(RecordSource, source);
        QFETCH(int, type);
        QFETCH(QStringList, titles);
        Fixture f;
        // The type travels as int in the data table and is cast back here.
        Result<Recordset> opened = Recordset::open(f.db, source, Recordset::Type(type));
        QVERIFY2(opened.ok(), qPrintable(opened.error().text));
        Recordset rs = std::move(opened).value();
        QVERIFY(!rs.isBof() && !rs.isEof());
        // Asked for as "title", the Title field is still found.
        QCOMPARE(rs.text(QStringLiteral("title")), titles.first()); // field names ignore case
        QCOMPARE(rs.recordCount().value(), int(titles.size()));
        QCOMPARE(f.titles(rs), titles);
        // Past the end: no current row, and a further move is an error.
        QVERIFY(rs.isEof() && !rs.hasCurrent());
        QVERIFY(!rs.value(QStringLiteral("Title")).isValid());
        QCOMPARE(rs.moveNext().error().number, int(DbError::NoCurrentRecord));
        // Back from the end reaches the last row; and on to before the first.
        QVERIFY(rs.movePrevious());
        QCOMPARE(rs.text(QStringLiteral("Title")), titles.last());
        QVERIFY(rs.moveLast());
        QCOMPARE(rs.text(QStringLiteral("Title")), titles.last());
        // From the last row, titles.size() steps back pass the first row: with five titles, four
        // steps reach Alpha's place and the fifth reaches BOF.
        for (int i = 0; i < titles.size(); ++i)
            QVERIFY(rs.movePrevious());
        QVERIFY(rs.isBof() && !rs.isEof());
        // At BOF a further move back fails, yet the next moveNext still reaches the first row.
        QVERIFY(!rs.movePrevious());
        QVERIFY(rs.moveNext());
        QCOMPARE(rs.text(QStringLiteral("Title")), titles.first());
    }

    void emptySetIsAtBothEnds()
    {
        Fixture f;
        // No row has an ID above 99, yet the open succeeds and gives an open, empty set.
        Recordset rs = Recordset::open(f.db, {.table = kAlbums, .where = QStringLiteral("ID > 99")}).value();
        QVERIFY(rs.isOpen());
        QVERIFY(rs.isBof() && rs.isEof());
        QCOMPARE(rs.recordCount().value(), 0);
        // On an empty set even moveFirst fails with NoCurrentRecord.
        QCOMPARE(rs.moveFirst().error().number, int(DbError::NoCurrentRecord));
    }

    // A count the file refused (another program holds it) is no count: it is not kept, and
    // the next call reads the file again.
    void aCountThatCouldNotBeReadIsAskedAgain()
    {
        Fixture f;
        // The lock wait is set before the set is opened; with the file held, the calls below
        // report Locked.
        DatabaseTestHooks::setLockWait(f.db, 20);
        Recordset rs = Recordset::open(f.db, {.table = kAlbums}).value();
        // A second, raw SQLite connection to the same file takes an exclusive transaction, holding
        // the file against f.db.
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(f.db.path()).constData(), &other, SQLITE_OPEN_READWRITE, nullptr),
                 SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        // The refusal is asked for twice and Locked comes back both times, so the failure was not
        // stored as a count.
        QCOMPARE(rs.recordCount().error().number, int(DbError::Locked));
        QCOMPARE(rs.recordCount().error().number, int(DbError::Locked));
        // A table that is there is never "not found" while the file is held.
        QCOMPARE(Recordset::open(f.db, {.table = kAlbums}).error().number, int(DbError::Locked));
        // Once the other connection rolls back and closes, the same Recordset counts all five
        // rows.
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(other);
        QCOMPARE(rs.recordCount().value(), 5);
    }

    void missingTableOrFieldFailsAtOpen()
    {
        Fixture f;
        // An unknown table fails with TableNotFound, an unknown column with TooFewParameters, and
        // a default-built Database with ObjectNotSet.
        QCOMPARE(Recordset::open(f.db, {.table = QStringLiteral("Nothing")}).error().number,
                 int(DbError::TableNotFound));
        QCOMPARE(Recordset::open(f.db, {.table = kAlbums, .columns = QStringLiteral("Nope")}).error().number,
                 int(DbError::TooFewParameters));
        QCOMPARE(Recordset::open(Database(), {.table = kAlbums}).error().number, int(DbError::ObjectNotSet));
    }

    void nullReadsAsEmptyText()
    {
        Fixture f;
        Recordset rs = Recordset::open(f.db, {.table = kAlbums}).value();
        // ID 3 is Charlie, whose Artist is NULL: value() gives a valid but null QVariant, text()
        // an empty string, and an unknown field an invalid QVariant.
        QVERIFY(rs.findEqual(QStringLiteral("ID"), 3) && !rs.noMatch());
        QVERIFY(rs.value(QStringLiteral("Artist")).isNull());
        QCOMPARE(rs.text(QStringLiteral("Artist")), QString());
        QVERIFY(!rs.value(QStringLiteral("NoSuchField")).isValid());
    }

    void findEqualMovesOrStays_data()
    {
        QTest::addColumn<RecordSource>("source");
        QTest::addColumn<int>("type");
        QTest::newRow("table order") << RecordSource{.table = kAlbums} << int(Recordset::Dynaset);
        QTest::newRow("title order") << RecordSource{.table = kAlbums, .order = {{QStringLiteral("Title")}}}
                                     << int(Recordset::Dynaset);
        QTest::newRow("snapshot") << RecordSource{.table = kAlbums, .columns = QStringLiteral("ID, Title")}
                                  << int(Recordset::Snapshot);
    }

    void findEqualMovesOrStays()
    {
        QFETCH(RecordSource, source);
        QFETCH(int, type);
        Fixture f;
        Recordset rs = Recordset::open(f.db, source, Recordset::Type(type)).value();
        // findEqual's result is truthy whether or not a row matched; noMatch() says which, as the
        // search for 42 shows.
        QVERIFY(rs.findEqual(QStringLiteral("ID"), 4));
        QVERIFY(!rs.noMatch());
        QCOMPARE(rs.text(QStringLiteral("Title")), QStringLiteral("Bravo"));
        QVERIFY(rs.findEqual(QStringLiteral("ID"), 2));
        QCOMPARE(rs.text(QStringLiteral("Title")), QStringLiteral("Delta"));
        // Nothing found: the current row stays.
        QVERIFY(rs.findEqual(QStringLiteral("ID"), 42));
        QVERIFY(rs.noMatch());
        QCOMPARE(rs.text(QStringLiteral("Title")), QStringLiteral("Delta"));
        // A text compared letter for letter, or whatever the case of each letter.
        const QString bravo = QStringLiteral("bRAVO");
        QVERIFY(rs.findEqual(QStringLiteral("Title"), bravo, Recordset::Compare::Exact));
        QVERIFY(rs.noMatch());
        QCOMPARE(rs.text(QStringLiteral("Title")), QStringLiteral("Delta"));
        QVERIFY(rs.findEqual(QStringLiteral("Title"), QStringLiteral("Bravo"), Recordset::Compare::Exact));
        QVERIFY(!rs.noMatch());
        // An integer ID reads as text, so ID 4 gives "4".
        QCOMPARE(rs.text(QStringLiteral("ID")), QStringLiteral("4"));
        QVERIFY(rs.findEqual(QStringLiteral("Title"), QStringLiteral("delta"), Recordset::Compare::CaseBlind));
        QCOMPARE(rs.text(QStringLiteral("ID")), QStringLiteral("2"));
        QVERIFY(rs.findEqual(QStringLiteral("Title"), bravo));
        QCOMPARE(rs.text(QStringLiteral("ID")), QStringLiteral("4"));
    }

    void bookmarkReturnsToTheRow()
    {
        Fixture f;
        // In title order the set starts on Alpha, so two moves reach Charlie; the bookmark taken
        // there brings the set back from Echo at the end.
        Recordset rs = Recordset::open(f.db, {.table = kAlbums, .order = {{QStringLiteral("Title")}}}).value();
        QVERIFY(rs.moveNext());
        QVERIFY(rs.moveNext());
        const QVariant mark = rs.bookmark();
        QVERIFY(rs.moveLast());
        QVERIFY(rs.setBookmark(mark));
        QCOMPARE(rs.text(QStringLiteral("Title")), QStringLiteral("Charlie"));
    }
};

SONDRILLA_TEST(RecordsetTest)
#include "RecordsetTest.moc"
