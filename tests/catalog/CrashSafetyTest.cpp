#include "CatalogFixture.h"
#include "common/KillPoint.h"
#include "common/TestMain.h"

#include "artists/ArtistRules.h"
#include "catalog/CatalogFiles.h"
#include "catalog/CatalogUpgrade.h"
#include "catalog/NewCatalog.h"
#include "catalog/frmCreateDB.h"
#include "catalog/frmDBPath.h"
#include "loans/ValueAdjustment.h"
#include "platform/forms/MessageService.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

namespace {

// 400 albums with their costs, the last cost change, and artist 1's 30 albums with
// tracks, musicians, lyrics, loans and notes beside artist 2's one: enough rows that a
// write spans many pages of the file.
const char *kCatalogue = R"(
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)
    INSERT INTO Albums (ID, Title, Artist, ArtistID, ReplacementCost)
        SELECT i, printf('Album %03d', i), CASE WHEN i <= 30 THEN 'Ann' ELSE 'Bob' END,
               CASE WHEN i <= 30 THEN 1 ELSE 2 END, i + 0.25 FROM n;
    INSERT INTO Artists (ID, Artist) VALUES (1, 'Ann'), (2, 'Bob');
    INSERT INTO ArtistNotes (ArtistID, Title, Note) VALUES (1, 'Early years', 'Born in Leeds.');
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 120)
    INSERT INTO Tracks (ID, Album, Title) SELECT i, (i + 2) / 3, printf('Track %03d', i) FROM n;
    INSERT INTO TrackMusicians (TrackID, Name, Instrument) SELECT ID, 'Cy', 'Bass' FROM Tracks;
    INSERT INTO Lyrics (Track, Lyrics) SELECT ID, 'la la' FROM Tracks;
    INSERT INTO Loans (Album, Borrower) VALUES (3, 'Dee'), (35, 'Eve');
    INSERT INTO LoanNotes (LoanID, Title, Note) VALUES (3, 'Due', 'Soon.'), (35, 'Due', 'Later.');
    INSERT INTO AlbumNotes (AlbumID, Title, Note) SELECT ID, 'Bought', 'In a sale.' FROM Albums WHERE ID % 7 = 0;
    INSERT INTO AlbumMusicians (AlbumID, Name, Instrument) SELECT ID, 'Fay', 'Harp' FROM Albums WHERE ID % 5 = 0;
    INSERT INTO RateIncrease (Date, Rate, Increase) VALUES ('2020-01-01', '5', 1);
)";

// A catalogue of an earlier version: no chart fields, no musician work table, no reports.
const char *kOldLayout = R"(
    ALTER TABLE Albums DROP COLUMN Chart; ALTER TABLE Albums DROP COLUMN ChartDate;
    ALTER TABLE Albums DROP COLUMN ChartWeek; ALTER TABLE Albums DROP COLUMN ChartYear;
    ALTER TABLE Tracks DROP COLUMN Chart; ALTER TABLE Tracks DROP COLUMN ChartDate;
    ALTER TABLE Tracks DROP COLUMN ChartWeek; ALTER TABLE Tracks DROP COLUMN ChartYear;
    DROP TABLE wtblMusicians;
)";

// The writes, each as the program makes it on a file of its own.
bool write(const QString &what, const QString &path)
{
    Database db = Database::open(path);
    if (what == QLatin1String("adjuster"))
        return ValueAdjustment::apply(db, QStringLiteral("12.5"), true, QDate(2026, 1, 2), nullptr);
    if (what == QLatin1String("artist delete"))
        return ArtistRules::deleteArtist(db, 1, true);
    return CatalogUpgrade::UpgradeCatalog(db) == CatalogUpgrade::Outcome::Updated;
}

