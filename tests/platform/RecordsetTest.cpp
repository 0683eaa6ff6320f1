#include "common/TestFiles.h"
#include "common/TestMain.h"

#include "platform/db/Recordset.h"

#include <QTest>

namespace {

// A catalogue holding five albums, titled so that title order differs from ID order.
struct Fixture
{
    TestFolder folder;
    Database db;
    Fixture()
    {
        db = Database::open(folder.makeCatalog(QStringLiteral("rs.mdb"), QStringLiteral(R"(
            INSERT INTO Albums (ID, Title, Artist) VALUES (1, 'Echo', 'A'), (2, 'Delta', 'B'),
                (3, 'Charlie', NULL), (4, 'Bravo', 'D'), (5, 'Alpha', 'E');
            INSERT INTO Artists (ID, Artist) VALUES (1, 'Nina Simone');
        )")));
    }
    QStringList titles(Recordset &rs)
    {
        QStringList out;
        for (rs.moveFirst(); !rs.isEof(); rs.moveNext())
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
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("titles");
        const QStringList byId{"Echo", "Delta", "Charlie", "Bravo", "Alpha"};
        const QStringList byTitle{"Alpha", "Bravo", "Charlie", "Delta", "Echo"};
        QTest::newRow("table") << "Albums" << int(Recordset::Table) << byId;
        QTest::newRow("dynaset on a table") << "Albums" << int(Recordset::Dynaset) << byId;
        QTest::newRow("dynaset, filtered") << "SELECT ID, Title FROM Albums WHERE ID > 3" << int(Recordset::Dynaset)
                                           << QStringList{"Bravo", "Alpha"};
        QTest::newRow("dynaset, ordered") << "SELECT * FROM Albums ORDER BY Title" << int(Recordset::Dynaset) << byTitle;
        QTest::newRow("snapshot") << "SELECT Title FROM Albums ORDER BY Title DESC" << int(Recordset::Snapshot)
                                  << QStringList{"Echo", "Delta", "Charlie", "Bravo", "Alpha"};
        QTest::newRow("join, read once") << "SELECT a.Title FROM Albums a JOIN Albums b ON a.ID = b.ID ORDER BY a.ID"
                                         << int(Recordset::Dynaset) << byId;
    }

    void walksEveryKindInOrder()
    {
        QFETCH(QString, source);
        QFETCH(int, type);
        QFETCH(QStringList, titles);
        Fixture f;
        Recordset rs = Recordset::open(f.db, source, Recordset::Type(type));
        QVERIFY2(rs.isOpen(), qPrintable(rs.lastError().text));
        QVERIFY(!rs.isBof() && !rs.isEof());
        QCOMPARE(rs.text(QStringLiteral("title")), titles.first()); // field names ignore case
        QCOMPARE(rs.recordCount(), int(titles.size()));
        QCOMPARE(f.titles(rs), titles);
        // Past the end: no current row, and a further move is an error.
        QVERIFY(rs.isEof() && !rs.hasCurrent());
        QVERIFY(!rs.value(QStringLiteral("Title")).isValid());
        QCOMPARE(rs.lastError().number, int(DbError::NoCurrentRecord));
        QVERIFY(!rs.moveNext());
        QCOMPARE(rs.lastError().number, int(DbError::NoCurrentRecord));
        // Back from the end reaches the last row; and on to before the first.
        QVERIFY(rs.movePrevious());
        QCOMPARE(rs.text(QStringLiteral("Title")), titles.last());
        QVERIFY(rs.moveLast());
        QCOMPARE(rs.text(QStringLiteral("Title")), titles.last());
        for (int i = 0; i < titles.size(); ++i)
            rs.movePrevious();
        QVERIFY(rs.isBof() && !rs.isEof());
        QVERIFY(!rs.movePrevious());
        QVERIFY(rs.moveNext());
        QCOMPARE(rs.text(QStringLiteral("Title")), titles.first());
    }

    void emptySetIsAtBothEnds()
    {
        Fixture f;
        Recordset rs = Recordset::open(f.db, QStringLiteral("SELECT * FROM Albums WHERE ID > 99"));
        QVERIFY(rs.isOpen());
        QVERIFY(rs.isBof() && rs.isEof());
        QCOMPARE(rs.recordCount(), 0);
        QVERIFY(!rs.moveFirst());
        QCOMPARE(rs.lastError().number, int(DbError::NoCurrentRecord));
    }

    void missingTableOrFieldFailsAtOpen()
    {
        Fixture f;
        Recordset none = Recordset::open(f.db, QStringLiteral("Nothing"));
        QVERIFY(!none.isOpen());
        QCOMPARE(none.lastError().number, int(DbError::TableNotFound));
        Recordset field = Recordset::open(f.db, QStringLiteral("SELECT Nope FROM Albums"));
        QVERIFY(!field.isOpen());
        QCOMPARE(field.lastError().number, int(DbError::TooFewParameters));
        Recordset noDb = Recordset::open(Database(), QStringLiteral("Albums"));
        QCOMPARE(noDb.lastError().number, int(DbError::ObjectNotSet));
    }

    void nullReadsAsEmptyText()
    {
        Fixture f;
        Recordset rs = Recordset::open(f.db, QStringLiteral("Albums"));
        QVERIFY(rs.findFirst(QStringLiteral("ID = 3")));
        QVERIFY(rs.value(QStringLiteral("Artist")).isNull());
        QCOMPARE(rs.text(QStringLiteral("Artist")), QString());
        QVERIFY(!rs.value(QStringLiteral("NoSuchField")).isValid());
        QCOMPARE(rs.lastError().number, int(DbError::ItemNotFound));
    }

    void addEditCancelAndDeleteReachTheFile_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("table order") << "Albums";
        QTest::newRow("title order") << "SELECT * FROM Albums ORDER BY Title";
    }

    void addEditCancelAndDeleteReachTheFile()
    {
        QFETCH(QString, source);
        Fixture f;
        Recordset rs = Recordset::open(f.db, source);
        const QString before = rs.text(QStringLiteral("Title"));

        QVERIFY(!rs.setValue(QStringLiteral("Title"), QStringLiteral("x")));
        QCOMPARE(rs.lastError().number, int(DbError::UpdateWithoutEdit));
        QVERIFY(!rs.update());
        QCOMPARE(rs.lastError().number, int(DbError::UpdateWithoutEdit));

        // Add: the new row is written, the position stays where it was.
        QVERIFY(rs.addNew());
        QCOMPARE(rs.editMode(), Recordset::EditAdd);
        QVERIFY(rs.setValue(QStringLiteral("Title"), QStringLiteral("Foxtrot")));
        QCOMPARE(rs.text(QStringLiteral("Title")), QStringLiteral("Foxtrot"));
        QVERIFY(rs.update());
        QCOMPARE(rs.editMode(), Recordset::EditNone);
        QCOMPARE(rs.text(QStringLiteral("Title")), before);
        const qint64 newId = rs.lastModified().toLongLong();
        QCOMPARE(f.db.scalar(QStringLiteral("SELECT Title FROM Albums WHERE ID = ?"), {newId}).toString(),
                 QStringLiteral("Foxtrot"));
        QCOMPARE(f.db.scalar(QStringLiteral("SELECT Loan FROM Albums WHERE ID = ?"), {newId}).toInt(), 0);
        QCOMPARE(rs.recordCount(), 6);
        QVERIFY(rs.moveLast());
        QCOMPARE(rs.text(QStringLiteral("Title")), QStringLiteral("Foxtrot"));

        // Cancel leaves the row untouched.
        QVERIFY(rs.edit());
        QVERIFY(rs.setValue(QStringLiteral("Title"), QStringLiteral("Golf")));
        rs.cancelUpdate();
        QCOMPARE(rs.text(QStringLiteral("Title")), QStringLiteral("Foxtrot"));

        // Edit writes only the row in hand.
        QVERIFY(rs.edit());
        QCOMPARE(rs.editMode(), Recordset::EditInProgress);
        QVERIFY(rs.setValue(QStringLiteral("Title"), QStringLiteral("Golf")));
        QVERIFY(rs.update());
        QCOMPARE(rs.text(QStringLiteral("Title")), QStringLiteral("Golf"));
        QCOMPARE(f.db.scalar(QStringLiteral("SELECT count(*) FROM Albums WHERE Title = 'Golf'")).toInt(), 1);

        // Delete: the row goes, the position is the gap, the next move goes on from it.
        QVERIFY(rs.moveFirst());
        const QString first = rs.text(QStringLiteral("Title"));
        QVERIFY(rs.moveNext());
        const QString second = rs.text(QStringLiteral("Title"));
        QVERIFY(rs.movePrevious());
        QVERIFY(rs.remove());
        QVERIFY(!rs.value(QStringLiteral("Title")).isValid());
        QCOMPARE(rs.lastError().number, int(DbError::RecordDeleted));
        QVERIFY(!rs.edit());
        QVERIFY(rs.moveNext());
        QCOMPARE(rs.text(QStringLiteral("Title")), second);
        QCOMPARE(rs.recordCount(), 5);
        QCOMPARE(f.db.scalar(QStringLiteral("SELECT count(*) FROM Albums WHERE Title = ?"), {first}).toInt(), 0);
    }

    void duplicateKeyKeepsThePendingRow()
    {
        Fixture f;
        Recordset rs = Recordset::open(f.db, QStringLiteral("Artists"));
        QVERIFY(rs.addNew());
        QVERIFY(rs.setValue(QStringLiteral("Artist"), QStringLiteral("NINA SIMONE")));
        QVERIFY(!rs.update());
        QCOMPARE(rs.lastError().number, int(DbError::DuplicateKey));
        QCOMPARE(rs.editMode(), Recordset::EditAdd);
        QVERIFY(rs.setValue(QStringLiteral("Artist"), QStringLiteral("Nick Drake")));
        QVERIFY(rs.update());
        QCOMPARE(f.db.scalar(QStringLiteral("SELECT count(*) FROM Artists")).toInt(), 2);
    }

    void snapshotIsReadOnly()
    {
        Fixture f;
        Recordset rs = Recordset::open(f.db, QStringLiteral("Albums"), Recordset::Snapshot);
        QVERIFY(!rs.addNew());
        QCOMPARE(rs.lastError().number, int(DbError::ReadOnly));
        QVERIFY(!rs.edit());
        QVERIFY(!rs.remove());
    }

    void findFirstMovesOrStays_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("type");
        QTest::newRow("table order") << "Albums" << int(Recordset::Dynaset);
        QTest::newRow("title order") << "SELECT * FROM Albums ORDER BY Title" << int(Recordset::Dynaset);
        QTest::newRow("snapshot") << "SELECT ID, Title FROM Albums" << int(Recordset::Snapshot);
    }

