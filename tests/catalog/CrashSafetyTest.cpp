#include "CatalogFixture.h"
#include "common/KillPoint.h"
#include "common/TestMain.h"

#include "catalog/CatalogFiles.h"
#include "catalog/CatalogUpgrade.h"
#include "catalog/NewCatalog.h"
#include "catalog/frmCreateDB.h"
#include "catalog/frmDBPath.h"
#include "loans/ValueAdjustment.h"
#include "platform/forms/MessageService.h"
#include "stores/CascadeDeletes.h"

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

// The writes, each as the program makes it on a file of its own.
bool write(const QString &what, const QString &path)
{
    Database db = Database::open(path).value();
    if (what == QLatin1String("adjuster"))
        return ValueAdjustment::apply(db, QStringLiteral("12.5"), true, QDate(2026, 1, 2)).ok();
    if (what == QLatin1String("artist delete")) {
        const Result<Removal> removal = DeleteArtistCascade(db, 1, ArtistAlbums::DeleteWith);
        return removal.ok() && *removal == Removal::Removed;
    }
    const Result<LayoutParts> added = CatalogUpgrade::UpgradeCatalog(db);
    return added.ok() && !added->isEmpty();
}

// The schema and every row of the file, in a fixed order.
QString contents(const QString &path)
{
    const Database db = Database::open(path).value();
    QStringList lines;
    const Result<Rows> objects = db.query(
        QStringLiteral("SELECT type, name, ifnull(sql, '') FROM sqlite_master ORDER BY type, name"));
    if (!objects.ok())
        return QStringLiteral("(unreadable)");
    for (const QVariantList &object : objects->rows) {
        lines << object[2].toString();
        if (object[0].toString() != QLatin1String("table"))
            continue;
        const QString rows = QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(object[1].toString());
        for (const QVariantList &row : db.query(rows).value().rows) {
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
    return Database::open(path)->scalar(QStringLiteral("PRAGMA integrity_check"))->toString();
}

void freshCopy(const QString &fixture, const QString &work)
{
    QFile::remove(work);
    QFile::remove(work + QStringLiteral("-journal"));
    QFile::copy(fixture, work);
}

// The catalogue and its journal, as they stand, copied to another name.
void copyWithJournal(const QString &from, const QString &to)
{
    freshCopy(from, to);
    QFile::copy(from + QStringLiteral("-journal"), to + QStringLiteral("-journal"));
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file as one of the two states a killed write may leave: as before the write or as
// after it. SQLite puts back the very pages a killed write changed, and every run writes
// the same pages, so a file left as it was, or written whole, is byte for byte the file
// before the write or after a finished one: comparing the bytes settles it at once. Only a
// file whose bytes differ from both is judged by its schema and rows, which under the
// sanitizer cost more to compare than all the rest of a kill point.
struct States
{
    QByteArray beforeBytes, afterBytes;
    QString before, after;

    enum Match { Before, After, Neither };
    Match match(const QString &path) const
    {
        const QByteArray bytes = fileBytes(path);
        if (bytes == beforeBytes)
            return Before;
        if (bytes == afterBytes)
            return After;
        const QString rows = contents(path);
        return rows == before ? Before : rows == after ? After : Neither;
    }
};

struct Sweep
{
    int killed = 0;
    int leftAsBefore = 0;
    int leftChanged = 0;
    QString failure;
};

// Runs the write on a fresh copy of the fixture, stopped before each of its file
// operations in turn until it finishes. What a kill there leaves (a copy of the file and
// its journal) must pass SQLite's check and hold all of the change or none of it.
Sweep killAtEveryOperation(const QString &fixture, const QString &work, const std::function<bool()> &write)
{
    Sweep sweep;
    States states{fileBytes(fixture), {}, contents(fixture), {}};
    freshCopy(fixture, work);
    if (KillPoint::run(1 << 30, write) != KillPoint::Outcome::Finished) {
        sweep.failure = QStringLiteral("the write does not finish when left alone");
        return sweep;
    }
    states.after = contents(work);
    states.afterBytes = fileBytes(work);
    if (states.after == states.before) {
        sweep.failure = QStringLiteral("the write changes nothing");
        return sweep;
    }
    freshCopy(fixture, work);
    const QString left = QFileInfo(work).dir().filePath(QStringLiteral("Killed.mdb"));
    const KillPoint::Outcome outcome = KillPoint::stepThrough(write, [&](int n) {
        copyWithJournal(work, left);
        // The check opens the file, which puts back what a killed write left half done.
        const QString check = integrity(left);
        if (check != QLatin1String("ok")) {
            sweep.failure = QStringLiteral("stopped at operation %1, the file fails its check: %2").arg(n).arg(check);
            return false;
        }
        ++sweep.killed;
        switch (states.match(left)) {
        case States::Before: ++sweep.leftAsBefore; return true;
        case States::After: ++sweep.leftChanged; return true;
        case States::Neither: break;
        }
        sweep.failure = QStringLiteral("stopped at operation %1, the file holds part of the change").arg(n);
        return false;
    });
    if (sweep.failure.isEmpty() && outcome != KillPoint::Outcome::Finished)
        sweep.failure = QStringLiteral("the write did not finish when it was let go on at each operation");
    else if (sweep.failure.isEmpty() && (integrity(work) != QLatin1String("ok") || states.match(work) != States::After))
        sweep.failure = QStringLiteral("the finished write left another result");
    return sweep;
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
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("then"); // run after the rows
        QTest::newRow("value adjuster") << "adjuster" << Schema::current() << "";
        QTest::newRow("cascading artist delete") << "artist delete" << Schema::current() << "";
        QTest::newRow("Update Database") << "upgrade" << Schema::First << "";
        // Packed first, so that the upgrade's new table and rows make the file longer: a
        // kill after the first page is written leaves a header counting pages the file
        // does not have yet, with the journal that puts it back beside it.
        QTest::newRow("Update Database, the file growing") << "upgrade" << Schema::First << "VACUUM;";
    }

    void killedWriteLeavesAllOrNothing()
    {
        QFETCH(QString, what);
        QFETCH(int, layout);
        QFETCH(QString, then);
        TestFolder folder;
        const QString fixture = folder.makeCatalog(QStringLiteral("Fixture.mdb"),
                                                   QString::fromLatin1(kCatalogue) + then, layout);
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
        const auto create = [&] { return NewCatalog::create(templ, target, true, true).ok(); };
        // At each of its file operations, the folder as a kill there leaves it.
        int killed = 0;
        QString failure;
        const KillPoint::Outcome outcome = KillPoint::stepThrough(create, [&](int n) {
            ++killed;
            if (QFileInfo::exists(target) || catalogueFiles(folder) != catalogues)
                failure = QStringLiteral("stopped at operation %1: %2").arg(n).arg(catalogueFiles(folder).join(u' '));
            return failure.isEmpty();
        });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(outcome, KillPoint::Outcome::Finished);
        QVERIFY(killed > 10);
        // The run that finished made the whole catalogue.
        QCOMPARE(integrity(target), QStringLiteral("ok"));
        const Database made = Database::open(target).value();
        QCOMPARE(made.scalar(QStringLiteral("SELECT count(*) FROM Medium"))->toInt(), 8);
        QCOMPARE(made.scalar(QStringLiteral("SELECT count(*) FROM Categories"))->toInt(), 32);
        QCOMPARE(made.scalar(QStringLiteral("SELECT count(*) FROM Reports"))->toInt(), 4);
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
            QCOMPARE(KillPoint::run(n, [&] { return NewCatalog::create(templ, target, true, true).ok(); }),
                     KillPoint::Outcome::Killed);
        QVERIFY(QDir(p.folder.path()).entryList({QStringLiteral(".Jazz.mdb*")}, QDir::Files | QDir::Hidden).size()
                >= 3);

        QVERIFY(p.drive<frmDBPath>([&] { p.trigger(QStringLiteral("mnuOpenCat")); },
                                   [&](frmDBPath *d) { QCOMPARE(CatalogFixture::listed(d->File1), catalogues); }));
        p.messages.answer(Vb::No);
        QVERIFY(p.drive<frmCreateDB>([&] { p.trigger(QStringLiteral("mnuNewCat")); },
                                     [&](frmCreateDB *d) {
                                         QTest::keyClicks(d->txtDBName, QStringLiteral("Jazz"));
                                         d->cmdCreate->click();
                                     }));
        QCOMPARE(p.messages.texts(), QStringList{"The New Catalog \"Jazz\" has been created.\n"
                                                 "Change the current Catalog to the new Catalog?"});
        QVERIFY(CatalogFiles::fileHasKind(target, FileKind::Catalog));
        QCOMPARE(Database::open(target)->scalar(QStringLiteral("SELECT count(*) FROM Categories"))->toInt(), 32);
    }
};

SONDRILLA_TEST(CrashSafetyTest)
#include "CrashSafetyTest.moc"