// The schema and every row of the file, in a fixed order.
QString contents(const QString &path)
{
    const Database db = Database::open(path);
    QStringList lines;
    const QueryResult objects =
        db.query(QStringLiteral("SELECT type, name, ifnull(sql, '') FROM sqlite_master ORDER BY type, name"));
    if (!objects.ok())
        return QStringLiteral("(unreadable)");
    for (const QVariantList &object : objects.rows) {
        lines << object[2].toString();
        if (object[0].toString() != QLatin1String("table"))
            continue;
        const QString rows = QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(object[1].toString());
        for (const QVariantList &row : db.query(rows).rows) {
            QStringList cells;
            for (const QVariant &cell : row)
                cells << (cell.isNull() ? QStringLiteral("NULL") : cell.toString());
            lines << cells.join(u'|');
        }
    }
    return lines.join(u'\n');
}

QString integrity(const QString &path)
{
    return Database::open(path).scalar(QStringLiteral("PRAGMA integrity_check")).toString();
}

void freshCopy(const QString &fixture, const QString &work)
{
    QFile::remove(work);
    QFile::remove(work + QStringLiteral("-journal"));
    QFile::copy(fixture, work);
}

struct Sweep
{
    int killed = 0;
    int leftAsBefore = 0;
    int leftChanged = 0;
    QString failure;
};

// Runs the write on a fresh copy of the fixture, killed at each of its file operations in
// turn until a run finishes. After every kill the file must pass SQLite's check and hold
// all of the change or none of it.
Sweep killAtEveryOperation(const QString &fixture, const QString &work, const std::function<bool()> &write)
{
    Sweep sweep;
    const QString before = contents(fixture);
    freshCopy(fixture, work);
    if (KillPoint::run(1 << 30, write) != KillPoint::Outcome::Finished) {
        sweep.failure = QStringLiteral("the write does not finish when left alone");
        return sweep;
    }
    const QString after = contents(work);
    if (after == before) {
        sweep.failure = QStringLiteral("the write changes nothing");
        return sweep;
    }
    for (int n = 0;; ++n) {
        freshCopy(fixture, work);
        const KillPoint::Outcome outcome = KillPoint::run(n, write);
        if (outcome == KillPoint::Outcome::Failed) {
            sweep.failure = QStringLiteral("the write failed when it was to stop at operation %1").arg(n);
            return sweep;
        }
        const QString check = integrity(work);
        if (check != QLatin1String("ok")) {
            sweep.failure = QStringLiteral("stopped at operation %1, the file fails its check: %2").arg(n).arg(check);
            return sweep;
        }
        const QString now = contents(work);
        if (outcome == KillPoint::Outcome::Finished) {
            if (now != after)
                sweep.failure = QStringLiteral("the finished write left another result");
            return sweep;
        }
        ++sweep.killed;
        if (now == before) {
            ++sweep.leftAsBefore;
        } else if (now == after) {
            ++sweep.leftChanged;
        } else {
            sweep.failure = QStringLiteral("stopped at operation %1, the file holds part of the change").arg(n);
            return sweep;
        }
    }
}

QStringList catalogueFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.mdb")}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
}

} // namespace

