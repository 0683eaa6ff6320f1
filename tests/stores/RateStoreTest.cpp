// The value adjuster's record of the last change: none at first, the first row read, a new
// change written over the first row or as the first; and a catalogue that cannot be read.

#include "StoreFixture.h"
#include "common/TestMain.h"

#include "stores/RateStore.h"

namespace {

QString rows(const Catalogue &c)
{
    return c.stored(QStringLiteral("SELECT group_concat(Date || ' ' || Rate || ' ' || Increase, '; ') "
                                   "FROM (SELECT * FROM RateIncrease ORDER BY rowid)"));
}

} // namespace

class RateStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void recordsTheChangeAsTheOneRow_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("after");
        QTest::newRow("none yet: the first row") << QString() << "2026-01-02 12.5 1";
        QTest::newRow("one: written over")
            << "INSERT INTO RateIncrease (Date, Rate, Increase) VALUES ('2025-05-05', '3', 0);"
            << "2026-01-02 12.5 1";
        QTest::newRow("two: the first written over")
            << "INSERT INTO RateIncrease (Date, Rate, Increase) VALUES ('2025-05-05', '3', 0), ('2024-04-04', '4', 1);"
            << "2026-01-02 12.5 1; 2024-04-04 4 1";
    }
    void recordsTheChangeAsTheOneRow()
    {
        QFETCH(QString, rows);
        QFETCH(QString, after);
        Catalogue c(rows);
        const RateStore rates(c.db);
        QVERIFY(rates.record(QStringLiteral("2026-01-02"), QStringLiteral("12.5"), true));
        QCOMPARE(::rows(c), after);
        const Result<std::optional<RateStore::Change>> last = rates.last();
        QVERIFY(last && *last);
        QCOMPARE((*last)->date.toString(), QStringLiteral("2026-01-02"));
        QCOMPARE((*last)->rate.toString(), QStringLiteral("12.5"));
        QCOMPARE((*last)->increase, true);
    }

    void noChangeRecordedIsNone()
    {
        Catalogue c;
        const Result<std::optional<RateStore::Change>> last = RateStore(c.db).last();
        QVERIFY(last);
        QVERIFY(!*last);
    }

    void anUnreadableCatalogueIsNeverNone_data() { unreadableCatalogues(); }
    void anUnreadableCatalogueIsNeverNone()
    {
        QFETCH(int, fault);
        Catalogue c;
        c.spoil(fault, {QStringLiteral("RateIncrease")});
        const RateStore rates(c.db);
        QVERIFY(rates.last().error().isError());
        QVERIFY(rates.record(QStringLiteral("2026-01-02"), QStringLiteral("1"), false).error().isError());
    }
};

SONDRILLA_TEST(RateStoreTest)
#include "RateStoreTest.moc"
