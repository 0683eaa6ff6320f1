/*
 * Checks two album rules with data-driven Qt tests: the delete confirmation built from a title and
 * an artist, and the refusal built from which of a catalogue's Medium, Categories and Artists
 * tables hold no rows. QTest runs each slot once per row of its `_data` companion, and QFETCH
 * hands that row's columns to the slot by name. The second test builds a separate catalogue for
 * each row from that row's SQL, opens it, and passes `missingChoices` to `addRefusal`. The number
 * of missing choices decides the shape of the message.
 */
#include "common/TestFiles.h"
#include "common/TestMain.h"

#include "albums/AlbumRules.h"
#include "platform/db/Database.h"

#include <QTest>

// The album rules that need no window: the delete question, and whether albums may be
// added to a catalogue as it stands.
class AlbumRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void deleteQuestion_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("artist");
        QTest::addColumn<QString>("question");
        // The title is quoted after a line break, and the artist follows "by" unchanged.
        QTest::newRow("an artist") << "Kind of Blue"
                                   << "Miles Davis"
                                   << "Are you sure you want to delete \n\"Kind of Blue\" by Miles Davis?";
        // The exact lower-case "various" is replaced by "various artists".
        QTest::newRow("various artists") << "Jazz at the Plaza"
                                         << "various"
                                         << "Are you sure you want to delete \n\"Jazz at the Plaza\" by various "
                                            "artists?";
        // Only the word as it is written, lower case and nothing around it, is the rule's.
        QTest::newRow("Various with a capital") << "Hits"
                                                << "Various"
                                                << "Are you sure you want to delete \n\"Hits\" by Various?";
        // The trailing blank stops the match, so the artist is shown as typed, blank and all,
        // before the question mark.
        QTest::newRow("various with a blank") << "Hits"
                                              << "various "
                                              << "Are you sure you want to delete \n\"Hits\" by various ?";
        // Empty input is not refused: it gives empty quotes and nothing after "by".
        QTest::newRow("no artist") << ""
                                   << ""
                                   << "Are you sure you want to delete \n\"\" by ?";
    }
    void deleteQuestion()
    {
        QFETCH(QString, title);
        QFETCH(QString, artist);
        QFETCH(QString, question);
        QCOMPARE(AlbumRules::deleteQuestion(title, artist), question);
    }

    // Each row: what the catalogue's Medium, Categories and Artists tables hold, and what
    // the user is told when albums may not be added ("" when they may).
    void albumsMayBeAddedOnlyWithAMediumACategoryAndAnArtist_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("refusal");
        // Each string is a whole statement ending in ';', so rows can join them with + into one
        // script.
        const QString medium = QStringLiteral("INSERT INTO Medium VALUES ('Compact Disc', 'CD');");
        const QString category = QStringLiteral("INSERT INTO Categories VALUES ('Jazz');");
        const QString artist = QStringLiteral("INSERT INTO Artists (Artist) VALUES ('Nina Simone');");
        // One missing choice gives a single sentence. Two or more give a heading and one line per
        // table, in Medium, Category, Artist order, with no full stop on the last.
        QTest::newRow("all three") << medium + category + artist << "";
        QTest::newRow("no medium") << category + artist
                                   << "There must be at least one Medium before you are able to add Albums.";
        QTest::newRow("no category") << medium + artist
                                     << "There must be at least one Category before you are able to add Albums.";
        QTest::newRow("no artist") << medium + category
                                   << "There must be at least one Artist before you are able to add Albums.";
        QTest::newRow("no medium, no artist")
            << category
            << "New Albums may not be added because...\nThere must be at least one Medium.\n"
               "There must be at least one Artist";
        QTest::newRow("no category, no artist")
            << medium
            << "New Albums may not be added because...\nThere must be at least one Category.\n"
               "There must be at least one Artist";
        // Empty SQL gives a catalogue whose three tables exist but are empty, so all three lines
        // appear.
        QTest::newRow("none of them") << ""
                                      << "New Albums may not be added because...\nThere must be at least one Medium.\n"
                                         "There must be at least one Category.\nThere must be at least one Artist";
        // A table that cannot be read is no table to choose from.
        QTest::newRow("the medium table removed") << category + artist + QStringLiteral("DROP TABLE Medium;")
                                                  << "There must be at least one Medium before you are able to "
                                                     "add Albums.";
    }
    void albumsMayBeAddedOnlyWithAMediumACategoryAndAnArtist()
    {
        QFETCH(QString, sql);
        QFETCH(QString, refusal);
        // A fresh folder and catalogue for each row, so every row starts from its own SQL alone.
        TestFolder folder;
        const Database db = Database::open(folder.makeCatalog(QStringLiteral("Cat.mdb"), sql)).value();
        QVERIFY(db.isOpen());
        // `addRefusal` turns the missing choices into the message, and gives "" when none are
        // missing.
        QCOMPARE(AlbumRules::addRefusal(AlbumRules::missingChoices(db).value()), refusal);
    }
};

SONDRILLA_TEST(AlbumRulesTest)
#include "AlbumRulesTest.moc"
