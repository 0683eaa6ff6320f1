// The layout store's update of a file that lacks parts of its layout: a column whose value
// follows from other rows is worked out from them as it is added, never left at a default
// the rows contradict; the seed rows go into a seeded table that holds none, and only there.

#include "StoreFixture.h"
#include "common/TestMain.h"

#include "platform/text/PlainText.h"
#include "stores/LayoutStore.h"

#include <algorithm>

namespace {

// Two artists, three albums (the second lent twice over in the loans, the third by an artist
// the artists do not hold), their tracks and a musician of each kind.
const QString kRows = QStringLiteral(R"(
    INSERT INTO Artists (ID, Artist) VALUES (1, 'Joni Mitchell'), (2, '  Ashcraft ');
    INSERT INTO Albums (ID, Title, Artist) VALUES
        (1, 'Blue', 'Joni Mitchell'), (2, ' Hejira', 'JONI MITCHELL'), (3, NULL, 'Nobody Here');
    INSERT INTO Loans (Album, Borrower) VALUES (2, 'Dee'), (2, 'Eve');
    INSERT INTO Tracks (ID, Album, Title) VALUES (1, 1, 'River'), (2, 2, 'Amelia'), (3, 9, 'Stray');
    INSERT INTO AlbumMusicians (AlbumID, Name, Instrument) VALUES (1, 'James Taylor', 'Guitar');
    INSERT INTO TrackMusicians (TrackID, Name, Instrument) VALUES (1, 'Stephen Stills', 'Bass');
)");

// Every column worked out from other rows, taken away with the indexes over it.
QString withoutWorkedOutColumns()
{
    QString sql;
    for (const Schema::Index &index : Schema::catalogIndexes())
        for (const Schema::Column *c : index.columns)
            if (c && !Schema::workedOutValue(*c).isEmpty()) {
                sql += QStringLiteral("DROP INDEX IF EXISTS %1;").arg(QLatin1String(index.name));
                break;
            }
    for (const Schema::Table &table : Schema::catalog())
        for (const Schema::Column &c : table.columns)
            if (!Schema::workedOutValue(c).isEmpty())
                sql += QStringLiteral("ALTER TABLE %1 DROP COLUMN %2;").arg(table, c);
    return sql;
}

} // namespace

class LayoutStoreTest : public QObject
{
    Q_OBJECT

private slots:
    // Each value is the one the program writes as it saves the rows: a sound-alike code from
    // the trimmed name, the loan flag from the loans, the copies from what they copy.
    void addedColumnsAreWorkedOutFromTheRows_data()
    {
        QTest::addColumn<QString>("value"); // one row's value, read after the update
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("an album lent") << "SELECT Loan FROM Albums WHERE ID = 2" << QVariant(1);
        QTest::newRow("an album not lent") << "SELECT Loan FROM Albums WHERE ID = 1" << QVariant(0);
        QTest::newRow("an album's code") << "SELECT Soundex FROM Albums WHERE ID = 2"
                                         << QVariant(SoundexCode(QStringLiteral("Hejira")));
        QTest::newRow("an album without a title") << "SELECT Soundex FROM Albums WHERE ID = 3" << QVariant();
        QTest::newRow("a track's code") << "SELECT Soundex FROM Tracks WHERE ID = 2"
                                        << QVariant(SoundexCode(QStringLiteral("Amelia")));
        QTest::newRow("an artist's code")
            << "SELECT Soundex FROM Artists WHERE ID = 2" << QVariant(SoundexCode(QStringLiteral("Ashcraft")));
        QTest::newRow("an album musician's code")
            << "SELECT Soundex FROM AlbumMusicians" << QVariant(SoundexCode(QStringLiteral("James Taylor")));
        QTest::newRow("a track musician's code")
            << "SELECT Soundex FROM TrackMusicians" << QVariant(SoundexCode(QStringLiteral("Stephen Stills")));
        QTest::newRow("a track's copy of its album's title")
            << "SELECT AlbumTitle FROM Tracks WHERE ID = 2" << QVariant(QStringLiteral(" Hejira"));
        QTest::newRow("a track of no album") << "SELECT AlbumTitle FROM Tracks WHERE ID = 3" << QVariant();
        QTest::newRow("an album's artist, by the name it copies")
            << "SELECT ArtistID FROM Albums WHERE ID = 2" << QVariant(1);
        QTest::newRow("an album by an artist not held") << "SELECT ArtistID FROM Albums WHERE ID = 3" << QVariant();
    }
    void addedColumnsAreWorkedOutFromTheRows()
    {
        QFETCH(QString, value);
        QFETCH(QVariant, expected);
        Catalogue c(kRows + withoutWorkedOutColumns());
        const Result<LayoutParts> added = LayoutStore(c.db).upgrade();
        QVERIFY(added);
        // Every column taken away is added again, and said to be filled from the rows.
        qsizetype workedOut = 0;
        for (const Schema::Table &table : Schema::catalog())
            workedOut += std::count_if(table.columns.begin(), table.columns.end(), [](const Schema::Column &col) {
                return !Schema::workedOutValue(col).isEmpty();
            });
        QCOMPARE(added->columns.size(), workedOut);
        QCOMPARE(added->filled, added->columns);
        const QVariant read = c.db.scalar(value).value();
        QCOMPARE(read.isNull(), expected.isNull());
        if (!expected.isNull())
            QCOMPARE(read.toString(), expected.toString());
        QVERIFY(LayoutStore(c.db).isCurrent());
    }

