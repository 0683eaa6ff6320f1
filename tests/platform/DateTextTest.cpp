/*
 * Checks the conversion between day-first short dates, as shown, and ISO dates, as stored, as well
 * as the replaceable notion of today. Each _data slot builds a table of rows, and QTest runs those
 * rows through the slot of the same name, which fetches the columns by name. The rows require
 * shortToIso to refuse anything that is not a whole, real date. isoToShort, by contrast, passes
 * such text through unchanged. Calling setToday with an invalid date hands today back to the
 * system clock.
 */
#include "common/TestMain.h"

#include "platform/db/DateText.h"

#include <QTest>

class DateTextTest : public QObject
{
    Q_OBJECT

private slots:
    void shortDatesReadDayFirst_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("iso");
        QTest::newRow("full") << "14/01/1998"
                              << "1998-01-14";
        QTest::newRow("dashes as typed") << "04-05-98"
                                         << "1998-05-04";
        // These two rows fix where two-digit years split: 29 and below fall in the 2000s, and 30
        // and above fall in the 1900s.
        QTest::newRow("two-digit year 29 is 2029") << "01/01/29"
                                                   << "2029-01-01";
        QTest::newRow("two-digit year 30 is 1930") << "01/01/30"
                                                   << "1930-01-01";
        // A lone digit counts as a two-digit year, so 8 reads as 2008.
        QTest::newRow("one-digit year") << "8/1/8"
                                        << "2008-01-08";
        QTest::newRow("leap day") << "29/02/2000"
                                  << "2000-02-29";
        QTest::newRow("no leap day") << "29/02/1999"
                                     << "";
        QTest::newRow("31 in a 30-day month") << "31/04/1998"
                                              << "";
        QTest::newRow("day and month only") << "04-05"
                                            << "";
        QTest::newRow("month 13") << "01/13/1998"
                                  << "";
        QTest::newRow("words") << "today"
                               << "";
        QTest::newRow("three-digit year") << "01/01/998"
                                          << "";
    }

    void shortDatesReadDayFirst()
    {
        QFETCH(QString, shown);
        QFETCH(QString, iso);
        const auto stored = DateText::shortToIso(shown);
        // An empty expected ISO marks a row whose text must be refused.
        if (iso.isEmpty()) {
            QVERIFY2(!stored.has_value(), "a text that is not a whole date is never stored as one");
        } else {
            QVERIFY(stored.has_value());
            QCOMPARE(*stored, iso);
            // The round trip must land on the same day: 1998-05-04 shows as 04/05/1998, which
            // reads back as 4 May 1998.
            QCOMPARE(DateText::fromShort(DateText::isoToShort(iso)), DateText::fromIso(iso));
        }
    }

    void storedTextShowsDayFirst_data()
    {
        // Anything that is not a whole ISO date shows as it is stored.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a date") << "1998-01-08"
                                << "08/01/1998";
        QTest::newRow("blanks around it") << " 2001-03-05 "
                                          << "05/03/2001";
        // The year keeps four digits, with its leading zero, rather than shrinking to 999.
        QTest::newRow("a year before 1000") << "0999-12-31"
                                            << "31/12/0999";
        QTest::newRow("nothing") << ""
                                 << "";
        QTest::newRow("words") << "not a date"
                               << "not a date";
        QTest::newRow("one-digit month and day") << "2001-3-5"
                                                 << "2001-3-5";
        QTest::newRow("no such day") << "2001-02-30"
                                     << "2001-02-30";
        QTest::newRow("other digits") << QString::fromUtf8("\uFF12001-03-05") << QString::fromUtf8("\uFF12001-03-05");
        QTest::newRow("a time after it") << "2001-03-05T10:00"
                                         << "2001-03-05T10:00";
    }
    void storedTextShowsDayFirst()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QCOMPARE(DateText::isoToShort(stored), shown);
        // Blanks alone are kept as an empty text rather than refused; value() would fail on an
        // empty optional.
        QCOMPARE(DateText::shortToIso(QStringLiteral("  ")).value(), QString());
    }

    void todayCanBeInjected()
    {
        DateText::setToday(QDate(1998, 3, 15));
        QCOMPARE(DateText::today(), QDate(1998, 3, 15));
        // An invalid date lifts the injected one, so the check below and any later tests see the
        // real day again.
        DateText::setToday(QDate());
        // The system's day, read between two readings of the clock so that a midnight
        // passing meanwhile cannot fail it.
        const QDate before = QDate::currentDate();
        const QDate today = DateText::today();
        const QDate after = QDate::currentDate();
        QVERIFY2(today == before || today == after, qPrintable(today.toString(Qt::ISODate)));
    }
};

SONDRILLA_TEST(DateTextTest)
#include "DateTextTest.moc"