// Writes killed as a user's kill or a crash stops them: the catalogue stays whole and holds
// the change entirely or not at all.
class CrashSafetyTest : public QObject
{
    Q_OBJECT

private slots:
    void killedWriteLeavesAllOrNothing_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("layout");
        QTest::newRow("value adjuster") << "adjuster" << "";
        QTest::newRow("cascading artist delete") << "artist delete" << "";
        QTest::newRow("Update Database") << "upgrade" << kOldLayout;
        // Packed first, so that the upgrade's new table and rows make the file longer: a
        // kill after the first page is written leaves a header counting pages the file
        // does not have yet, with the journal that puts it back beside it.
        QTest::newRow("Update Database, the file growing") << "upgrade" << QString::fromLatin1(kOldLayout) + "VACUUM;";
    }

    void killedWriteLeavesAllOrNothing()
    {
        QFETCH(QString, what);
        QFETCH(QString, layout);
        TestFolder folder;
        const QString fixture = folder.makeCatalog(QStringLiteral("Fixture.mdb"), QString::fromLatin1(kCatalogue) + layout);
        const QString work = folder.file(QStringLiteral("Work.mdb"));
        const Sweep sweep = killAtEveryOperation(fixture, work, [&] { return write(what, work); });
        QVERIFY2(sweep.failure.isEmpty(), qPrintable(sweep.failure));
        // The kills fell on both sides of the commit.
        QVERIFY(sweep.leftAsBefore > 0);
        QVERIFY(sweep.leftChanged > 0);
        QVERIFY(sweep.killed > 10);
    }

    void killedNewCatalogNeverLeavesAHalfMadeCatalogue()
    {
        CatalogFixture p;
        const QString folder = p.folder.path();
        const QString target = p.folder.file(QStringLiteral("Jazz.mdb"));
        const QString templ = p.folder.file(QStringLiteral("template.mdb"));
        const QStringList catalogues = catalogueFiles(folder);
        const auto create = [&] { return NewCatalog::create(templ, target, true, true).created; };
        int killed = 0;
        for (int n = 0;; ++n) {
            const KillPoint::Outcome outcome = KillPoint::run(n, create);
            QVERIFY(outcome != KillPoint::Outcome::Failed);
            if (outcome == KillPoint::Outcome::Finished)
                break;
            ++killed;
            QVERIFY2(!QFileInfo::exists(target), qPrintable(QStringLiteral("stopped at operation %1").arg(n)));
            QCOMPARE(catalogueFiles(folder), catalogues);
        }
        QVERIFY(killed > 10);
        // The run that finished made the whole catalogue.
        QCOMPARE(integrity(target), QStringLiteral("ok"));
        const Database made = Database::open(target);
        QCOMPARE(made.scalar(QStringLiteral("SELECT count(*) FROM Medium")).toInt(), 8);
        QCOMPARE(made.scalar(QStringLiteral("SELECT count(*) FROM Categories")).toInt(), 32);
        QCOMPARE(made.scalar(QStringLiteral("SELECT count(*) FROM Reports")).toInt(), 4);
    }

    // What killed runs leave behind is no catalogue: the chooser does not list it and the
    // name it was meant for can still be used.
    void leftoversOfKilledRunsAreNoCatalogues()
    {
        CatalogFixture p;
        const QString templ = p.folder.file(QStringLiteral("template.mdb"));
        const QString target = p.folder.file(QStringLiteral("Jazz.mdb"));
        const QStringList catalogues = catalogueFiles(p.folder.path());
        for (int n : {0, 4, 8})
            QCOMPARE(KillPoint::run(n, [&] { return NewCatalog::create(templ, target, true, true).created; }),
                     KillPoint::Outcome::Killed);
        QVERIFY(QDir(p.folder.path()).entryList({QStringLiteral(".Jazz.mdb*")}, QDir::Files | QDir::Hidden).size() >= 3);

        QVERIFY(p.drive<frmDBPath>([&] { p.trigger(QStringLiteral("mnuOpenCat")); }, [&](frmDBPath *d) {
            QCOMPARE(CatalogFixture::listed(d->File1), catalogues);
        }));
        p.messages.answer(Vb::No);
        QVERIFY(p.drive<frmCreateDB>([&] { p.trigger(QStringLiteral("mnuNewCat")); }, [&](frmCreateDB *d) {
            QTest::keyClicks(d->txtDBName, QStringLiteral("Jazz"));
            d->cmdCreate->click();
        }));
        QCOMPARE(p.messages.texts(), QStringList{"The New Catalog \"Jazz\" has been created.\n"
                                                 "Change the current Catalog to the new Catalog?"});
        QVERIFY(CatalogFiles::fileHasKind(target, FileKind::Catalog));
        QCOMPARE(Database::open(target).scalar(QStringLiteral("SELECT count(*) FROM Categories")).toInt(), 32);
    }
};

SONDRILLA_TEST(CrashSafetyTest)
#include "CrashSafetyTest.moc"
