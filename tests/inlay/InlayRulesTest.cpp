/*
 * Checks the pure rules behind the inlay designers, with no window opened: each slot calls one
 * InlayRules function on fixed input and compares the result with exact strings, lists or numbers.
 * The slots named with _data feed their rows to the test slot of the same name, which fetches each
 * column by name. No state passes between slots, so they run in any order.
 */
#include "common/TestMain.h"

#include "inlay/InlayRules.h"

#include <QTest>

#include <map>

using namespace InlayRules;

class InlayRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void linesOfTheChooser()
    {
        QCOMPARE(albumLine(QStringLiteral("Let It Be"), QStringLiteral("The Beatles"), 12),
                 QStringLiteral("Let It Be (Artist: The Beatles - ID: 12)"));
        // Null fields become empty text between the fixed separators, so only the ID shows
        // through.
        QCOMPARE(albumLine(QVariant(), QVariant(), 3), QStringLiteral(" (Artist:  - ID: 3)"));
        QCOMPARE(trackLine(3, QStringLiteral("Across the Universe")), QStringLiteral(" 3: Across the Universe"));
        QCOMPARE(trackLine(10, QVariant()), QStringLiteral(" 10: "));
    }

    void albumsSortWhateverTheCase()
    {
        // The order ignores case: the titles tie, and the artist's "A" comes before "T".
        QVERIFY(
            sortedListBefore(QStringLiteral("abbey road (Artist: Anna"), QStringLiteral("Abbey Road (Artist: The")));
        // In plain character order an upper-case "Z" would come before "a"; ignoring case it comes
        // after.
        QVERIFY(!sortedListBefore(QStringLiteral("Zero"), QStringLiteral("abba")));
    }

    void chosenTracks_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("numbers");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("from 1 with numbers") << 1 << true << QStringList{" 1: One", " 2: Two: Part", " 3: Three"};
        // Without numbers, each line keeps everything after its first colon, including the space;
        // a second colon stays in the title.
        QTest::newRow("from 2 without numbers: from the first colon on")
            << 2 << false << QStringList{" Two: Part", " Three"};
        QTest::newRow("the last") << 3 << true << QStringList{" 3: Three"};
        // The start counts from 1, so 0 and any start past the last line both give an empty list.
        QTest::newRow("start 0: none") << 0 << true << QStringList{};
        QTest::newRow("beyond the list: none") << 4 << true << QStringList{};
    }
    void chosenTracks()
    {
        QFETCH(int, start);
        QFETCH(bool, numbers);
        QFETCH(QStringList, expected);
        QCOMPARE(InlayRules::chosenTracks({" 1: One", " 2: Two: Part", " 3: Three"}, start, numbers), expected);
    }

    void roundingAndReading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<int>("rounded");
        QTest::newRow("8.25") << "8.25" << true << 8;
        QTest::newRow("9.75") << "9.75" << true << 10;
        // Exact halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14.
        QTest::newRow("half to even down") << "12.5" << true << 12;
        QTest::newRow("half to even up") << "13.5" << true << 14;
        QTest::newRow("leading blank") << " 4" << true << 4;
        // Leading blanks are skipped and trailing text is ignored; text with no number in front
        // gives no value.
        QTest::newRow("trailing text") << "7pt" << true << 7;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("words") << "Size" << false << 0;
    }
    void roundingAndReading()
    {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(int, rounded);
        const std::optional<double> n = leadingNumber(text);
        QCOMPARE(n.has_value(), isNumber);
        if (n)
            QCOMPARE(roundHalfEven(*n), rounded);
    }

    void noiseReductionCyclesThroughSixStates()
    {
        QStringList seen{QStringLiteral("Dolby C")};
        // A missing successor shows as "?", so a broken cycle fails the comparison; six steps lead
        // from "Dolby C" back to itself, with the empty string as one of the states.
        for (int i = 0; i < 6; ++i)
            seen << nextNoiseReduction(seen.last()).value_or(QStringLiteral("?"));
        QCOMPARE(seen, (QStringList{"Dolby C", "Dolby B", "Dolby S", "NO NR", "No Noise Reduction", "", "Dolby C"}));
        QVERIFY(!nextNoiseReduction(QStringLiteral("Dolby A")));
    }

    void sizeListKeepsSizesMoreThanOneApart()
    {
        // A bitmap face that takes only a few sizes, as a screen font does.
        const std::map<int, double> taken{{5, 6.0},   {6, 6.0},   {7, 6.0},   {8, 8.25},  {9, 8.25},  {10, 9.75},
                                          {11, 9.75}, {12, 12.0}, {13, 12.0}, {14, 13.5}, {15, 13.5}, {16, 13.5}};
        // The callback gives the size the face takes for each size asked: 18 for 17 to 23, and 24
        // from 24 on. A size is listed only when it is more than 1 above the last one listed: 6,
        // then 8.25 (2.25 more), 9.75, 12, 13.5, 18 and 24.
        const QStringList list = fontSizeList([&](int n) { return n <= 16 ? taken.at(n) : 18.0 + 6 * (n >= 24); });
        QCOMPARE(list, (QStringList{"6", "8.25", "9.75", "12", "13.5", "18", "24"}));

        // Every size taken exactly: 5 first, then each second size; 6 is within 1 of 5.
        const QStringList exact = fontSizeList([](int n) { return double(n); });
        QCOMPARE(exact.first(), QStringLiteral("5"));
        QCOMPARE(exact.mid(1, 3), (QStringList{"7", "9", "11"}));
        QCOMPARE(exact.last(), QStringLiteral("31"));
        // The size must be matched exactly: 9.75 is at index 2, and 10 is not listed at all.
        QCOMPARE(indexOfSize(list, 9.75), 2);
        QCOMPARE(indexOfSize(list, 10), -1);
    }

    void fontListNamesEachFamilyOnce_data()
    {
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QStringList>("listed");
        // A name is dropped only when it repeats the one just before it; the two "Times" are
        // apart, so both stay after the case-blind sort.
        QTest::newRow("a name repeating the one before") << QStringList{"Times", "Arial", "Arial", "courier", "Times"}
                                                         << QStringList{"Arial", "courier", "Times", "Times"};
        QTest::newRow("one family from several makers")
            << QStringList{"C059 [UKWN]", "C059 [urw]", "DejaVu Sans", "Nimbus Sans [urw]", "Nimbus Sans [URW ]"}
            << QStringList{"C059", "DejaVu Sans", "Nimbus Sans"};
        QTest::newRow("a family from one maker") << QStringList{"P052 [urw]"} << QStringList{"P052"};
        // Brackets that do not end the name stay in it.
        QTest::newRow("brackets within a name") << QStringList{"Font [Pro] Light"} << QStringList{"Font [Pro] Light"};
    }
    void fontListNamesEachFamilyOnce()
    {
        QFETCH(QStringList, system);
        QFETCH(QStringList, listed);
        QCOMPARE(fontNameList(system), listed);
    }

    void sideMarksStayWithinTheirOwnLists()
    {
        // The lists: side A from 75 to 2865, side B from 2925 to 5715; a mark is 315 wide.
        for (bool left : {false, true}) {
            const SideMarkPlaces at = sideMarkPlaces(left);
            QVERIFY(at.markA >= 75 && at.markA + 315 <= 2865);
            QVERIFY(at.markB >= 2925 && at.markB + 315 <= 5715);
            QVERIFY(at.noteA >= 75 && at.noteA < 2865);
            QVERIFY(at.noteB >= 2925 && at.noteB < 5715);
        }
        QCOMPARE(sideMarkPlaces(true).markA, 84);
        QCOMPARE(sideMarkPlaces(true).noteA, 484);
        QCOMPARE(sideMarkPlaces(false).markB, 5400); // where the window opens
    }
};

SONDRILLA_TEST(InlayRulesTest)
#include "InlayRulesTest.moc"
