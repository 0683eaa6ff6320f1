// The list store: categories and media in the engine's text order, rows that read alike
// kept apart by their row ids and deleted only as shown, the reports in stored order, the
// media and categories a new catalogue starts with, all or nothing; and a catalogue that
// cannot be read.

#include "StoreFixture.h"
#include "common/TestMain.h"

#include "stores/ListStore.h"

namespace {

// Row ids 1 to 5 in the order written: "jazz" is stored before "Jazz".
const QString kLists = QStringLiteral(R"(
    INSERT INTO Categories VALUES ('rock'), ('Blues'), ('jazz'), ('Jazz'), ('acid');
    INSERT INTO Medium VALUES ('Long Play Vinyl', 'LP'), ('Compact Disc', 'CD'), ('cassette', 'cs');
    INSERT INTO Reports VALUES ('2', 'Second', 'the second written', 'b'), ('1', 'First', 'the first', 'a');
)");

// What a new catalogue might start with.
const ListStore::StartingRows kStarting{
    {{QStringLiteral("Compact Disc"), QStringLiteral("CD")}, {QStringLiteral("Long Play Vinyl"), QStringLiteral("LP")}},
    {QStringLiteral("Rock 'n' Roll"), QStringLiteral("Rock"), QStringLiteral("Blues")}};

QStringList categoryRows(const ListStore &lists)
{
    QStringList rows;
    const QList<ListStore::Category> categories = lists.categoryRows().value();
    for (const ListStore::Category &c : categories)
        rows << QStringLiteral("%1:%2").arg(c.rowId).arg(c.name);
    return rows;
}

QStringList mediaRows(const ListStore &lists)
{
    QStringList rows;
    const QList<ListStore::Medium> media = lists.media().value();
    for (const ListStore::Medium &m : media)
        rows << QStringLiteral("%1:%2=%3").arg(m.rowId).arg(m.code, m.description);
    return rows;
}

} // namespace

class ListStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void categoriesComeInOrderWhateverTheirCase()
    {
        Catalogue c(kLists);
        const ListStore lists(c.db);
        QCOMPARE(lists.categories(), Result<QStringList>({"acid", "Blues", "jazz", "Jazz", "rock"}));
        QCOMPARE(categoryRows(lists), QStringList({"5:acid", "2:Blues", "3:jazz", "4:Jazz", "1:rock"}));
    }

    void aCategoryIsStoredAsGivenAndDeletedByItsRow()
    {
        Catalogue c(kLists);
        const ListStore lists(c.db);
        QVERIFY(lists.addCategory(QStringLiteral(" Soul ")));
        QCOMPARE(c.stored(QStringLiteral("SELECT quote(Category) FROM Categories WHERE rowid = 6")),
                 QStringLiteral("' Soul '"));
        // One of two that read alike goes, and only that one.
        QVERIFY(lists.removeCategory({4, QStringLiteral("Jazz")}));
        QCOMPARE(categoryRows(lists), QStringList({"6: Soul ", "5:acid", "2:Blues", "3:jazz", "1:rock"}));
    }

    // A new row is added unless the refusal, shown the rows as stored now (another
    // program's new one too), says why not: then its words come back and nothing is added.
    void aNewRowIsAddedUnlessRefused()
    {
        Catalogue c(kLists);
        const ListStore lists(c.db);
        c.otherProgram(
            QStringLiteral("INSERT INTO Categories VALUES ('Soul'); INSERT INTO Medium VALUES ('Digital Audio "
                           "Tape', 'DAT')"));
        QStringList shown;
        const auto soulRefused = [&shown](const QStringList &stored) {
            shown = stored;
            return stored.contains(QStringLiteral("Soul")) ? QStringLiteral("refused") : QString();
        };
        QCOMPARE(lists.addCategory(QStringLiteral("soul"), soulRefused), Result<QString>(QStringLiteral("refused")));
        QCOMPARE(shown, QStringList({"acid", "Blues", "jazz", "Jazz", "rock", "Soul"}));
        QCOMPARE(lists.addCategory(QStringLiteral("Funk"), [](const QStringList &) { return QString(); }),
                 Result<QString>(QString()));
        QCOMPARE(c.stored(QStringLiteral("SELECT group_concat(Category, '/') FROM Categories WHERE rowid > 5")),
                 QStringLiteral("Soul/Funk"));

        const auto datRefused = [](const QList<ListStore::Medium> &stored) {
            return stored.value(2).code == QLatin1String("DAT") ? QStringLiteral("refused") : QString();
        };
        QCOMPARE(lists.addMedium(QStringLiteral("Digital Tape"), QStringLiteral("DAT"), datRefused),
                 Result<QString>(QStringLiteral("refused")));
        QCOMPARE(c.stored(QStringLiteral("SELECT count(*) FROM Medium")), QStringLiteral("4"));
    }

    // An add the catalogue refuses leaves the list as it was and no transaction open.
    void aRefusedAddLeavesTheListAsItWas()
    {
        Catalogue c(kLists);
        const ListStore lists(c.db);
        QVERIFY(c.db.exec(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE INSERT ON Medium BEGIN SELECT RAISE(ABORT, 'no new medium'); END")));
        const Result<QString> refused = lists.addMedium(QStringLiteral("Digital Audio Tape"), QStringLiteral("DAT"),
                                                        [](const QList<ListStore::Medium> &) { return QString(); });
        QVERIFY(!refused);
        QVERIFY2(refused.error().text.endsWith(QStringLiteral("no new medium")), qPrintable(refused.error().text));
        QCOMPARE(c.stored(QStringLiteral("SELECT count(*) FROM Medium")), QStringLiteral("3"));
        QVERIFY(c.db.exec(QStringLiteral("DROP TRIGGER refuse")));
        QCOMPARE(lists.addCategory(QStringLiteral("Funk"), [](const QStringList &) { return QString(); }),
                 Result<QString>(QString()));
    }

    void mediaComeInCodeOrderWhateverTheirCase()
    {
        Catalogue c(kLists);
        const ListStore lists(c.db);
        QCOMPARE(lists.mediumCodes(), Result<QStringList>({"CD", "cs", "LP"}));
        QCOMPARE(mediaRows(lists), QStringList({"2:CD=Compact Disc", "3:cs=cassette", "1:LP=Long Play Vinyl"}));
    }

    void aMediumIsStoredWithItsCodeAndDeletedByItsRow()
    {
        Catalogue c(kLists);
        const ListStore lists(c.db);
        QVERIFY(lists.addMedium(QStringLiteral("Digital Audio Tape"), QStringLiteral("DAT")));
        QCOMPARE(c.stored(QStringLiteral("SELECT Medium || '/' || Code FROM Medium WHERE rowid = 4")),
                 QStringLiteral("Digital Audio Tape/DAT"));
        QVERIFY(lists.removeMedium({3, QStringLiteral("cs"), QStringLiteral("cassette")}));
        QCOMPARE(mediaRows(lists),
                 QStringList({"2:CD=Compact Disc", "4:DAT=Digital Audio Tape", "1:LP=Long Play Vinyl"}));
    }

    // A row is deleted only while it still reads as shown: one another program changed,
    // or deleted and gave its row id to a new row, is left as stored. A medium that still
    // holds its code is that medium changed; any other row is gone.
    void aListRowIsDeletedOnlyAsShown_data()
    {
        QTest::addColumn<bool>("medium");
        QTest::addColumn<QString>("meanwhile"); // another program's writes
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("row1"); // row 1 of the list afterwards
        QTest::newRow("a category as shown") << false << QString() << int(DbError::None) << "";
        QTest::newRow("a category renamed") << false << "UPDATE Categories SET Category = 'Rock' WHERE rowid = 1"
                                            << int(DbError::RecordDeleted) << "Rock";
        QTest::newRow("a medium as shown") << true << QString() << int(DbError::None) << "";
        QTest::newRow("a medium given another code") << true << "UPDATE Medium SET Code = 'LP2' WHERE rowid = 1"
                                                     << int(DbError::RecordDeleted) << "Long Play Vinyl/LP2";
        // The code is what albums refer to: the row that still holds it is the medium shown.
        QTest::newRow("a medium given another description")
            << true << "UPDATE Medium SET Medium = 'Vinyl' WHERE rowid = 1" << int(DbError::RecordChanged)
            << "Vinyl/LP";
        QTest::newRow("a medium's row id given to a new one")
            << true
            << "DELETE FROM Medium WHERE rowid = 1; INSERT INTO Medium (rowid, Medium, Code) VALUES (1, 'Minidisc', "
               "'MD')"
            << int(DbError::RecordDeleted) << "Minidisc/MD";
    }
    void aListRowIsDeletedOnlyAsShown()
    {
        QFETCH(bool, medium);
        QFETCH(QString, meanwhile);
        QFETCH(int, error);
        QFETCH(QString, row1);
        Catalogue c(kLists);
        c.otherProgram(meanwhile);
        const ListStore lists(c.db);
        const ListStore::Category rock{1, QStringLiteral("rock")};
        const ListStore::Medium lp{1, QStringLiteral("LP"), QStringLiteral("Long Play Vinyl")};
        QCOMPARE(medium ? lists.isListed(lp) : lists.isListed(rock), Result<bool>(error == DbError::None));
        QCOMPARE((medium ? lists.removeMedium(lp) : lists.removeCategory(rock)).error().number, error);
        QCOMPARE(c.stored(medium ? QStringLiteral("SELECT Medium || '/' || Code FROM Medium WHERE rowid = 1")
                                 : QStringLiteral("SELECT Category FROM Categories WHERE rowid = 1")),
                 row1);
    }

    void tellsWhetherAListHoldsAnything()
    {
        Catalogue c(kLists);
        QCOMPARE(ListStore(c.db).hasCategories(), Result<bool>(true));
        QCOMPARE(ListStore(c.db).hasMedia(), Result<bool>(true));
        Catalogue empty;
        QCOMPARE(ListStore(empty.db).hasCategories(), Result<bool>(false));
        QCOMPARE(ListStore(empty.db).hasMedia(), Result<bool>(false));
    }

    void reportsComeInTheOrderTheyWereStored()
    {
        Catalogue c(kLists);
        const auto reports = ListStore(c.db).reports();
        QVERIFY(reports);
        QStringList rows;
        for (const ListStore::Report &r : *reports)
            rows << QStringList({r.name, r.description, r.filename}).join(u'|');
        QCOMPARE(rows, QStringList({"Second|the second written|b", "First|the first|a"}));
    }

    // A report shown in a list is found as stored now while its row still names the same
    // template: renamed, it reads under its new name; deleted, or its row id given to another
    // report since, it is none.
    void aReportShownIsFoundAsStoredNow_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("found"); // empty: none
        QTest::newRow("unchanged") << ""
                                   << "Second|the second written|b";
        QTest::newRow("renamed") << "UPDATE Reports SET Name = 'Later', Description = 'moved on' WHERE rowid = 1"
                                 << "Later|moved on|b";
        QTest::newRow("deleted") << "DELETE FROM Reports WHERE rowid = 1"
                                 << "";
        QTest::newRow("its row id taken by another")
            << "DELETE FROM Reports; INSERT INTO Reports VALUES ('3', 'Third', 'another', 'c')"
            << "";
    }
    void aReportShownIsFoundAsStoredNow()
    {
        QFETCH(QString, change);
        QFETCH(QString, found);
        Catalogue c(kLists);
        const ListStore lists(c.db);
        const ListStore::Report shown = lists.reports().value().value(0);
        QCOMPARE(shown.rowId, qint64(1));
        c.otherProgram(change);
        const Lookup<ListStore::Report> stored = lists.storedReport(shown);
        QVERIFY(stored);
        QCOMPARE(stored->has_value(), !found.isEmpty());
        if (*stored)
            QCOMPARE(QStringList({(*stored)->name, (*stored)->description, (*stored)->filename}).join(u'|'), found);
    }

    // A new catalogue's lists are filled in the order given, each list after the one
    // before.
    void startingRowsAreAddedInOrder()
    {
        Catalogue c;
        QCOMPARE(ListStore(c.db).addStartingRows(kStarting).error().number, int(DbError::None));
        QCOMPARE(c.stored(QStringLiteral("SELECT group_concat(Medium || '/' || Code, '|') FROM Medium")),
                 QStringLiteral("Compact Disc/CD|Long Play Vinyl/LP"));
        QCOMPARE(c.stored(QStringLiteral("SELECT group_concat(Category, '|') FROM Categories")),
                 QStringLiteral("Rock 'n' Roll|Rock|Blues"));
    }

    // A row the catalogue refuses, whichever list it is in, leaves every list as it was.
    void startingRowsAreAllOrNothing_data()
    {
        QTest::addColumn<QString>("refused");
        QTest::newRow("a medium") << "BEFORE INSERT ON Medium WHEN NEW.Code = 'LP'";
        QTest::newRow("a category") << "BEFORE INSERT ON Categories WHEN NEW.Category = 'Blues'";
    }
    void startingRowsAreAllOrNothing()
    {
        QFETCH(QString, refused);
        Catalogue c;
        QVERIFY(c.db.exec(
            QStringLiteral("CREATE TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, 'refused here'); END").arg(refused)));
        const Outcome added = ListStore(c.db).addStartingRows(kStarting);
        QVERIFY2(added.error().text.contains(QStringLiteral("refused here")), qPrintable(added.error().text));
        QCOMPARE(c.stored(QStringLiteral("SELECT (SELECT count(*) FROM Medium) || (SELECT count(*) FROM Categories)")),
                 QStringLiteral("00"));
    }

    void anUnreadableCatalogueIsNeverNone_data() { unreadableCatalogues(); }
    void anUnreadableCatalogueIsNeverNone()
    {
        QFETCH(int, fault);
        Catalogue c(kLists);
        c.spoil(fault, {QStringLiteral("Categories"), QStringLiteral("Medium"), QStringLiteral("Reports")});
        const ListStore lists(c.db);
        QVERIFY(!lists.hasCategories().ok());
        QVERIFY(!lists.categories());
        QVERIFY(!lists.categoryRows());
        QVERIFY(!lists.hasMedia().ok());
        QVERIFY(!lists.mediumCodes());
        QVERIFY(!lists.media());
        QVERIFY(!lists.reports());
        QVERIFY(
            !lists.storedReport({QStringLiteral("2"), QStringLiteral("Second"), QString(), QStringLiteral("b"), 1}));
        QVERIFY(!lists.addCategory(QStringLiteral("Soul")));
        QVERIFY(!lists.addMedium(QStringLiteral("Digital Audio Tape"), QStringLiteral("DAT")));
        QVERIFY(!lists.addCategory(QStringLiteral("Soul"), [](const QStringList &) { return QString(); }));
        QVERIFY(!lists.removeCategory({1, QStringLiteral("rock")}));
        QVERIFY(!lists.removeMedium({1, QStringLiteral("LP"), QStringLiteral("Long Play Vinyl")}));
        QVERIFY(!lists.addStartingRows(kStarting));
    }
};

SONDRILLA_TEST(ListStoreTest)
#include "ListStoreTest.moc"
