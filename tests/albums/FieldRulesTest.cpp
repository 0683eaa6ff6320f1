/*
 * Tests the field rules as plain functions and two field helpers: the date mask, date completion
 * and checking, number and year keys, range messages, number parsing and display, chart-week
 * arithmetic, and the type-ahead combo. The key tests feed characters one at a time into a QString
 * and append a key only when the returned outcome accepts it, as a field would. Every date rule
 * takes "today" as an argument, so each row fixes it and no result depends on the clock. The three
 * test classes are registered together at the end.
 */
#include "common/MessageScript.h"
#include "common/TestMain.h"

#include "platform/fields/ChartWeek.h"
#include "platform/fields/FieldRules.h"
#include "platform/fields/TypeAheadCombo.h"

#include <QLineEdit>
#include <QTest>

using namespace FieldRules;

// No widget is built here. Each rule takes the text so far plus one key, or a whole string, and
// returns an outcome that the test checks directly.
class FieldRulesTest : public QObject
{
    Q_OBJECT

private slots:
    // Keys typed one after another into an empty date field, with the field's text after each.
    void dateMaskBuildsTheDate_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("movedAt"); // 1-based key that moved the focus, 0 none
        // Each digit is taken, and the mask itself writes the dashes. The eighth key completes the
        // year, so it is the one that moves the focus on.
        QTest::newRow("a four-digit year is kept, and moves on at its last digit") << "15031998"
                                                                                   << "15-03-1998" << 8;
        QTest::newRow("the date as it shows, its slashes typed") << "15/03/1998"
                                                                 << "15-03-1998" << 10;
        // A 4 cannot begin a two-digit day, so it is padded to "04-". The 5 then becomes month
        // "05-". The year stops at two digits, and the focus stays because the year could still
        // grow.
        QTest::newRow("a two-digit year stays, with the focus") << "4519"
                                                                << "04-05-19" << 0;
        // The sixth key, the 8, completes "1998" and moves the focus. The trailing 0 is refused
        // because the date is full.
        QTest::newRow("a whole date takes no more") << "4519980"
                                                    << "04-05-1998" << 6;
        // A separator is refused while the day is incomplete. The dash after "12" is not written
        // yet: it appears only when a third digit arrives, as row "125" shows.
        QTest::newRow("separators typed do nothing") << "1-/2"
                                                     << "12" << 0;
        QTest::newRow("a letter in an empty field") << "a1"
                                                    << "1" << 0;
        // After a 3 the day's second digit can only be 0 or 1. So 5 is refused, the second 3 is
        // refused, and 1 is taken.
        QTest::newRow("3 takes only 0 or 1") << "3531"
                                             << "31" << 0;
        // 7 becomes day "07". Then 1 starts the month, 5 is refused because a month starting with
        // 1 ends in 0 to 2, and 2 gives "07-12".
        QTest::newRow("7 then 1, 5 refused, 2 taken") << "7152"
                                                      << "07-12" << 0;
        // "12" is taken as the day. The 5 can only be a month, so the mask writes the dash and a
        // leading zero before it.
        QTest::newRow("1 2 5 gives a leading zero month") << "125"
                                                          << "12-05" << 0;
        QTest::newRow("a sixth digit after the month") << "1257"
                                                       << "12-05-7" << 0;
    }

    void dateMaskBuildsTheDate()
    {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(int, movedAt);
        QString t;
        int moved = 0;
        for (int i = 0; i < keys.size(); ++i) {
            // dateMask may rewrite t itself, adding padding zeros and dashes. The caller appends
            // the key only when o.accept is set, so both steps together build the shown text.
            const KeyOutcome o = dateMask(t, keys.at(i).unicode());
            if (o.accept)
                t += keys.at(i);
            // Only the first key that asks to move the focus is recorded, as a 1-based index.
            if (o.moveFocus && !moved)
                moved = i + 1;
        }
        QCOMPARE(t, text);
        QCOMPARE(moved, movedAt);
        // Backspace is always let through to edit the text. Enter is not accepted as a character.
        QString backspace = QStringLiteral("12-0");
        QVERIFY(dateMask(backspace, kBackspace).accept);
        QVERIFY(!dateMask(backspace, kEnter).accept);
    }

    void completionFromToday_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("completed");
        QTest::addColumn<int>("verdict");
        // Today is 10 April 2024. A lone day later than 10 is taken as last month, and a day up to
        // 10 as this month.
        const QDate april10(2024, 4, 10);
        QTest::newRow("lone digit is a day") << april10 << "7"
                                             << "07/04/2024" << int(DateVerdict::Accepted);
        QTest::newRow("day still to come: last month") << april10 << "12"
                                                       << "12/03/2024" << int(DateVerdict::Accepted);
        // In January, "last month" falls in the previous year: day 12 after 10 January 2024 gives
        // 12/12/2023.
        QTest::newRow("January goes back a year") << QDate(2024, 1, 10) << "12"
                                                  << "12/12/2023" << int(DateVerdict::Accepted);
        QTest::newRow("today passes") << april10 << "10"
                                      << "10/04/2024" << int(DateVerdict::Accepted);
        // Completion does not clamp an impossible day. The date is built as 31/04 and only
        // checkDate reports it.
        QTest::newRow("day the month lacks") << april10 << "31"
                                             << "31/04/2024" << int(DateVerdict::NotADate);
        // The typed dash is kept as it is. Completion appends the rest with slashes, so one date
        // can mix both separators.
        QTest::newRow("day with the mask's dash") << april10 << "07-"
                                                  << "07-04/2024" << int(DateVerdict::Accepted);
        QTest::newRow("day and month") << april10 << "07-03"
                                       << "07-03/2024" << int(DateVerdict::Accepted);
        // A typed month is not moved back a year the way a lone day is. 07-12 completes to this
        // year and is judged AfterToday.
        QTest::newRow("day and month to come") << april10 << "07-12"
                                               << "07-12/2024" << int(DateVerdict::AfterToday);
        QTest::newRow("day, month and dash") << april10 << "07-03-"
                                             << "07-03-2024" << int(DateVerdict::Accepted);
        QTest::newRow("two-digit year") << april10 << "07-03-98"
                                        << "07-03-98" << int(DateVerdict::Accepted);
        QTest::newRow("tomorrow") << april10 << "11/04/2024"
                                  << "11/04/2024" << int(DateVerdict::AfterToday);
        QTest::newRow("not a date") << april10 << "1x-4"
                                    << "1x-4" << int(DateVerdict::NotADate);
    }

    void completionFromToday()
    {
        QFETCH(QDate, today);
        QFETCH(QString, typed);
        QFETCH(QString, completed);
        QFETCH(int, verdict);
        // The completed text, not the typed text, is what checkDate judges against the same today.
        const QString c = completeDate(typed, today);
        QCOMPARE(c, completed);
        QCOMPARE(int(checkDate(c, today)), verdict);
    }

    void numberAndYearKeys()
    {
        QCOMPARE(numberKey('5', false), NumberKey::Accept);
        QCOMPARE(numberKey('0', false), NumberKey::Accept);
        QCOMPARE(numberKey(kBackspace, false), NumberKey::Accept);
        // Enter gives Discard, a third outcome: the key is swallowed without being refused.
        QCOMPARE(numberKey(kEnter, true), NumberKey::Discard);
        QCOMPARE(numberKey('.', false), NumberKey::Refuse);
        QCOMPARE(numberKey('.', true), NumberKey::Accept);
        QCOMPARE(numberKey('a', true), NumberKey::Refuse);
        QCOMPARE(numberRefusal(QStringLiteral("Chart Position"), false),
                 QStringLiteral("The Chart Position field accepts only numerical characters\n(Figures 1 to 9)."));
        QCOMPARE(numberRefusal(QStringLiteral("Purchase Price"), true),
                 QStringLiteral("The Purchase Price field accepts only numerical characters\n"
                                "(Figures 1 to 9 inclusive and the decimal point)."));
        // An empty year passes, so the field may be left blank. Otherwise only exactly four digits
        // pass, including a leading zero.
        for (const char *kept : {"", "1998", "2005", "0999"})
            QVERIFY2(yearAccepted(QString::fromLatin1(kept)), kept);
        for (const char *refused : {"9", "19", "199", "19985", "19a8"})
            QVERIFY2(!yearAccepted(QString::fromLatin1(refused)), refused);
        QCOMPARE(notAYearMessage(QStringLiteral("9")), QStringLiteral("9 is not a valid year.  Please re-enter."));
    }

    // The keys of a year: digits alone, and with a range only those that begin a year of
    // it; the release year's range, 1900 to 2099, takes 1 or 2 first, then 9 after 1 and 0
    // after 2. Without a range any four digits go in. Today is 12 December 2026.
    void yearKeysTakeTheYearsOfTheRange_data()
    {
        QTest::addColumn<int>("lowest"); // 0: no range
        QTest::addColumn<int>("highest");
        QTest::addColumn<bool>("thisYear"); // the range ends this year
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        // Neither 3 nor 0 can begin a year between 1900 and 2099, so nothing is kept.
        QTest::newRow("release year: 3 and 0 first") << 1900 << 2099 << false << "30"
                                                     << "";
        // After 1 only 9 can follow, so 8 is refused and both 9s are taken: "199".
        QTest::newRow("release year: after 1 only 9") << 1900 << 2099 << false << "1899"
                                                      << "199";
        QTest::newRow("release year: a year of it") << 1900 << 2099 << false << "1998"
                                                    << "1998";
        QTest::newRow("release year: after 2 only 0") << 1900 << 2099 << false << "2107"
                                                      << "207";
        QTest::newRow("release year: no letter") << 1900 << 2099 << false << "19a8"
                                                 << "198";
        QTest::newRow("no range: any four digits") << 0 << 0 << false << "0815"
                                                   << "0815";
        QTest::newRow("no range: no letter, no Enter") << 0 << 0 << false << "3a\r7"
                                                       << "37";
        // With the range ending this year (2026), 2027 would pass it, so the 7 is refused after
        // "202".
        QTest::newRow("up to this year: none after it") << 1900 << 0 << true << "2027"
                                                        << "202";
        QTest::newRow("up to this year: this year") << 1900 << 0 << true << "2026"
                                                    << "2026";
        // For 1960 to 1969, the third digit must be 6. The 5 and the second 9 are refused, and 6
        // is taken.
        QTest::newRow("a range within one decade") << 1960 << 1969 << false << "19596"
                                                   << "196";
    }
    void yearKeysTakeTheYearsOfTheRange()
    {
        QFETCH(int, lowest);
        QFETCH(int, highest);
        QFETCH(bool, thisYear);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        // lowest 0 means no range at all. highest is read only when thisYear is false.
        std::optional<Range> range;
        if (lowest)
            range = Range{lowest, thisYear ? ThisYear : Bound(highest)};
        QString t;
        for (const QChar k : keys)
            if (yearKey(t, k.unicode(), range, QDate(2026, 12, 12)).accept)
                t += k;
        QCOMPARE(t, text);
        // Backspace is accepted whatever was kept, even on the empty text the first row leaves.
        QVERIFY(yearKey(t, kBackspace, range, QDate(2026, 12, 12)).accept);
    }

    // Every ranged field says a value outside its range in the same words, its bounds as
    // they stand today; a value its kind refuses is left to the kind's own rule.
    void aValueOutsideTheRangeIsSaidAlike()
    {
        const QDate today(2026, 12, 12);
        // The upper bound ThisYear is resolved against the today passed in, as the next lines
        // show: 2027 is out of range on 12 December 2026 but in range on 1 January 2027.
        const Range formed{1900, ThisYear};
        QCOMPARE(outOfRangeMessage(QStringLiteral("Formed"), QStringLiteral("2031"), formed, today),
                 QStringLiteral("The value entered into the Formed field - \"2031\" - is not between 1900 and 2026.\n"
                                "Please re-enter."));
        QVERIFY(inRange(2026, formed, today) && inRange(1900, formed, today));
        QVERIFY(!inRange(2027, formed, today) && inRange(2027, formed, QDate(2027, 1, 1)));
        // rangedValue gives no value for text that is not yet a complete value of its kind. Then
        // no range check applies, and the kind's own rule speaks instead.
        QVERIFY(rangedValue(QStringLiteral("2031"), true, false) == 2031.0);
        QVERIFY(!rangedValue(QStringLiteral("203"), true, false));   // not yet a year
        QVERIFY(!rangedValue(QStringLiteral("8.5.5"), false, true)); // not a number
        QVERIFY(rangedValue(QStringLiteral("8.5"), false, true) == 8.5);
        QVERIFY(!rangedValue(QString(), false, false));
    }

    // One number, or nothing: what a number field may hand to its column.
    void numberValueTakesOneNumberOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("allowPoint");
        QTest::addColumn<QVariant>("value"); // invalid: refused
        // A whole number comes back as qint64 and one with a point as double. The test compares
        // type ids, so the kind matters as well as the value.
        QTest::newRow("whole") << "12" << true << QVariant(qint64(12));
        QTest::newRow("blanks around") << " 8.55 " << true << QVariant(8.55);
        QTest::newRow("leading point") << ".5" << true << QVariant(0.5);
        QTest::newRow("trailing point") << "8." << true << QVariant(8.0);
        // Blank text is not refused; it gives a null value. The row marks this with a
        // QString-typed QVariant, which keeps it apart from an invalid QVariant meaning "refused".
        QTest::newRow("empty is nothing") << "  " << true << QVariant(QMetaType::fromType<QString>());
        QTest::newRow("two points") << "8.5.5" << true << QVariant();
        QTest::newRow("three parts") << "1.2.3" << true << QVariant();
        QTest::newRow("a point alone") << "." << true << QVariant();
        QTest::newRow("a letter") << "12a" << true << QVariant();
        // A sign is refused, so no negative number can be typed.
        QTest::newRow("a sign") << "-5" << true << QVariant();
        QTest::newRow("a point where none is allowed") << "1.5" << false << QVariant();
    }
    void numberValueTakesOneNumberOnly()
    {
        QFETCH(QString, text);
        QFETCH(bool, allowPoint);
        QFETCH(QVariant, value);
        const std::optional<QVariant> got = numberValue(text, allowPoint);
        if (!value.isValid()) {
            QVERIFY(!got);
            return;
        }
        QVERIFY(got);
        // This branch checks the blank-text case from the data rows. The value must be null, and
        // its type is not compared.
        if (value.typeId() == QMetaType::QString) { // nothing typed: a null value
            QVERIFY(got->isNull());
            return;
        }
        QCOMPARE(got->typeId(), value.typeId());
        QCOMPARE(*got, value);
    }

    // A stored number as its field shows it: exactly, in digits and at most one point, so
    // that the text shown reads back as the same number and fits a money field.
    void numberTextShowsTheStoredNumberWhole_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("an adjusted cost") << QVariant(1357.95) << "1357.95";
        QTest::newRow("a cost adjusted down") << QVariant(1222.11) << "1222.11";
        // The largest qint64 is shown in all nineteen digits, with no rounding through a double.
        QTest::newRow("a whole number") << QVariant(qint64(9223372036854775807)) << "9223372036854775807";
        QTest::newRow("cents beyond fifteen figures") << QVariant(1234567890123456.5) << "1234567890123456.5";
        // Large and small amounts are written out in plain digits, never in exponent form.
        QTest::newRow("a large amount") << QVariant(1e20) << "100000000000000000000";
        QTest::newRow("a small amount") << QVariant(1.5e-05) << "0.000015";
        QTest::newRow("a negative amount") << QVariant(-2.5) << "-2.5";
        QTest::newRow("nothing") << QVariant() << "";
    }
    void numberTextShowsTheStoredNumberWhole()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, shown);
        QCOMPARE(numberText(stored), shown);
        // Every shown text in these rows must fit a money field's length.
        QVERIFY(shown.size() <= kMoneyLength);
        // What is shown is read back as the number stored (a sign is never typed).
        if (stored.isValid() && !shown.startsWith(u'-'))
            QCOMPARE(numberValue(shown)->toDouble(), stored.toDouble());
    }
};

