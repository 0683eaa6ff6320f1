#include "CatalogFixture.h"
#include "OlderLayouts.h"
#include "common/TestMain.h"

#include "catalog/CatalogFiles.h"
#include "catalog/CatalogUpgrade.h"
#include "catalog/frmDBPath.h"
#include "catalog/frmDBUpdate.h"
#include "common/FileFaults.h"
#include "common/FileLayout.h"
#include "common/OtherProgram.h"
#include "loans/frmLoans.h"
#include "platform/db/ChangeNotices.h"
#include "platform/forms/MessageService.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/PlainText.h"
#include "records/RecordWindow.h"
#include "shell/CatalogIndexes.h"
#include "shell/FileKinds.h"
#include "stores/Schema.h"

#include <QFileInfo>
#include <QMap>
#include <QPushButton>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// An album, in a catalogue of the first layout (kOld) or of any other.
const QString kOldLayout = QStringLiteral("INSERT INTO Albums (Title, Artist) VALUES ('Blue', 'Joni Mitchell');");
constexpr int kOld = Schema::First;
const QString kOneReport = QStringLiteral("INSERT INTO Reports VALUES ('9', 'Loans', 'Albums on loan', 'loans');");

// A catalogue that lacks a field, a table and an index every catalogue has (dropped by
// another tool: no earlier version made them later), holding rows.
const QString kLacking = QStringLiteral(
    "ALTER TABLE Albums DROP COLUMN Sound; DROP TABLE Lyrics; DROP INDEX AlbumsByTitle;"
    "INSERT INTO Artists (ID, Artist) VALUES (1, 'Joni Mitchell');"
    "INSERT INTO Albums (ID, Title, Artist, ArtistID, Chart, ChartDate, Photo) "
    "VALUES (1, 'Blue', 'Joni Mitchell', 1, 15, '1971-07-15', 'blue.bmp');"
    "INSERT INTO Tracks (ID, Album, AlbumTitle, Title, Artist, Position) VALUES (1, 1, 'Blue', 'River', 'Joni "
    "Mitchell', 7);"
    "INSERT INTO AlbumNotes (AlbumID, Title, Note) VALUES (1, 'Sleeve', 'Painted by her');");

struct UpgradeFixture : CatalogFixture
{
    // File > Update Database, answering Yes to its question.
    bool update(const std::function<void(frmDBUpdate *)> &script)
    {
        messages.answer(Vb::Yes);
        const bool ran = drive<frmDBUpdate>([this] { trigger(QStringLiteral("mnuUpdateDB")); }, script);
        messages.shown.removeFirst(); // the question
        return ran;
    }
    // Update Database said, alone, that it updated the file, and what it added.
    bool updated() const
    {
        return messages.shown.size() == 1
               && messages.shown[0].text.startsWith(QStringLiteral("This catalog has been successfully updated.\nAdded "
                                                                   "to it: "));
    }
    static void updateFile(frmDBUpdate *d, const QString &name)
    {
        QVERIFY(clickFile(d, name));
        QVERIFY(d->cmdUpdate->isEnabled());
        d->cmdUpdate->click();
    }
};

QStringList columnsOf(const Database &db, const QString &table)
{
    QStringList columns;
    for (const QVariantList &row :
         db.query(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {table}).value().rows)
        columns << row[0].toString() + u' ' + row[1].toString();
    return columns;
}

QStringList reports(const Database &db)
{
    QStringList rows;
    for (const QVariantList &row :
         db.query(QStringLiteral("SELECT ID, Name, Description, filename FROM Reports")).value().rows)
        rows << row[0].toString() + u'|' + row[1].toString() + u'|' + row[2].toString() + u'|' + row[3].toString();
    return rows;
}

// What the file lacks of the layout, as the user reads it.
QString lackOf(const Database &db) { return FileKinds::describe(LayoutStore(db).missing().value()); }

// Each table's columns as the file has them.
QMap<QString, QStringList> tablesOf(const Database &db)
{
    QMap<QString, QStringList> tables;
    for (const QVariantList &row :
         db.query(QStringLiteral("SELECT m.name, c.name FROM sqlite_master m, pragma_table_info(m.name) c "
                                 "WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite%'"))
             .value()
             .rows)
        tables[row[0].toString()] << row[1].toString();
    return tables;
}

