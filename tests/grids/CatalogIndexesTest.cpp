#include "GridFixture.h"
#include "common/TestMain.h"

#include "grids/CustomGridRules.h"
#include "grids/GridRules.h"
#include "grids/frmTGrid.h"
#include "shell/CatalogIndexes.h"
#include "stores/AlbumStore.h"

#include <QFile>
#include <QPushButton>

namespace {

// A catalogue as an older version of the program left it: the schema's own indexes only.
const QString kRows = QStringLiteral(R"(
    INSERT INTO Albums (ID, Title, Artist, Medium, Chart, Loan) VALUES (1, 'Blue', 'Joni', 'LP', 3, 0),
        (2, 'Court and Spark', 'Joni', 'CD', NULL, 1), (3, 'Hejira', 'Joni', 'CD', 1, 0);
    INSERT INTO Tracks (ID, Album, AlbumTitle, Title, Artist, Chart, ChartDate) VALUES
        (1, 1, 'Blue', 'Carey', 'Joni', 2, '1971-07-01'), (2, 1, 'Blue', 'River', 'Joni', NULL, NULL),
        (3, 3, 'Hejira', 'Amelia', 'Joni', 1, '1976-12-02'), (4, 2, 'Court and Spark', 'Free Man', 'Joni', NULL, NULL);
)");

// Every row of every table, with the kind of each value, in row order.
QStringList everyRow(const Database &db)
{
    QStringList rows;
    const Result<Rows> tables = db.query(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name"));
    for (const QVariantList &table : tables->rows) {
        const QString name = table[0].toString();
        for (const QVariantList &row :
             db.query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(name)).value().rows) {
            QStringList cells{name};
            for (const QVariant &v : row)
                cells << QString::fromLatin1(v.typeName()) + u':' + v.toString();
            rows << cells.join(u'|');
        }
    }
    return rows;
}

int indexCount(const Database &db)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index'"))->toInt();
}

// What the older catalogue held before the program opened it.
struct Before
{
    QStringList rows;
    int indexes = 0;
    Database held;
};

// The program started on the older catalogue, which may be one the engine cannot write.
void startOnOlderCatalog(GridFixture &p, Before &before, bool readOnly)
{
    const QString path = p.folder.file(QStringLiteral("Test.mdb"));
    {
        const Database db = Database::open(path).value();
        before.rows = everyRow(db);
        before.indexes = indexCount(db);
    }
    if (readOnly) {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        // The permissions do not stop a test run as the superuser: the connection the
        // program will share is told to refuse writes as well.
        before.held = Database::open(path).value();
        QVERIFY(before.held.exec(QStringLiteral("PRAGMA query_only = ON")));
    }
}

QStringList column(FlexGrid *grid, int col)
{
    QStringList cells;
    for (int r = 1; r < grid->rows(); ++r)
        cells << grid->textMatrix(r, col);
    return cells;
}

} // namespace

// Orders and look-ups of the windows rely on indexes a catalogue of an older version lacks:
// opening one adds them without touching a row, and one that cannot be written opens and
// works as before.
class CatalogIndexesTest : public QObject
{
    Q_OBJECT

private slots:
    void olderCatalogueGainsItsIndexesAndKeepsEveryRow()
    {
        Before before;
        GridFixture p(kRows, [&](GridFixture &f) { startOnOlderCatalog(f, before, false); });
        QVERIFY(p.started);
        QVERIFY(p.startMessages.isEmpty());
        const Database &db = App().CatalogDatabase;
        QVERIFY(!CatalogIndexesMissing(db));
        QVERIFY(indexCount(db) > before.indexes);
        QCOMPARE(everyRow(db), before.rows);
    }