// Chart weeks are seven-day blocks counted from 1 January of the date's own year. Texts give the
// block's first day as dd/MM/yyyy, the week number and a two-digit year.
class ChartWeekTest : public QObject
{
    Q_OBJECT

private slots:
    void firstDayOfTheWeek_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("texts");
        QTest::newRow("1 January 1998") << QDate(1998, 1, 1) << "01/01/1998|1|98";
        QTest::newRow("7 January") << QDate(1998, 1, 7) << "01/01/1998|1|98";
        QTest::newRow("8 January") << QDate(1998, 1, 8) << "08/01/1998|2|98";
        QTest::newRow("Wednesday 14 January") << QDate(1998, 1, 14) << "08/01/1998|2|98";
        // 31 December 1998 is day 365. It falls in block 53 (364 / 7 = 52, plus 1), which starts
        // on day 365, so the date is its own week start.
        QTest::newRow("31 December") << QDate(1998, 12, 31) << "31/12/1998|53|98";
        QTest::newRow("leap year 30 December") << QDate(2000, 12, 30) << "30/12/2000|53|00";
        // In a leap year, day 365 is 30 December. Day 366, 31 December, falls in the same block
        // 53, so both show 30/12/2000.
        QTest::newRow("leap year 31 December") << QDate(2000, 12, 31) << "30/12/2000|53|00";
        // Outside the two-digit window the block still counts from the date's own year.
        QTest::newRow("1925") << QDate(1925, 3, 4) << "26/02/1925|9|25";
        QTest::newRow("2031") << QDate(2031, 1, 9) << "08/01/2031|2|31";
    }

    void firstDayOfTheWeek()
    {
        QFETCH(QDate, date);
        QFETCH(QString, texts);
        const ChartWeek::Texts t = ChartWeek::textsOf(ChartWeek::firstDayOf(date));
        QCOMPARE(t.date + u'|' + t.week + u'|' + t.year, texts);
    }

    void weekAndYearGiveTheDate_data()
    {
        QTest::addColumn<int>("week");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QDate>("date");
        QTest::newRow("week 1 of 98") << 1 << "98" << QDate(1998, 1, 1);
        QTest::newRow("week 53 of 98") << 53 << "98" << QDate(1998, 12, 31);
        QTest::newRow("week 53 of 00") << 53 << "00" << QDate(2000, 12, 30);
        // A one-digit year "8" is read as 2008. Its week 2 starts on day 8, which is 8 January.
        QTest::newRow("week 2 of 8") << 2 << "8" << QDate(2008, 1, 8);
        // Week 10 starts on day 64 (9 × 7 + 1), which is 5 March 1998.
        QTest::newRow("week 10 of 98") << 10 << "98" << QDate(1998, 3, 5);
    }

    void weekAndYearGiveTheDate()
    {
        QFETCH(int, week);
        QFETCH(QString, year);
        QFETCH(QDate, date);
        QCOMPARE(ChartWeek::firstDayOfWeek(week, year), date);
        // leadingNumber reads the digits at the start of the text and ignores whatever follows.
        QCOMPARE(ChartWeek::leadingNumber(QStringLiteral("05")), 5);
        QCOMPARE(ChartWeek::leadingNumber(QStringLiteral("5x")), 5);
    }
};

