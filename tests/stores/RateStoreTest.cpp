// The value adjuster's record of the last change: none at first, the first row read, a new
// change written over the first row or as the first; the change applied to every album's
// cost with its record, all or nothing; and a catalogue that cannot be read.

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

    // The change is recorded and every cost that is not empty rewritten together; a cost
    // the function refuses leaves every cost and the record as they were.
    void appliesTheChangeWithItsRecordOrNothing_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("after");
        QTest::newRow("applied") << false << "1:26 2:- 3:7|2026-01-02 12.5 1";
        QTest::newRow("a cost refused") << true << "1:13 2:- 3:3.5|2025-05-05 3 0";
    }
    void appliesTheChangeWithItsRecordOrNothing()
    {
        QFETCH(bool, refused);
        QFETCH(QString, after);
        Catalogue c(QStringLiteral("INSERT INTO Albums (ID, ReplacementCost) VALUES (1, 13), (2, NULL), (3, 3.5);"
                                   "INSERT INTO RateIncrease (Date, Rate, Increase) VALUES ('2025-05-05', '3', 0);"));
        // Times the factor; a refusing function fails on the last cost, after the others.
        const SqlFunction times = [refused](const QVariantList &arguments) -> Result<QVariant> {
            if (refused && arguments.at(0).toDouble() < 4)
                return DbError{DbError::General, QStringLiteral("refused")};
            return QVariant(arguments.at(0).toDouble() * arguments.at(1).toDouble());
        };
        const Outcome applied = RateStore(c.db).applyChange(QStringLiteral("2026-01-02"), QStringLiteral("12.5"), true,
                                                            times, "2");
        QCOMPARE(applied.ok(), !refused);
        QCOMPARE(c.stored(QStringLiteral("SELECT group_concat(ID || ':' || IFNULL(ReplacementCost, '-'), ' ') "
                                         "FROM (SELECT * FROM Albums ORDER BY ID)"))
                     + u'|' + rows(c),
                 after);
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