    // A catalogue of an earlier layout lacks some chart fields: it gets the indexes over the
    // columns it has, none over those it lacks, and is not taken at its next opening for one
    // that still lacks indexes.
    void olderLayoutGetsTheIndexesItsColumnsAllow()
    {
        GridFixture p(
            QStringLiteral("ALTER TABLE Albums DROP COLUMN Chart; ALTER TABLE Tracks DROP COLUMN ChartDate;"));
        QVERIFY(p.started);
        // The one word that it is older, and nothing more.
        QCOMPARE(p.startMessages.size(), 1);
        QVERIFY(p.startMessages[0].startsWith(QStringLiteral("This Catalog was created by an earlier version")));
        const Database &db = App().CatalogDatabase;
        QVERIFY(!CatalogIndexesMissing(db));
        auto has = [&](const char *index) {
            return db
                .scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?"),
                        {QString::fromLatin1(index)})
                ->isValid();
        };
        QVERIFY(has("AlbumsByChartDate") && has("TracksByChart") && has("AlbumsByLoanTitle"));
        QVERIFY(!has("AlbumsByChart") && !has("TracksByChartDate"));
    }

    void everySortAWindowOffersReadsThroughAnIndex()
    {
        Before before;
        GridFixture p(kRows, [&](GridFixture &f) { startOnOlderCatalog(f, before, false); });
        const Database &db = App().CatalogDatabase;
        QStringList reads;
        for (const SortKey &key : AlbumGrid::sortKeys())
            reads << QStringLiteral("SELECT rowid FROM Albums ORDER BY %1, rowid").arg(key.field);
        for (const SortKey &key : TrackGrid::sortKeys())
            reads << QStringLiteral("SELECT rowid FROM Tracks ORDER BY %1 DESC, rowid DESC").arg(key.field);
        // The custom grid's first key; "Album" there is the album title it shows.
        for (const QString &key : CustomGrid::firstKeys()) {
            const QString order = GridReads::orderBy(
                CustomGrid::sortOrder({{{key, true}, {CustomGrid::kNone, true}, {CustomGrid::kNone, true}}}));
            reads << QStringLiteral("SELECT rowid FROM Tracks")
                         + QString(order).replace(QStringLiteral("BY Album"), QStringLiteral("BY AlbumTitle"))
                         + QStringLiteral(", rowid");
        }
        // The find window's loan lists and the sound-alike lists, each in title order.
        reads << QStringLiteral("SELECT rowid FROM Albums WHERE Loan = 0 ORDER BY Title, rowid")
              << QStringLiteral("SELECT rowid FROM Albums WHERE Soundex = 'B4' ORDER BY Title, rowid")
              << QStringLiteral("SELECT rowid FROM Tracks WHERE Soundex = 'L1' ORDER BY Title, rowid");
        // The inlay track chooser's albums, in the order of their lines.
        reads << QStringLiteral("SELECT rowid FROM Albums ORDER BY %1, rowid").arg(AlbumStore::listed().orderList());
        QStringList sorted;
        for (const QString &sql : std::as_const(reads)) {
            QString plan;
            for (const QVariantList &row : db.query(QStringLiteral("EXPLAIN QUERY PLAN ") + sql).value().rows)
                plan += row.last().toString() + u' ';
            if (plan.isEmpty() || plan.contains(QLatin1String("TEMP B-TREE")))
                sorted << sql + QStringLiteral(": ") + plan;
        }
        QVERIFY2(sorted.isEmpty(), qPrintable(sorted.join(u'\n')));
    }

    // The index of the albums' lines is several times as large as an index of a number: the
    // albums are counted along another.
    void everyAlbumIsCountedAlongANarrowIndex()
    {
        Before before;
        GridFixture p(kRows, [&](GridFixture &f) { startOnOlderCatalog(f, before, false); });
        QString plan;
        for (const QVariantList &row :
             App().CatalogDatabase.query(QStringLiteral("EXPLAIN QUERY PLAN SELECT count(*) FROM Albums")).value().rows)
            plan += row.last().toString();
        QVERIFY2(plan.contains(QLatin1String("COVERING INDEX")) && !plan.contains(QLatin1String("AlbumsByLine")),
                 qPrintable(plan));
    }

    void catalogueThatCannotBeWrittenStillOpensAndSorts()
    {
        Before before;
        GridFixture p(kRows, [&](GridFixture &f) { startOnOlderCatalog(f, before, true); });
        QVERIFY(p.started);
        QVERIFY(p.startMessages.isEmpty());
        const Database &db = App().CatalogDatabase;
        QVERIFY(CatalogIndexesMissing(db));
        QCOMPARE(indexCount(db), before.indexes);
        QCOMPARE(everyRow(db), before.rows);
        // The windows read it as before, only without the help of the new indexes.
        auto *w = p.open<frmTGrid>("mnuTrackGrid");
        QVERIFY(w);
        QCOMPARE(column(w->grdDate, 0), (QStringList{"Amelia", "Carey", "Free Man", "River"}));
        p.sortBy(QStringLiteral("Chart Position"), true);
        w->cmdSort->click();
        QCOMPARE(column(w->grdDate, 0), (QStringList{"River", "Free Man", "Amelia", "Carey"}));
        QCOMPARE(column(w->grdDate, 2), (QStringList{"", "", "1", "2"}));
    }
};

SONDRILLA_TEST(CatalogIndexesTest)
#include "CatalogIndexesTest.moc"