// TypeAheadCombo completes the typed prefix from its own sorted entries. It selects the completed
// remainder, so the next key replaces that part.
class TypeAheadTest : public QObject
{
    Q_OBJECT

private slots:
    void completesTheTypedPrefix()
    {
        QWidget window;
        TypeAheadCombo combo(&window);
        QLineEdit next(&window);
        combo.setNextControl(&next);
        // setEntries sorts the list, and no entry is chosen at first.
        combo.setEntries({QStringLiteral("Rock"), QStringLiteral("Reggae"), QStringLiteral("Blues")});
        QCOMPARE(combo.itemText(0), QStringLiteral("Blues")); // kept in alphabetical order
        QCOMPARE(combo.currentText(), QString());

        // "R" matches Reggae first because it sorts before Rock. "Ro" then finds Rock.
        QTest::keyClick(&combo, Qt::Key_R);
        QCOMPARE(combo.currentText(), QStringLiteral("Reggae"));
        QCOMPARE(combo.lineEdit()->selectedText(), QStringLiteral("eggae"));
        QTest::keyClick(&combo, Qt::Key_O);
        QCOMPARE(combo.currentText(), QStringLiteral("Rock"));
        QCOMPARE(combo.lineEdit()->selectedText(), QStringLiteral("ck"));
        QTest::keyClick(&combo, Qt::Key_X); // continues nothing: nothing changes
        QCOMPARE(combo.currentText(), QStringLiteral("Rock"));
        QCOMPARE(combo.lineEdit()->selectedText(), QStringLiteral("ck"));

        // Once a whole entry is typed, nothing is left selected. Each of these three keys then
        // leaves the text empty.
        for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_F2, Qt::Key_Left}) {
            QTest::keyClicks(&combo, QStringLiteral("ROCK")); // capitals: written as the entry is
            QCOMPARE(combo.currentText(), QStringLiteral("Rock"));
            QVERIFY(!combo.lineEdit()->hasSelectedText());
            QTest::keyClick(&combo, key);
            QCOMPARE(combo.currentText(), QString());
        }
        QTest::keyClick(&combo, Qt::Key_Z); // nothing begins with it
        QCOMPARE(combo.currentText(), QString());

        // Enter adds nothing to the list and moves on.
        QTest::keyClicks(&combo, QStringLiteral("bl"));
        QTest::keyClick(&combo, Qt::Key_Return);
        QCOMPARE(combo.count(), 3);
        QCOMPARE(combo.currentText(), QStringLiteral("Blues"));
        // There is no QCompleter and the policy is NoInsert, so completion is the combo's own and
        // Enter never adds a typed text to the list.
        QVERIFY(!combo.completer());
        QCOMPARE(combo.insertPolicy(), QComboBox::NoInsert);
    }

    void selectsTheShownValueIgnoringCase()
    {
        TypeAheadCombo combo;
        combo.setEntries({QStringLiteral("CD"), QStringLiteral("LP"), QStringLiteral("Tape")});
        // selectMatching ignores case and returns the index of the entry it chose.
        QCOMPARE(combo.selectMatching(QStringLiteral("lp")), 1);
        QCOMPARE(combo.currentText(), QStringLiteral("LP"));
        // With no match it returns -1 and leaves the text as given, instead of choosing an entry.
        QCOMPARE(combo.selectMatching(QStringLiteral("Wax Cylinder")), -1);
        QCOMPARE(combo.currentText(), QStringLiteral("Wax Cylinder")); // not turned into the first entry
    }
};

SONDRILLA_TEST(FieldRulesTest)
SONDRILLA_TEST(ChartWeekTest)
SONDRILLA_TEST(TypeAheadTest)
#include "FieldRulesTest.moc"
