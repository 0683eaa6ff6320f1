// A count of a table's rows by the values of one of its columns, as a list of counts shows
// it: each value once, alphabetical, with how many rows hold it.

#include "StoreFixture.h"

#include "common/TestMain.h"

#include "stores/CountReads.h"
#include "stores/Tables.h"

namespace {

QStringList shown(const QList<CountReads::ValueCount> &counts)
{
    QStringList lines;
    for (const CountReads::ValueCount &c : counts)
        lines << c.value + u'=' + QString::number(c.count);
    return lines;
}

} // namespace

class CountedByTest : public QObject
{
    Q_OBJECT

private slots:
    // A borrower's loans are counted together whatever the case of the name, as the column
    // compares them; an empty table counts nothing.
    void countsEachValueOnceInItsOrder()
    {
        Catalogue c(QStringLiteral(R"(
            INSERT INTO Albums (ID, Title, Artist, Category, Medium) VALUES
                (1, 'A', 'X', 'Jazz', 'CD'), (2, 'B', 'X', 'Jazz', 'CD'), (3, 'C', 'Y', 'Blues', 'LP');
            INSERT INTO Loans (Album, Borrower) VALUES (1, 'bob'), (2, 'Ann'), (3, 'Bob');)"));
        const auto loans = CountReads(c.db).countedBy(Table::Loans, Column::Loans::Borrower);
        QVERIFY(loans);
        QCOMPARE(shown(*loans).size(), 2);
        QCOMPARE(shown(*loans).at(0), QStringLiteral("Ann=1"));
        QCOMPARE(loans->at(1).value.toLower(), QStringLiteral("bob"));
        QCOMPARE(loans->at(1).count, 2);

        const auto media = CountReads(c.db).countedBy(Table::Albums, Column::Albums::Medium);
        QVERIFY(media);
        QCOMPARE(shown(*media), (QStringList{QStringLiteral("CD=2"), QStringLiteral("LP=1")}));

        Catalogue empty;
        const auto none = CountReads(empty.db).countedBy(Table::Loans, Column::Loans::Borrower);
        QVERIFY(none);
        QVERIFY(none->isEmpty());
    }

    void anUnreadableCatalogueIsNeverNone_data() { unreadableCatalogues(); }
    void anUnreadableCatalogueIsNeverNone()
    {
        QFETCH(int, fault);
        Catalogue c;
        c.spoil(fault, {Table::Loans});
        QVERIFY(CountReads(c.db).countedBy(Table::Loans, Column::Loans::Borrower).error().isError());
    }
};

SONDRILLA_TEST(CountedByTest)
#include "CountedByTest.moc"
