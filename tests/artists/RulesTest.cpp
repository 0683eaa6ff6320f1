/*
 * Checks the artist screens' rules that need no window. Each _data slot fills a table of rows, and
 * its matching slot fetches one row and compares the rule's result with it. The rules turn blank
 * text into one space, build a notes list line and read its title back, find a typed category in a
 * stored list, and find and word a medium clash.
 */
#include "common/TestMain.h"

#include "artists/ArtistRules.h"
#include "artists/ListRules.h"
#include "artists/NoteRules.h"
#include "shell/SharedRoutines.h"

#include <QTest>

// The rules of this part that need no window.
class RulesTest : public QObject
{
    Q_OBJECT

private slots:
    void singleBlank_data()
    {
        // Empty and all-blank text both come back as one space; any other text keeps its own
        // blanks and is not trimmed.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << ""
                               << " ";
        QTest::newRow("blanks") << "   "
                                << " ";
        QTest::newRow("text kept as it stands") << " Singer "
                                                << " Singer ";
    }
    void singleBlank()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        QCOMPARE(ArtistRules::singleBlank(text), stored);
    }

    void noteLines_data()
    {
        QTest::addColumn<QVariant>("date");
        QTest::addColumn<QVariant>("title");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("titleBack");
        // The stored date is shown day first, so 2001-03-05 becomes 05/03/2001, then a colon, two
        // blanks and the title.
        QTest::newRow("stored date") << QVariant("2001-03-05") << QVariant("Early years") << " 05/03/2001:  Early years"
                                     << "Early years";
        QTest::newRow("colon in the title comes back whole")
            << QVariant("2002-01-01") << QVariant("Quote: the best") << " 01/01/2002:  Quote: the best"
            << "Quote: the best";
        // A null date leaves only the colon, and a null title leaves the line ending in the two
        // blanks; the title read back is then empty.
        QTest::newRow("no date") << QVariant() << QVariant("Undated") << " :  Undated"
                                 << "Undated";
        QTest::newRow("no title") << QVariant("2002-01-01") << QVariant() << " 01/01/2002:  "
                                  << "";
    }
    void noteLines()
    {
        QFETCH(QVariant, date);
        QFETCH(QVariant, title);
        QFETCH(QString, line);
        QFETCH(QString, titleBack);
        QCOMPARE(NotesListLine(date, title), line);
        // Each row also checks the round trip: the title read from the built line equals the one
        // put in, even when the title holds a colon of its own.
        QCOMPARE(NoteRules::titleFromLine(line), titleBack);
    }

    void titleFromALineWithoutAColon()
    {
        QCOMPARE(NoteRules::titleFromLine(QStringLiteral("xNo colon  ")), QStringLiteral("No colon"));
    }

    void recordedCategory_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("found");
        QTest::newRow("other case") << "ROCK" << 1;
        QTest::newRow("typed with blanks") << "  Jazz " << 0;
        QTest::newRow("stored with blanks is compared untrimmed") << "Soul" << -1;
        QTest::newRow("first of two equal") << "blues" << 2;
        QTest::newRow("new") << "Funk" << -1;
    }
    void recordedCategory()
    {
        QFETCH(QString, typed);
        QFETCH(int, found);
        // The match ignores case and the outer blanks of the typed text, but not the blanks of
        // stored entries. So "blues" finds "Blues" at 2 before "BLUES" at 3, and "Soul" misses "
        // Soul " and gives -1.
        const QStringList stored{"Jazz", "rock", "Blues", "BLUES", " Soul "};
        QCOMPARE(ListRules::recordedCategory(stored, typed), found);
    }

    void mediumClash_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("clash");
        using C = ListRules::MediumClash;
        QTest::newRow("new") << "MC"
                             << "Cassette" << int(C::None);
        QTest::newRow("code") << "LP"
                              << "Vinyl" << int(C::Code);
        QTest::newRow("description") << "XX"
                                     << "Compact Disc" << int(C::Description);
        QTest::newRow("case counts") << "cd"
                                     << "compact disc" << int(C::None);
        // The description of an earlier row comes before the code of a later one.
        QTest::newRow("earlier row decides") << "LP"
                                             << "Compact Disc" << int(C::Description);
    }
    void mediumClash()
    {
        QFETCH(QString, code);
        QFETCH(QString, description);
        QFETCH(int, clash);
        // For "LP"/"Compact Disc", the description in row 0 matches before the code in row 1 is
        // reached, so Description is the answer.
        const QList<ListRules::Medium> stored{{"CD", "Compact Disc"}, {"LP", "Long Play Vinyl"}};
        QCOMPARE(int(ListRules::mediumClash(stored, code, description)), clash);
    }

    void mediumMessagesNameWhatClashed()
    {
        using C = ListRules::MediumClash;
        // A code clash is labelled Code and a description clash Medium, and only the clashing
        // value is quoted, so the unused "x" never appears.
        QCOMPARE(ListRules::mediumRecorded(C::Code, QStringLiteral("LP"), QStringLiteral("x")),
                 "This Medium (Code \"LP\") is already recorded.\nMedium has NOT been added!");
        QCOMPARE(ListRules::mediumRecorded(C::Description, QStringLiteral("x"), QStringLiteral("Vinyl")),
                 "This Medium (Medium \"Vinyl\") is already recorded.\nMedium has NOT been added!");
    }
};

SONDRILLA_TEST(RulesTest)
#include "RulesTest.moc"