    void findFirstMovesOrStays()
    {
        QFETCH(QString, source);
        QFETCH(int, type);
        Fixture f;
        Recordset rs = Recordset::open(f.db, source, Recordset::Type(type));
        QVERIFY(rs.findFirst(QStringLiteral("ID = ?"), {4}));
        QVERIFY(!rs.noMatch());
        QCOMPARE(rs.text(QStringLiteral("Title")), QStringLiteral("Bravo"));
        QVERIFY(rs.findFirst(QStringLiteral("ID = 2")));
        QCOMPARE(rs.text(QStringLiteral("Title")), QStringLiteral("Delta"));
        // Nothing found: the current row stays.
        QVERIFY(rs.findFirst(QStringLiteral("ID = ?"), {42}));
        QVERIFY(rs.noMatch());
        QCOMPARE(rs.text(QStringLiteral("Title")), QStringLiteral("Delta"));
    }

    void bookmarkReturnsToTheRow()
    {
        Fixture f;
        Recordset rs = Recordset::open(f.db, QStringLiteral("SELECT * FROM Albums ORDER BY Title"));
        rs.moveNext();
        rs.moveNext();
        const QVariant mark = rs.bookmark();
        rs.moveLast();
        QVERIFY(rs.setBookmark(mark));
        QCOMPARE(rs.text(QStringLiteral("Title")), QStringLiteral("Charlie"));
    }

