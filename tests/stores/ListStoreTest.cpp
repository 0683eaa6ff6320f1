// The list store: categories and media in the engine's text order, rows that read alike
// kept apart by their row ids, the reports in stored order; and a catalogue that cannot be
// read.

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
        QVERIFY(!lists.addCategory(QStringLiteral("Soul")));
        QVERIFY(!lists.addMedium(QStringLiteral("Digital Audio Tape"), QStringLiteral("DAT")));
        QVERIFY(!lists.removeCategory({1, QStringLiteral("rock")}));
        QVERIFY(!lists.removeMedium({1, QStringLiteral("LP"), QStringLiteral("Long Play Vinyl")}));
    }
};

SONDRILLA_TEST(ListStoreTest)
#include "ListStoreTest.moc"