// Every row of each of those tables, in row order, read through the columns it had then
// (the value's kind beside it): what a change that adds columns must keep.
QStringList everyRow(const Database &db, const QMap<QString, QStringList> &tables)
{
    QStringList rows;
    for (auto t = tables.begin(); t != tables.end(); ++t)
        for (const QVariantList &row :
             db.query(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(t.value().join(u','), t.key()))
                 .value()
                 .rows) {
            QStringList cells{t.key()};
            for (const QVariant &v : row)
                cells << QString::fromLatin1(v.typeName()) + u':' + v.toString();
            rows << cells.join(u'|');
        }
    return rows;
}

} // namespace

class UpgradeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { FileFault::installFileLayer(); }

    // A catalogue left without what the chart layout brought is updated once, the open one
    // as well, and told what was added: the chart layout's parts alone, whatever layouts
    // came after it (the file has them).
    void oldCatalogueIsUpgradedOnce()
    {
        UpgradeFixture p;
        const QString old = p.folder.makeCatalog(QStringLiteral("Old.mdb"),
                                                 OlderLayouts::without(Schema::Charts) + kOldLayout);
        QVERIFY(CatalogFiles::switchCatalog(old)); // the open catalogue may be upgraded as well
        QVERIFY(p.update([&](frmDBUpdate *d) {
            UpgradeFixture::updateFile(d, QStringLiteral("Old.mdb"));
            QVERIFY(d->chosenPath().isEmpty());
            QVERIFY(!d->cmdUpdate->isEnabled());
            UpgradeFixture::updateFile(d, QStringLiteral("Old.mdb"));
        }));
        QCOMPARE(p.messages.texts(),
                 (QStringList{"This catalog has been successfully updated.\nAdded to it: the fields Chart, ChartDate, "
                              "ChartWeek and ChartYear of the table Albums, the fields Chart, ChartDate, ChartWeek "
                              "and ChartYear of the table Tracks, the table wtblMusicians, the indexes AlbumsByChart, "
                              "AlbumsByChartDate, TracksByChart and TracksByChartDate and the four standard reports.",
                              "This catalog does not need to be updated."}));
        QCOMPARE(p.messages.shown[0].flags, Vb::Information | Vb::OKOnly);

        const Database db = App().CatalogDatabase;
        for (const QString &table : {QStringLiteral("Albums"), QStringLiteral("Tracks")})
            for (const char *added : {"Chart NUMERIC", "ChartDate TEXT", "ChartWeek NUMERIC", "ChartYear TEXT"})
                QVERIFY2(columnsOf(db, table).contains(QLatin1String(added)), qPrintable(table + u' ' + added));
        QCOMPARE(columnsOf(db, QStringLiteral("wtblMusicians")),
                 (QStringList{"Track TEXT", "Album TEXT", "Medium TEXT", "Artist TEXT"}));
        // The open catalogue sorts by its new fields through their indexes without being
        // opened again.
        QVERIFY(!CatalogIndexesMissing(db));
        QCOMPARE(reports(db), (QStringList{"1|Albums - All|General Albums Report - All Albums|albums",
                                           "2|Albums With Tracks|General Albums (all) with Tracks|albumandtracks",
                                           "3|Artists|General Artists Report (All Artists)|artists",
                                           "4|Tracks|General Tracks Report - (All Tracks)|tracks"}));
        QCOMPARE(db.scalar(QStringLiteral("SELECT Title FROM Albums"))->toString(), QStringLiteral("Blue"));
    }

    // A window open on the catalogue being upgraded that could not read what the upgrade
    // adds (the track window's chart fields) reads it once the upgrade is done, as after
    // another program's write, without being brought to the front.
    void windowsOnTheUpgradedCatalogueReadItAgain()
    {
        UpgradeFixture p;
        const QString old = p.folder.makeCatalog(
            QStringLiteral("Old.mdb"), kOldLayout + "INSERT INTO Tracks (Album, Title) VALUES (1, 'River');", kOld);
        QVERIFY(CatalogFiles::switchCatalog(old));
        QVERIFY(p.showActive());
        p.messages.answer(Vb::OK);
        p.trigger(QStringLiteral("mnuTracks"));
        auto *tracks = qobject_cast<RecordWindow *>(Forms::runtime().find(QStringLiteral("frmTracksEntry")));
        QVERIFY(tracks);
        QVERIFY2(p.messages.toldUnreadable(), qPrintable(p.messages.texts().join(u'|')));
        QCOMPARE(tracks->shownState(), RecordState::Unreadable);
        p.trigger(QStringLiteral("mnuArtists"));
        QVERIFY(Forms::runtime().activeChild() != tracks);
        p.messages.clear();

        QVERIFY(p.update([&](frmDBUpdate *d) { UpgradeFixture::updateFile(d, QStringLiteral("Old.mdb")); }));
        QVERIFY(p.updated());
        QCoreApplication::processEvents();
        QVERIFY(Forms::runtime().activeChild() != tracks);
        QCOMPARE(tracks->shownState(), RecordState::Shown);
        auto *grid = tracks->findChild<FlexGrid *>(QStringLiteral("Grid1"));
        QVERIFY(grid && grid->rows() > grid->fixedRows());
        QCOMPARE(grid->textMatrix(grid->fixedRows(), 0), QStringLiteral("River"));
    }

    // An upgrade of the open catalogue that only adds a table (the musician view's work
    // table) is announced as a change of the whole file all the same, as another program's
    // write is: a window that reads it reads again.
    void anUpgradeThatOnlyAddsATableIsAnnounced()
    {
        UpgradeFixture p;
        const QString old = p.folder.makeCatalog(QStringLiteral("Old.mdb"),
                                                 QStringLiteral("DROP TABLE wtblMusicians;"));
        QVERIFY(CatalogFiles::switchCatalog(old));
        ChangeNotices::instance().deliverPending();
        bool announced = false;
        const QMetaObject::Connection heard = QObject::connect(
            &ChangeNotices::instance(), &ChangeNotices::changed, [&](const CatalogChanges &changes) {
                announced = announced
                            || (changes.everything
                                && QFileInfo(changes.path).canonicalFilePath() == QFileInfo(old).canonicalFilePath());
            });
        QVERIFY(p.update([&](frmDBUpdate *d) { UpgradeFixture::updateFile(d, QStringLiteral("Old.mdb")); }));
        QCOMPARE(p.messages.texts(), QStringList{"This catalog has been successfully updated.\nAdded to it: the table "
                                                 "wtblMusicians and the four standard reports."});
        ChangeNotices::instance().deliverPending();
        QObject::disconnect(heard);
        QVERIFY(announced);
    }

    void upgradeAddsOnlyWhatIsMissing_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("updated");
        QTest::addColumn<QString>("albumChart");
        QTest::addColumn<int>("reportRows");
        QTest::newRow("current layout") << kOneReport << false << "NUMERIC" << 1;
        QTest::newRow("only the report list empty") << "" << true << "NUMERIC" << 4;
        QTest::newRow("chart kept, its date missing")
            << OlderLayouts::kChartKeptItsDateMissing + kOneReport << true << "VARCHAR(3)" << 1;
        QTest::newRow("no report list at all") << "DROP TABLE Reports;" << true << "NUMERIC" << 4;
    }

    void upgradeAddsOnlyWhatIsMissing()
    {
        QFETCH(QString, sql);
        QFETCH(bool, updated);
        QFETCH(QString, albumChart);
        QFETCH(int, reportRows);
        TestFolder folder;
        const Database db = Database::open(folder.makeCatalog(QStringLiteral("Cat.mdb"), sql)).value();
        AddCatalogIndexes(db); // as the program opened it
        const QString schemaBefore =
            db.scalar(QStringLiteral("SELECT group_concat(sql, ';') FROM sqlite_master"))->toString();
        QCOMPARE(!CatalogUpgrade::UpgradeCatalog(db).value().isEmpty(), updated);
        QVERIFY(columnsOf(db, QStringLiteral("Albums")).contains(QStringLiteral("Chart ") + albumChart));
        QVERIFY(columnsOf(db, QStringLiteral("Albums")).contains(QStringLiteral("ChartDate TEXT")));
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Reports"))->toInt(), reportRows);
        if (!updated)
            QCOMPARE(db.scalar(QStringLiteral("SELECT group_concat(sql, ';') FROM sqlite_master"))->toString(),
                     schemaBefore);
        QVERIFY(CatalogUpgrade::isCurrent(db));
    }

    // Every older layout the program knows, brought up to date by File > Update Database and
    // then opened as the program opens a catalogue, has the template's tables, columns and
    // indexes; a column the file already had keeps its own declaration.
    void everyOlderLayoutGetsTheTemplatesLayout_data()
    {
        QTest::addColumn<int>("layout"); // made from the description at that layout, the script run on it
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("kept"); // the column the file keeps as it had it
        QTest::newRow("first layout") << kOld << kOldLayout << "";
        QTest::newRow("chart kept, its date missing")
            << Schema::current() << OlderLayouts::kChartKeptItsDateMissing << "Albums.Chart VARCHAR(3)";
        QTest::newRow("album chart and track chart date missing")
            << Schema::current() << "ALTER TABLE Albums DROP COLUMN Chart; ALTER TABLE Tracks DROP COLUMN ChartDate;"
            << "";
        QTest::newRow("no work table") << Schema::current() << "DROP TABLE wtblMusicians;"
                                       << "";
        QTest::newRow("only the report list empty") << Schema::current() << ""
                                                    << "";
        QTest::newRow("no report list at all") << Schema::current() << "DROP TABLE Reports;"
                                               << "";
        QTest::newRow("a field, a table and an index every catalogue has") << Schema::current() << kLacking << "";
        for (int layout = Schema::First; layout < Schema::current(); ++layout)
            QTest::addRow("layout %d made from the description", layout) << layout << ""
                                                                         << "";
    }

    void everyOlderLayoutGetsTheTemplatesLayout()
    {
        QFETCH(int, layout);
        QFETCH(QString, sql);
        QFETCH(QString, kept);
        UpgradeFixture p;
        const QString name = QStringLiteral("Old.mdb");
        const QString path = p.folder.makeCatalog(name, sql, layout);
        QVERIFY(!path.isEmpty());
        QVERIFY(p.update([&](frmDBUpdate *d) { UpgradeFixture::updateFile(d, name); }));
        QVERIFY(p.updated());
        QVERIFY(CatalogFiles::switchCatalog(path));

        QStringList upgraded = layoutOf(path, ColumnOrder::ByName);
        QStringList wanted = layoutOf(p.folder.copyShipped(QStringLiteral("template.mdb"), QStringLiteral("New.mdb")),
                                      ColumnOrder::ByName);
        if (!kept.isEmpty()) {
            const auto isKept = [&](const QString &line) {
                return line.trimmed().startsWith(kept.section(u' ', 0, 0) + u' ');
            };
            const auto found = std::find_if(upgraded.begin(), upgraded.end(), isKept);
            QVERIFY(found != upgraded.end());
            QVERIFY2(found->trimmed().startsWith(kept + u' '), qPrintable(*found));
            upgraded.removeIf(isKept);
            QCOMPARE(wanted.removeIf(isKept), 1);
        }
        QCOMPARE(upgraded, wanted);
        QCOMPARE(reports(App().CatalogDatabase).size(), 4);
    }

    // Opening a catalogue tells what it lacks of the layout, whichever version or tool left
    // it out, and nothing it does not lack: a catalogue that lacks only the musician view's
    // work table is not told it has no place for chart details. The indexes the opening
    // makes itself are no lack.
    void openingNamesWhatTheCatalogueLacks_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("lacking"); // the lines naming it (empty: nothing is said)
        QTest::addColumn<bool>("earlierVersion");
        QTest::newRow("a field, a table and an index every catalogue has")
            << kLacking
            << OlderLayouts::placesLacking(QStringLiteral("the field Sound of the table Albums and the table Lyrics"))
                   + QStringLiteral("\nIt also lacks the indexes LyricsByTrack and AlbumsByTitle.")
            << false;
        QTest::newRow("only an index") << "DROP INDEX AlbumsByTitle;"
                                       << "It lacks the index AlbumsByTitle." << false;
        QTest::newRow("only the musician work table")
            << "DROP TABLE wtblMusicians;"
            << OlderLayouts::placesLacking(QStringLiteral("the table wtblMusicians"), true) << true;
        QTest::newRow("only fields of a later layout")
            << "ALTER TABLE Tracks DROP COLUMN ChartWeek;"
            << OlderLayouts::placesLacking(QStringLiteral("the field ChartWeek of the table Tracks"), true) << true;
        // The script makes none of them.
        QTest::newRow("only the indexes the opening makes") << ""
                                                            << "" << false;
    }

    void openingNamesWhatTheCatalogueLacks()
    {
        QFETCH(QString, sql);
        QFETCH(QString, lacking);
        QFETCH(bool, earlierVersion);
        ProgramFixture p;
        p.useCatalog(sql);
        QVERIFY(p.start());
        const QString path = App().CatalogPathAndName;
        QCOMPARE(p.messages.texts(), lacking.isEmpty()
                                         ? QStringList()
                                         : QStringList{OlderLayouts::toldAtOpening(path, lacking, earlierVersion)});
        if (lacking.isEmpty())
            QVERIFY(LayoutStore(App().CatalogDatabase).missing().value().isEmpty());
    }

    // Update Database gives a catalogue every table, field and index it lacks, an index that
    // another program dropped while the catalogue was open included, keeps every row, and
    // says what it added.
    void updateAddsWhatIsLackingAndKeepsEveryRow()
    {
        UpgradeFixture p;
        const QString path = p.folder.makeCatalog(QStringLiteral("Lacking.mdb"), kLacking + kOneReport);
        QVERIFY(CatalogFiles::switchCatalog(path));
        QVERIFY(otherConnection(path, "DROP INDEX TracksByChartDate;"));
        const Database db = App().CatalogDatabase;
        const QMap<QString, QStringList> tables = tablesOf(db);
        const QStringList rows = everyRow(db, tables);
        QVERIFY(p.update([&](frmDBUpdate *d) { UpgradeFixture::updateFile(d, QStringLiteral("Lacking.mdb")); }));
        QCOMPARE(p.messages.texts(),
                 QStringList{"This catalog has been successfully updated.\nAdded to it: the field Sound of the table "
                             "Albums, the table Lyrics and the indexes LyricsByTrack, AlbumsByTitle and "
                             "TracksByChartDate."});
        QCOMPARE(everyRow(db, tables), rows);
        QCOMPARE(layoutOf(path, ColumnOrder::ByName),
                 layoutOf(p.folder.copyShipped(QStringLiteral("template.mdb"), QStringLiteral("New.mdb")),
                          ColumnOrder::ByName));
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Albums WHERE Sound IS NULL"))->toInt(), 1);
    }

    // A column whose value follows from other rows is worked out from them as Update Database
    // adds it, and the message says so: the album the loans hold is on loan (the register
    // shows it, and does not offer it for a second loan), and every track has its
    // sound-alike code, as a window saving it would have made it.
    void updateWorksOutWhatFollowsFromTheRows()
    {
        UpgradeFixture p;
        p.useCatalog(QStringLiteral(R"(
            INSERT INTO Albums (ID, Title, Artist, Medium) VALUES (1, 'Blue', 'Joni Mitchell', 'LP'),
                (11, 'Court and Spark', 'Joni Mitchell', 'CD');
            INSERT INTO Tracks (ID, Album, AlbumTitle, Title) VALUES (1, 1, 'Blue', 'River'),
                (2, 11, 'Court and Spark', ' Free Man in Paris');
            INSERT INTO Loans (Album, Borrower, LoanDate) VALUES (11, 'Dee', '2026-01-10');
            ALTER TABLE Albums DROP COLUMN Loan;
            DROP INDEX TracksBySoundex; ALTER TABLE Tracks DROP COLUMN Soundex;
        )") + kOneReport);
        QVERIFY(p.start());
        const QString path = App().CatalogPathAndName;
        QCOMPARE(p.messages.texts(),
                 QStringList{OlderLayouts::toldAtOpening(
                     path,
                     OlderLayouts::placesLacking(QStringLiteral("the field Loan of the table Albums and the "
                                                                "field Soundex of the table Tracks"))
                         + QStringLiteral("\nIt also lacks the index TracksBySoundex."),
                     false)});
        p.messages.clear();
        QVERIFY(p.update([&](frmDBUpdate *d) { UpgradeFixture::updateFile(d, QFileInfo(path).fileName()); }));
        QCOMPARE(p.messages.texts(),
                 QStringList{"This catalog has been successfully updated.\nAdded to it: the field Loan of the table "
                             "Albums, the field Soundex of the table Tracks and the indexes TracksBySoundex, "
                             "AlbumsByLoanTitle and TracksBySoundexTitle.\nFilled from the rows the Catalog holds: the "
                             "field Loan of the table Albums and the field Soundex of the table Tracks."});

        const Database db = App().CatalogDatabase;
        QCOMPARE(db.scalar(QStringLiteral("SELECT group_concat(ID || '=' || Loan) FROM Albums"))->toString(),
                 QStringLiteral("1=0,11=1"));
        for (const QVariantList &track : db.query(QStringLiteral("SELECT Title, Soundex FROM Tracks")).value().rows)
            QCOMPARE(track[1].toString(), SoundexCode(TrimBlanks(track[0].toString())));
        p.messages.clear();
        p.trigger(QStringLiteral("mnuLoans"));
        auto *loans = qobject_cast<frmLoans *>(Forms::runtime().find(QStringLiteral("frmLoans")));
        QVERIFY(loans);
        QCOMPARE(loans->lblAlbum->text(), QStringLiteral("Court and Spark"));
        QCOMPARE(loans->txtBorrower->text(), QStringLiteral("Dee"));
        QVERIFY2(p.messages.shown.isEmpty(), qPrintable(p.messages.texts().join(u'|')));
    }

    // A catalogue of an older layout says so once as it opens, at start-up and when File >
    // Open Catalog chooses it, and points to File > Update Database; nothing is added to it
    // unasked. One of the current layout, or one updated, opens without a word.
    void olderCatalogueSaysSoOnceAsItOpens()
    {
        ProgramFixture p;
        p.useCatalog(OlderLayouts::without(Schema::Charts) + kOldLayout);
        QVERIFY(p.start());
        const QString started = App().CatalogPathAndName;
        QCOMPARE(p.messages.texts(), QStringList{OlderLayouts::toldAtOpening(
                                         started, OlderLayouts::placesLacking(OlderLayouts::kChartsLack))});
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        // Nothing was added to it: it lacks all the chart layout brought.
        QCOMPARE(lackOf(App().CatalogDatabase), FileKinds::describe(OlderLayouts::broughtBy(Schema::Charts)));

        const QString other = p.folder.makeCatalog(QStringLiteral("Other.mdb"), OlderLayouts::kChartKeptItsDateMissing);
        const auto open = [&](const QString &name) {
            p.messages.clear();
            return driveModal<frmDBPath>([&] { p.trigger(QStringLiteral("mnuOpenCat")); },
                                         [&](frmDBPath *d) {
                                             QVERIFY(CatalogFixture::clickFile(d, name));
                                             d->cmdOK->click();
                                         });
        };
        QVERIFY(open(QStringLiteral("Sample.mdb")));
        QCOMPARE(p.messages.texts(), QStringList());
        QVERIFY(open(QStringLiteral("Other.mdb")));
        QCOMPARE(App().CatalogPathAndName, other);
        QCOMPARE(
            p.messages.texts(),
            QStringList{OlderLayouts::toldAtOpening(
                other, OlderLayouts::placesLacking(QStringLiteral("the field ChartDate of the table Albums"), true))});
        QCOMPARE(LayoutStore(App().CatalogDatabase).missing().value().columns.size(), 1);

        // Updated, it opens as any other.
        QVERIFY(CatalogUpgrade::UpgradeCatalog(Database::open(started).value()).ok());
        QVERIFY(open(QFileInfo(started).fileName()));
        QCOMPARE(App().CatalogPathAndName, started);
        QCOMPARE(p.messages.texts(), QStringList());
    }

    // A catalogue another program holds is not taken for an older one: nothing is added on
    // a guess, the upgrade gives back the engine's error, and the file is as it was.
    void layoutThatCannotBeReadIsNoLack()
    {
        const ShortLockWaits shortWaits;
        TestFolder folder;
        const QString path = folder.makeCatalog(QStringLiteral("Held.mdb"), kOldLayout, kOld);
        const Database db = Database::open(path).value();
        const QString lacking = lackOf(db);
        QVERIFY(!lacking.isEmpty());
        const QByteArray before = bytesOf(path);
        {
            const HeldFile held(path);
            QVERIFY(held.isHeld());
            QVERIFY(!LayoutStore(db).missing().ok());
            QVERIFY(!CatalogUpgrade::isCurrent(db));
            QVERIFY(!CatalogUpgrade::UpgradeCatalog(db).ok());
        }
        QCOMPARE(bytesOf(path), before);
        // Let go, it is read for what it lacks again, and lacks all it lacked.
        QCOMPARE(lackOf(db), lacking);
    }

    // A change the engine refuses is told with the engine's words, and nothing changes:
    // a report list that cannot take rows fails the last step, after the chart fields went
    // in, and they must go again; a folder that cannot be written fails the first.
    void failedChangeIsReportedAndNothingChanges_data()
    {
        QTest::addColumn<int>("at"); // the layout the file is made at
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("fault");   // injected through the file layer (-1: none)
        QTest::addColumn<QString>("why"); // what the engine says of it
        QTest::newRow("report list that takes no rows")
            << kOld
            << kOldLayout
                   + "DROP TABLE Reports; CREATE VIEW Reports AS SELECT '1' AS ID, 'a' AS Name, "
                     "'b' AS Description, 'c' AS filename WHERE 0;"
            << -1 << "cannot modify Reports because it is a view";
        QTest::newRow("read-only folder")
            << kOld << kOldLayout << int(FileFault::ReadOnlyFolder) << "attempt to write a readonly database";
        QTest::newRow("full disk") << Schema::current() << kLacking << int(FileFault::FullDisk)
                                   << "database or disk is full";
        // The unique index of artists' names cannot be made over two artists of one name,
        // after the field and the table went in: they must go again. The name is given, so
        // that the user knows which artist to change (its letter case aside, as the index
        // compares).
        QTest::newRow("two artists of one name")
            << Schema::current()
            << kLacking + "DROP INDEX ArtistsByName; INSERT INTO Artists (Artist) VALUES ('JONI MITCHELL');" << -1
            << "UNIQUE constraint failed: Artists.Artist\nThe table Artists holds \"Joni Mitchell\" in the field "
               "Artist more than once: change all but one of them, then try again.";
    }

    void failedChangeIsReportedAndNothingChanges()
    {
        QFETCH(int, at);
        QFETCH(QString, layout);
        QFETCH(int, fault);
        QFETCH(QString, why);
        UpgradeFixture p;
        const QString path = p.folder.makeCatalog(QStringLiteral("Stuck.mdb"), layout, at);
        // The program's own connection to the file, which the update shares.
        const Database held = Database::open(path).value();
        const QByteArray before = bytesOf(path);
        std::optional<FileFault> injected;
        if (fault >= 0)
            QVERIFY(injected.emplace(FileFault::Kind(fault), held).isArmed());
        QVERIFY(p.update([&](frmDBUpdate *d) {
            UpgradeFixture::updateFile(d, QStringLiteral("Stuck.mdb"));
            QCOMPARE(d->chosenPath(), path);
        }));
        injected.reset();
        QCOMPARE(p.messages.shown.size(), 1);
        const QString told = p.messages.shown[0].text;
        QVERIFY2(told.startsWith(QStringLiteral("This catalog could not be updated.\n")), qPrintable(told));
        QVERIFY2(told.endsWith(QStringLiteral("\nIt has been left as it was.")), qPrintable(told));
        QVERIFY2(told.contains(why), qPrintable(told));
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        QCOMPARE(bytesOf(path), before);
        QVERIFY(!LayoutStore(held).missing().value().isEmpty());
    }

    void fileThatIsNoCatalogueIsRefused_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("quiz file") << "British.mdb"
                                   << "The selected .mdb file is NOT a SONDRILLA Catalog.\n"
                                      "(This file is a SONDRILLA Quiz File\nand these do not need to be updated).\n"
                                      "Please select a .mdb file that is a valid SONDRILLA Catalog.";
        QTest::newRow("text file") << "Notes.mdb"
                                   << "The selected .mdb file is NOT a SONDRILLA Catalog.\n"
                                      "Please select a .mdb file that is a valid SONDRILLA Catalog.";
    }

    void fileThatIsNoCatalogueIsRefused()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        UpgradeFixture p;
        p.folder.writeFile(QStringLiteral("Notes.mdb"), "Albums I own\n");
        QVERIFY(p.update([&](frmDBUpdate *d) {
            QVERIFY(d->cmdCancel->isEnabled());
            QVERIFY(CatalogFixture::clickFile(d, file, true)); // a double-click runs the check at once
            QCOMPARE(d->chosenPath(), p.folder.file(file));
        }));
        QCOMPARE(p.messages.texts(), QStringList{message});
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
    }
};

SONDRILLA_TEST(UpgradeTest)
#include "UpgradeTest.moc"