    // A column whose value nothing works out is added empty, and is not said to be filled.
    void otherColumnsAreAddedAsDeclared()
    {
        Catalogue c(kRows + "ALTER TABLE Albums DROP COLUMN Producer;");
        const Result<LayoutParts> added = LayoutStore(c.db).upgrade();
        QVERIFY(added);
        QCOMPARE(added->columns.size(), 1);
        QVERIFY(added->filled.isEmpty());
        QCOMPARE(c.stored(QStringLiteral("SELECT count(*) FROM Albums WHERE Producer IS NULL")), QStringLiteral("3"));
    }

    // The seed rows go into a seeded table that holds none, in the order described, into one
    // made first when the file has none, which compares as a new catalogue's does; a table
    // holding any row at all gets none.
    void seedRowsGoOnlyIntoAnEmptyTable_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("seeded");
        QTest::newRow("an empty report list") << "" << true;
        QTest::newRow("no report list") << "DROP TABLE Reports;" << true;
        QTest::newRow("a report list of one row")
            << "INSERT INTO Reports VALUES ('9', 'Loans', 'Albums on loan', 'loans');" << false;
    }
    void seedRowsGoOnlyIntoAnEmptyTable()
    {
        QFETCH(QString, layout);
        QFETCH(bool, seeded);
        Catalogue c(layout);
        const QString before = c.stored(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'Reports'"))
                                       == QLatin1String("1")
                                   ? c.stored(QStringLiteral("SELECT group_concat(Name, '|') FROM Reports"))
                                   : QString();
        const Result<LayoutParts> added = LayoutStore(c.db).upgrade();
        QVERIFY(added);
        QCOMPARE(added->seeded.size(), seeded ? 1 : 0);
        const Schema::Seed &seed = Schema::seeds(Schema::File::Catalog)[0];
        QStringList described;
        for (const std::vector<const char *> &row : seed.rows) {
            QStringList values;
            for (const char *value : row)
                values << QString::fromUtf8(value);
            described << values.join(u':');
        }
        const QString stored = c.stored(QStringLiteral("SELECT group_concat(ID || ':' || Name || ':' || Description "
                                                       "|| ':' || filename, '|') FROM (SELECT * FROM Reports "
                                                       "ORDER BY rowid)"));
        if (seeded) {
            QCOMPARE(stored, described.join(u'|'));
            QCOMPARE(c.stored(QStringLiteral("SELECT count(*) FROM Reports WHERE Name = 'ALBUMS - ALL'")),
                     QStringLiteral("1"));
        } else {
            QCOMPARE(c.stored(QStringLiteral("SELECT group_concat(Name, '|') FROM Reports")), before);
        }
        QVERIFY(LayoutStore(c.db).isCurrent());
    }
};

SONDRILLA_TEST(LayoutStoreTest)
#include "LayoutStoreTest.moc"
