/*
 * Table-driven checks of the program's shared text routines: SoundexCode against worked names and
 * edge inputs, and QuoteForSql, DoubleAmpersands and UndoubleAmpersands against rows that name the
 * routine to call. A round trip of the two ampersand routines closes it. Each _data method feeds
 * the slot of the same name, one run per row.
 */
#include "common/TestMain.h"

#include "shell/SharedRoutines.h"

#include <QTest>

class SharedRoutinesTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs an input with the exact code expected. Codes are never padded, so short names
    // give codes shorter than four characters.
    void soundexCode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code");
        // The worked examples.
        QTest::newRow("Robert") << "Robert"
                                << "R163";
        // Lloyd: L is kept, the second l codes 4, o and y add nothing, and d codes 3, so the
        // letter after the first is coded even when it repeats it.
        QTest::newRow("Lloyd: doubled first letter counts") << "Lloyd"
                                                            << "L43";
        QTest::newRow("Pfister") << "Pfister"
                                 << "P123";
        QTest::newRow("Ashcraft") << "Ashcraft"
                                  << "A226";
        // Jackson: c, k and s share group 2 but are different letters, so each adds its own 2,
        // giving J222.
        QTest::newRow("Jackson: neighbours of one group each count") << "Jackson"
                                                                     << "J222";
        // Mississippi: ss, ss and pp are runs of one letter, and each run gives a single digit: 2,
        // 2, 1.
        QTest::newRow("Mississippi: only runs collapse") << "Mississippi"
                                                         << "M221";
        // Tymczak: m, c, z and k give 5222, which is cut to three digits after the first letter.
        QTest::newRow("Tymczak") << "Tymczak"
                                 << "T522";
        QTest::newRow("Smith") << "Smith"
                               << "S53";
        // Lee: the e's add nothing and nothing pads the result, so the code is the letter alone;
        // the empty row below gives an empty code.
        QTest::newRow("Lee: not padded") << "Lee"
                                         << "L";
        QTest::newRow("abba: upper-cased") << "abba"
                                           << "A1";
        QTest::newRow("The Beatles") << "The Beatles"
                                     << "T134";
        QTest::newRow("empty") << ""
                               << "";
        // Edges.
        QTest::newRow("leading digit kept") << "2Pac"
                                            << "212";
        // The first character is copied as it stands, a blank or a digit included; only the rest
        // is coded.
        QTest::newRow("leading blank kept") << " Abc"
                                            << " 12";
        QTest::newRow("one character") << "q"
                                       << "Q";
        // An accented letter has no digit of its own; here the second S still codes 2.
        QTest::newRow("accented letter adds nothing but breaks a run") << "SÉS"
                                                                       << "S2";
        // BÉÉB gives B1: the two É add nothing and the last B codes 1.
        QTest::newRow("accented run") << "BÉÉB"
                                      << "B1";
        // Bcdlmr: c, d and l give 234 and the code ends at four characters, so m and r never reach
        // it.
        QTest::newRow("stops at four") << "Bcdlmr"
                                       << "B234";
    }

    void soundexCode()
    {
        QFETCH(QString, text);
        QFETCH(QString, code);
        QCOMPARE(SoundexCode(text), code);
    }

    // The first column names the routine to run. The quote rows show outer spaces trimmed and each
    // single quote doubled, so "  O'Brien " becomes O''Brien.
    void quotingRoutines_data()
    {
        QTest::addColumn<QString>("routine");
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("quote: O'Brien") << "quote"
                                        << "  O'Brien "
                                        << "O''Brien";
        QTest::newRow("quote: two quotes give four") << "quote"
                                                     << "''"
                                                     << "''''";
        QTest::newRow("quote: at both ends") << "quote"
                                             << "'x'"
                                             << "''x''";
        // Text of spaces only trims to an empty result.
        QTest::newRow("quote: blanks only") << "quote"
                                            << "   "
                                            << "";
        QTest::newRow("quote: none to double") << "quote"
                                               << " plain text "
                                               << "plain text";
        QTest::newRow("double: Simon & Garfunkel") << "double"
                                                   << "Simon & Garfunkel"
                                                   << "Simon && Garfunkel";
        QTest::newRow("double: empty") << "double"
                                       << ""
                                       << "";
        // Undoubling trims the text and turns each && pair into one &, reading left to right: &&&&
        // gives &&, and &&& gives the pair's & followed by the lone & kept as it is.
        QTest::newRow("undouble: pairs") << "undouble"
                                         << " Simon && Garfunkel "
                                         << "Simon & Garfunkel";
        QTest::newRow("undouble: four give two") << "undouble"
                                                 << "A &&&& B"
                                                 << "A && B";
        QTest::newRow("undouble: lone ampersand kept") << "undouble"
                                                       << "R&B"
                                                       << "R&B";
        QTest::newRow("undouble: three give two") << "undouble"
                                                  << "a&&&b"
                                                  << "a&&b";
        // Only spaces are trimmed: the leading tab survives while the trailing space goes.
        QTest::newRow("trim keeps tabs") << "quote"
                                         << "\tx "
                                         << "\tx";
    }

    // Any routine name other than quote or double runs UndoubleAmpersands.
    void quotingRoutines()
    {
        QFETCH(QString, routine);
        QFETCH(QString, in);
        QFETCH(QString, out);
        if (routine == QLatin1String("quote"))
            QCOMPARE(QuoteForSql(in), out);
        else if (routine == QLatin1String("double"))
            QCOMPARE(DoubleAmpersands(in), out);
        else
            QCOMPARE(UndoubleAmpersands(in), out);
    }

    // Doubling then undoubling gives the input trimmed: " A && B " doubles to " A &&&& B ", which
    // undoubles and trims to "A && B".
    void doubleThenUndoubleGivesTheTrimmedText()
    {
        for (const QString &text : {QStringLiteral(" A && B "), QStringLiteral("&"), QStringLiteral("Rock & Roll")})
            QCOMPARE(UndoubleAmpersands(DoubleAmpersands(text)), text.trimmed());
    }
};

SONDRILLA_TEST(SharedRoutinesTest)
#include "SharedRoutinesTest.moc"