    void sortOrdersAgain()
    {
        Fixture f;
        Recordset rs = Recordset::open(f.db, QStringLiteral("Albums"));
        QVERIFY(rs.setSort(QStringLiteral("Title DESC")));
        QCOMPARE(f.titles(rs), (QStringList{"Echo", "Delta", "Charlie", "Bravo", "Alpha"}));
        QVERIFY(rs.setSort(QStringLiteral("Title")));
        QCOMPARE(f.titles(rs).first(), QStringLiteral("Alpha"));
    }

    void seekOnTheNamedIndex()
    {
        TestFolder folder;
        Database quiz = Database::open(folder.copyShipped(QStringLiteral("British.mdb")));
        Recordset rs = Recordset::open(quiz, QStringLiteral("Quiz"), Recordset::Table);
        QVERIFY(rs.isOpen());
        QVERIFY(!rs.setIndex(QStringLiteral("NoSuchIndex")));
        QVERIFY(rs.setIndex(QStringLiteral("ID")));
        QVERIFY(rs.seek(QStringLiteral("="), 7));
        QVERIFY(!rs.noMatch());
        QCOMPARE(rs.value(QStringLiteral("ID")).toInt(), 7);
        QVERIFY(rs.edit());
        QVERIFY(rs.setValue(QStringLiteral("Used"), true));
        QVERIFY(rs.update());
        QCOMPARE(quiz.scalar(QStringLiteral("SELECT Used FROM Quiz WHERE ID = 7")).toInt(), 1);
        QVERIFY(rs.seek(QStringLiteral("="), 999999));
        QVERIFY(rs.noMatch());
        Recordset dyn = Recordset::open(quiz, QStringLiteral("Quiz"));
        QVERIFY(!dyn.setIndex(QStringLiteral("ID")));
        QCOMPARE(dyn.lastError().number, int(DbError::NotSupported));
    }
};

SONDRILLA_TEST(RecordsetTest)
#include "RecordsetTest.moc"
