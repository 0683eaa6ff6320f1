/*
 * Data-driven tests of the value adjuster's decimal arithmetic: reading the leading number and the
 * rate, building the factor from a rate and direction, adjusting one cost, and the example figure
 * in the question. One test writes many kinds of cost into a new catalogue, runs
 * ValueAdjustment::apply over them, and checks each stored row against adjustedCost with the same
 * factor. Each function is fed text or a QVariant and compared through its decimal text, so the
 * results are exact to the cent.
 */
#include "common/TestMain.h"

#include "common/TestFiles.h"
#include "loans/CostArithmetic.h"
#include "loans/ValueAdjustment.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

#include <QTest>

using namespace CostArithmetic;

// The arithmetic of the value adjuster: reading the rate, the factor, the worked example
// and the adjusted cost, exact to the cent.
class CostArithmeticTest : public QObject
{
    Q_OBJECT

private slots:
    // leadingNumber skips leading blanks, takes a sign, digits and one point, and stops at the
    // first character that cannot continue the number; with no digits it gives 0.
    void readsTheLeadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("number");
        QTest::newRow("plain") << "10"
                               << "10";
        QTest::newRow("per-cent sign") << "10%"
                                       << "10";
        // A blank between the sign and the digits is allowed, and the trailing x ends the number.
        QTest::newRow("blanks and sign") << "  - 2.5x"
                                         << "-2.5";
        QTest::newRow("second point stops") << "1.2.3"
                                            << "1.2";
        QTest::newRow("letters") << "abc"
                                 << "0";
        QTest::newRow("empty") << ""
                               << "0";
        QTest::newRow("point only") << "."
                                    << "0";
        // A leading point is given back with a zero in front of it.
        QTest::newRow("leading point") << ".5"
                                       << "0.5";
    }
    void readsTheLeadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(QString, number);
        QCOMPARE(leadingNumber(text).toString(), number);
    }

    // Each row gives a cost, a rate and a direction, and the expected result of applying the
    // factor built from them, rounded to cents.
    void adjustsACost_data()
    {
        QTest::addColumn<QVariant>("cost");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<bool>("increase");
        QTest::addColumn<QString>("result"); // "keep": the stored value stays
        // 10 up makes a factor of 1.1: 13 × 1.1 = 14.3.
        QTest::newRow("ten per cent up") << QVariant(13.0) << "10" << true << "14.3";
        // 14.3 × 1.1 is exactly 15.73 in decimal arithmetic.
        QTest::newRow("binary trap 14.3") << QVariant(14.3) << "10" << true << "15.73";
        // 0.05 × 0.9 = 0.045, and half a cent rounds away from zero to 0.05.
        QTest::newRow("half a cent rounds away") << QVariant(0.05) << "10" << false << "0.05"; // 0.045
        // The cost is read as the digits 1.005, so a zero rate still rounds it up to 1.01.
        QTest::newRow("1.005 rounds up, as written") << QVariant(1.005) << "0" << true << "1.01";
        QTest::newRow("integer cost") << QVariant(qint64(20)) << "0" << true << "20";
        QTest::newRow("letters are no rate") << QVariant(14.3) << "abc" << true << "14.3";
        // 2.5 down gives 0.975: 100 × 0.975 = 97.5.
        QTest::newRow("fraction of a per cent") << QVariant(100.0) << "2.5" << false << "97.5";
        QTest::newRow("large cost") << QVariant(1430.5) << "10" << true << "1573.55";
        QTest::newRow("all of it") << QVariant(26.0) << "100" << false << "0";
        // A decrease of more than all of it ends at 0, not below.
        QTest::newRow("more than all") << QVariant(26.0) << "150" << false << "0";
        // A negative rate with increase set lowers the cost: factor 0.95, so 10 becomes 9.5.
        QTest::newRow("negative rate up") << QVariant(10.0) << "-5" << true << "9.5";
        // A missing, blank or non-numeric cost gives no result, and the stored value is left as it
        // is.
        QTest::newRow("NULL stays") << QVariant() << "10" << true << "keep";
        QTest::newRow("empty stays") << QVariant(QStringLiteral("  ")) << "10" << true << "keep";
        QTest::newRow("text that is no amount") << QVariant(QStringLiteral("n/a")) << "10" << true << "keep";
        // 1e-7 × 1.1 rounds to zero cents.
        QTest::newRow("exponent form") << QVariant(1e-7) << "10" << true << "0";
    }
    void adjustsACost()
    {
        QFETCH(QVariant, cost);
        QFETCH(QString, rate);
        QFETCH(bool, increase);
        QFETCH(QString, result);
        // An empty optional is written as "keep" so it compares with the table's marker.
        const std::optional<Decimal> adjusted = adjustedCost(cost, factor(rate, increase));
        QCOMPARE(adjusted ? adjusted->toString() : QStringLiteral("keep"), result);
    }

    // exampleValue applies the factor to 13.00 and writes two decimals with no zero before the
    // point.
    void writesTheWorkedExample_data()
    {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<bool>("increase");
        QTest::addColumn<QString>("example");
        QTest::newRow("ten up") << "10" << true << "14.30";
        // 95 down: 13 × 0.05 = 0.65, written ".65".
        QTest::newRow("ninety-five down") << "95" << false << ".65";
        QTest::newRow("nothing") << "abc" << true << "13.00";
        // What the album will hold: a decrease of more than all of it leaves nothing.
        QTest::newRow("below zero") << "150" << false << ".00";
        QTest::newRow("all of it") << "100" << false << ".00";
        // 13 × 1.0005 = 13.0065, which rounds to 13.01.
        QTest::newRow("half a cent") << "0.05" << true << "13.01"; // 13.0065
    }
    void writesTheWorkedExample()
    {
        QFETCH(QString, rate);
        QFETCH(bool, increase);
        QFETCH(QString, example);
        QCOMPARE(exampleValue(factor(rate, increase)), example);
    }

    // The catalogue's rewrite works most costs in whole cents: every kind of stored cost
    // must come out exactly as the decimal arithmetic gives it, stored as the adjuster
    // stores it (a whole amount as an integer, any other as a number).
    void rewriteAgreesWithTheDecimalArithmetic_data()
    {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<bool>("increase");
        QTest::newRow("ten up") << "10" << true;
        QTest::newRow("two and a half down") << "2.5" << false;
        QTest::newRow("thirds") << "33.333" << true;
        QTest::newRow("nothing") << "abc" << true;
        QTest::newRow("all of it") << "100" << false;
        QTest::newRow("more than all") << "150" << false;
        QTest::newRow("negative rate") << "-7.5" << true;
        QTest::newRow("half a cent") << "0.05" << true;
        // More decimal places in the rate than an integer calculation can carry.
        QTest::newRow("more places than the integer path") << "12.345678901234567890123" << true;
        QTest::newRow("huge") << "99999999999" << true;
    }
    void rewriteAgreesWithTheDecimalArithmetic()
    {
        QFETCH(QString, rate);
        QFETCH(bool, increase);
        QVariantList costs;
        // Whole cents from -2.50 up to just under 2000, in steps of 97 cents.
        for (qint64 c = -250; c < 200000; c += 97)
            costs << double(c) / 100; // whole cents, as the adjuster leaves them
        // Thousandths from 0.001 to 3.991 in steps of 0.013, to exercise half-cent rounding.
        for (qint64 c = 1; c < 4000; c += 13)
            costs << double(c) / 1000; // a third decimal: 1.005 and its kind
        for (double d : {0.045, 0.005, 1e-7, 14.3, 9999999999999.99, 123456789012345.67, 1e20, -0.0})
            costs << d;
        // Integer values, the largest far beyond what a scaled cent value could hold.
        for (qint64 i : {qint64(0), qint64(5), qint64(-3), qint64(9999999999999), qint64(100000000000000000)})
            costs << i;
        for (const char *text : {"14.30", " 7 ", "n/a", "", "1e3"})
            costs << QString::fromLatin1(text);
        // A NULL cost, which must come back unchanged.
        costs << QVariant();

        TestFolder folder;
        Database db = Database::open(folder.makeCatalog(QStringLiteral("c.mdb"))).value();
        {
            // All rows go in one transaction, so a failed insert stops the test before apply runs.
            Transaction tx(db);
            for (int i = 0; i < costs.size(); ++i)
                QVERIFY(db.exec(QStringLiteral("INSERT INTO Albums (ID, ReplacementCost) VALUES (?, ?)"),
                                {i + 1, costs[i]}));
            QVERIFY(tx.commit());
        }
        // apply rewrites every row; on failure its error text becomes the test's message.
        const Outcome adjusted = ValueAdjustment::apply(db, rate, increase, QDate(2026, 1, 2));
        QVERIFY2(adjusted, qPrintable(adjusted.error().text));

        const Decimal f = factor(rate, increase);
        const Result<Rows> after = db.query(QStringLiteral("SELECT ReplacementCost FROM Albums ORDER BY ID"));
        QCOMPARE(after->rows.size(), costs.size());
        for (int i = 0; i < costs.size(); ++i) {
            const QVariant got = after->rows[i].value(0);
            // The expected value comes from the same decimal arithmetic applied to the row as it
            // was inserted.
            const std::optional<Decimal> want = adjustedCost(costs[i], f);
            QVariant expected = costs[i];
            if (want) {
                bool whole = false;
                // A whole result that does not fit in qint64 fails toLongLong and is expected as a
                // double: 1e20 × 1.1 gives 1.1e20, which is beyond the qint64 range.
                const qint64 integer = want->isWhole() ? want->toString().toLongLong(&whole) : 0;
                expected = whole ? QVariant(integer) : QVariant(want->toString().toDouble());
            }
            // The column keeps a number that is whole as an integer, whichever way it came.
            const bool same = expected.typeId() == QMetaType::Double
                                  ? (got.typeId() == QMetaType::Double || got.typeId() == QMetaType::LongLong)
                                        && got.toDouble() == expected.toDouble()
                                  : got.typeId() == expected.typeId() && got == expected;
            // The message names the inserted cost, the stored value and the expected value.
            QVERIFY2(same, qPrintable(QStringLiteral("cost %1: got %2, want %3")
                                          .arg(costs[i].toString(), got.toString(), expected.toString())));
        }
    }

    // The rate the box holds, as the number the question names and the change records.
    void readsTheRateAsOneNumber_data()
    {
        // rateNumber accepts blanks, one number and at most one trailing per-cent sign; anything
        // else is refused and compared as an empty string.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("rate"); // empty: refused
        QTest::newRow("plain") << "10"
                               << "10";
        QTest::newRow("its own per-cent sign") << "100%"
                                               << "100";
        QTest::newRow("blanks and a sign") << " 2.5 % "
                                           << "2.5";
        QTest::newRow("letters") << "abc"
                                 << "";
        QTest::newRow("two points") << "1.2.3"
                                    << "";
        QTest::newRow("a point alone") << "."
                                       << "";
        QTest::newRow("a per-cent sign alone") << "%"
                                               << "";
        QTest::newRow("two per-cent signs") << "10%%"
                                            << "";
        QTest::newRow("a number and more") << "10x"
                                           << "";
    }
    void readsTheRateAsOneNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, rate);
        QCOMPARE(ValueAdjustment::rateNumber(typed).value_or(QString()), rate);
    }

    // The question repeats the typed rate and direction, and shows exampleValue's figure as the
    // new value, ".65" for 95 down.
    void asksWithTheTypedRate()
    {
        QCOMPARE(ValueAdjustment::question(QStringLiteral("10"), true),
                 QStringLiteral("You have set a 10% increase.\nALL Album Replacement Cost values will change.\n"
                                "For example, an Album valued at 13.00 will have\na new value of 14.30.\n\n"
                                "Do you wish to continue?"));
        QVERIFY(ValueAdjustment::question(QStringLiteral("95"), false).startsWith("You have set a 95% decrease.\n"));
        QVERIFY(ValueAdjustment::question(QStringLiteral("95"), false).contains("a new value of .65.\n"));
    }
};

SONDRILLA_TEST(CostArithmeticTest)
#include "CostArithmeticTest.moc"
