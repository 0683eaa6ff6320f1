/*
 * Checks jetLike, a wildcard matcher where * matches any run, ? one character and # one digit.
 * [..] takes a list or range, [!..] negates it, and case is ignored even beyond ASCII. Each case
 * is also checked against the jetlike SQL function of the opened Database. jetPrefixRanges turns a
 * pattern's literal start into NOCASE ranges. jetLikeConditionInOrder builds a JetCondition whose
 * sql and values select the same rows as jetlike, read along the Title index without a sort. The
 * shared m_db serves the matching and range tests; the table tests open their own copies of
 * template.mdb so their inserts stay apart.
 */
#include "common/TestFiles.h"
#include "common/TestMain.h"

#include "platform/db/Database.h"
#include "platform/db/JetLike.h"

#include <QSet>
#include <QTest>

class JetLikeTest : public QObject
{
    Q_OBJECT

    TestFolder m_folder;
    // Opened once in initTestCase and closed in cleanupTestCase. It is used to ask the engine the
    // same questions the C++ functions answer.
    Database m_db;

private slots:
    // value() takes the opened database from the Result, so the whole test case depends on the
    // shipped template opening.
    void initTestCase() { m_db = Database::open(m_folder.copyShipped(QStringLiteral("template.mdb"))).value(); }
    void cleanupTestCase() { m_db.close(); }

    void matchesLikeTheCollectorTypes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("match");
        QTest::newRow("star any run") << "Abbey Road"
                                      << "Ab*" << true;
        QTest::newRow("star empty run") << "Abbey"
                                        << "Abbey*" << true;
        QTest::newRow("star inside") << "Dark Side of the Moon"
                                     << "*side*moon" << true;
        // The first X the star could stop at is not the one the rest needs, so matching must try a
        // longer run before c matches the end.
        QTest::newRow("star backtracks") << "aXbXc"
                                         << "a*X*c" << true;
        QTest::newRow("star no match") << "Revolver"
                                       << "*Road" << false;
        QTest::newRow("question one char") << "ABC"
                                           << "A?C" << true;
        QTest::newRow("question needs a char") << "AC"
                                               << "A?C" << false;
        // # stands for one digit only, as the next row shows with a letter.
        QTest::newRow("hash a digit") << "Track 7"
                                      << "Track #" << true;
        QTest::newRow("hash not a letter") << "Track X"
                                           << "Track #" << false;
        QTest::newRow("list") << "Bat"
                              << "[BC]at" << true;
        QTest::newRow("list miss") << "Rat"
                                   << "[BC]at" << false;
        QTest::newRow("range") << "Mat"
                               << "[A-M]at" << true;
        QTest::newRow("range ignores case") << "mat"
                                            << "[A-M]AT" << true;
        QTest::newRow("negated list") << "Rat"
                                      << "[!BC]at" << true;
        QTest::newRow("negated list miss") << "Cat"
                                           << "[!BC]at" << false;
        // Inside brackets a star is an ordinary character, matched only by a literal star.
        QTest::newRow("bracketed star is literal") << "a*b"
                                                   << "a[*]b" << true;
        QTest::newRow("bracketed star needs a star") << "axb"
                                                     << "a[*]b" << false;
        QTest::newRow("case ignored") << "ABBA"
                                      << "abba" << true;
        QTest::newRow("non-ascii case ignored") << "Élan"
                                                << "élan" << true;
        // % and _ are wildcards in SQL LIKE but are literal here.
        QTest::newRow("percent literal") << "100% Hits"
                                         << "100% Hits" << true;
        QTest::newRow("percent not a wildcard") << "100 Hits"
                                                << "100% Hits" << false;
        QTest::newRow("underscore literal") << "AxB"
                                            << "A_B" << false;
        QTest::newRow("whole text must match") << "Abbey Road"
                                               << "Abbey" << false;
        // A bracket never closed is taken as a literal [ character.
        QTest::newRow("unclosed bracket literal") << "a[b"
                                                  << "a[b" << true;
        // An empty pattern matches only empty text, but a lone star matches empty text too.
        QTest::newRow("empty pattern empty text") << ""
                                                  << "" << true;
        QTest::newRow("empty pattern") << "x"
                                       << "" << false;
        QTest::newRow("star alone, empty text") << ""
                                                << "*" << true;
        // The first "ab" is followed by c, so the run must be sought again later, where "abd"
        // starts at index 3.
        QTest::newRow("run after a false start") << "abcabd"
                                                 << "*abd" << true;
        QTest::newRow("runs in turn") << "abXcdYcdef"
                                      << "ab*cd*ef" << true;
        QTest::newRow("runs out of turn") << "abefcd"
                                          << "ab*cd*ef" << false;
        // The leading and trailing a cannot share the single character of the text.
        QTest::newRow("first and last run overlap") << "a"
                                                    << "a*a" << false;
        QTest::newRow("first and last run meet") << "aa"
                                                 << "a*a" << true;
        // The text holds both words in the wrong order, and a run with no star after it must end
        // the text.
        QTest::newRow("last run ends the text") << "Moon Side"
                                                << "*side*moon" << false;
        QTest::newRow("plain run in text beyond ascii") << "Café Society"
                                                        << "*SOCIETY" << true;
        QTest::newRow("run beyond ascii in ascii text") << "Elan"
                                                        << "*élan*" << false;
        // The Kelvin sign folds to k, so a pattern spelled with a plain k matches it.
        QTest::newRow("kelvin sign is a k") << "\u212Aing Crimson"
                                            << "king*" << true;
        // The long s folds to s, so an uppercase S in the pattern matches it.
        QTest::newRow("long s is an s") << "\u017Fun Ra"
                                        << "*SUN*" << true;
        QTest::newRow("list in text beyond ascii") << "Ölan"
                                                   << "[ö]lan" << true;
        QTest::newRow("one char of text beyond ascii") << "Ölan"
                                                       << "?lan" << true;
        QTest::newRow("run after a character beyond ascii") << "Ñight Night"
                                                            << "*NIGHT*" << true;
        // The é between g and h breaks the run, so "night" is not found.
        QTest::newRow("run across a character beyond ascii") << "Nigéht"
                                                             << "*night*" << false;
        QTest::newRow("first run before text beyond ascii") << "Abé"
                                                            << "ab*" << true;
        QTest::newRow("last run after text beyond ascii") << "Été Night"
                                                          << "*night" << true;
        QTest::newRow("runs with an s in ascii text") << "The Sun Kings"
                                                      << "*SUN*kings" << true;
        QTest::newRow("a run with an s, the long s in the text") << "Café ſun"
                                                                 << "*sun" << true;
        // Folding runs only from the Kelvin sign to k; an s or S in the text does not become a k.
        QTest::newRow("a run with a k, no k in the text") << "Café Song"
                                                          << "*kong*" << false;
    }

    void matchesLikeTheCollectorTypes()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(bool, match);
        // The C++ matcher gives the expected answer for every row.
        QCOMPARE(jetLike(text, pattern), match);
        // The engine's function answers the same for the text as stored.
        QCOMPARE(m_db.scalar(QStringLiteral("SELECT jetlike(?, ?)"), {text, pattern})->toInt(), int(match));
    }

    // A pattern's leading characters bound the values of a NOCASE column that can match it,
    // so that an index finds them; whatever the ranges leave out must not match.
    void prefixBoundsTheMatches_data()
    {
        QTest::addColumn<QString>("pattern");
        // The ranges come as a flat list of pairs: each from is followed by its to.
        QTest::addColumn<QStringList>("ranges"); // from, to, from, to...
        // The prefix is lowercased, and to is from with its last character raised by one: "night"
        // gives "nighu".
        QTest::newRow("begins with") << "Night*" << QStringList{"night", "nighu"};
        QTest::newRow("whole text") << "ABBA" << QStringList{"abba", "abbb"};
        // The prefix stops at the first wildcard, so only "ni" bounds the matches.
        QTest::newRow("up to a wildcard") << "ni?ht*" << QStringList{"ni", "nj"};
        QTest::newRow("up to a list") << "b[ae]t" << QStringList{"b", "c"};
        // A space raised by one gives '!', so the range still ends just past the prefix.
        QTest::newRow("up to a digit") << "Tune #*" << QStringList{"tune ", "tune!"};
        QTest::newRow("a quote is a character") << "don't*" << QStringList{"don't", "don'u"};
        // z raised by one is '{', so the bound leaves the letters behind.
        QTest::newRow("last letter z") << "jaz*" << QStringList{"jaz", "ja{"};
        QTest::newRow("a sign first") << "@home*" << QStringList{"@home", "@homf"};
        QTest::newRow("leading star") << "*night*" << QStringList{};
        // A k after the first character ends the prefix, because a Kelvin sign could stand in its
        // place.
        QTest::newRow("up to a k") << "ba kings*" << QStringList{"ba ", "ba!"};
        // A leading s gets a second pair for the long s, which folds onto it.
        QTest::newRow("an s first, either spelling") << "Sun*" << QStringList{"sun", "suo", "\u017Fun", "\u017Fuo"};
        QTest::newRow("a k first, either spelling") << "king*" << QStringList{"king", "kinh", "\u212Aing", "\u212Ainh"};
        // The second s ends the prefix, for the same reason as the k above.
        QTest::newRow("up to a second s") << "Sisters*" << QStringList{"si", "sj", "\u017Fi", "\u017Fj"};
        // A leading K gives the plain letter's range and the Kelvin sign's range, each one
        // character wide.
        QTest::newRow("a k alone") << "K?ng*" << QStringList{"k", "l", "\u212A", "\u212B"};
        // A character beyond ASCII after the first ends the prefix.
        QTest::newRow("up to a character beyond ascii") << "Bjö*" << QStringList{"bj", "bk"};
        // A leading letter beyond ASCII bounds its values in each of its cases.
        QTest::newRow("a letter beyond ascii first, in either case") << "Élan*" << QStringList{"É", "Ê", "é", "ê"};
        // Only the first letter bounds the values. Its next code point need not be a letter: Ö is
        // followed by ×.
        QTest::newRow("a capital beyond ascii first") << "ÖSTERLEN" << QStringList{"Ö", "×", "ö", "÷"};
        // A leading Kelvin sign gives the same ranges as a plain K.
        QTest::newRow("a Kelvin sign first, in every spelling of K")
            << "\u212Aing*" << QStringList{"k", "l", "\u212A", "\u212B"};
        // An empty pattern, like a leading star, gives no ranges, and a search then cannot use an
        // index.
        QTest::newRow("empty") << "" << QStringList{};
    }

    void prefixBoundsTheMatches()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, ranges);
        QStringList found;
        for (const NoCaseRange &range : jetPrefixRanges(pattern))
            found << range.from << range.to;
        QCOMPARE(found, ranges);
        // Without ranges there is nothing to check the texts against.
        if (ranges.isEmpty())
            return;
        // Every text the pattern matches, in any case or spelling, lies in one of the ranges
        // as the engine compares NOCASE values.
        const QStringList texts{QStringLiteral("Night Fever"),
                                QStringLiteral("NIGHTS"),
                                QStringLiteral("nicht"),
                                QStringLiteral("Nights\u212A"),
                                QStringLiteral("ABBA"),
                                QStringLiteral("abba"),
                                QStringLiteral("Abbamania"),
                                QStringLiteral("bat"),
                                QStringLiteral("BET"),
                                QStringLiteral("Tune 7"),
                                QStringLiteral("TUNE 12"),
                                QStringLiteral("DON'T STOP"),
                                QStringLiteral("don't"),
                                QStringLiteral("Jazz"),
                                QStringLiteral("JAZ"),
                                QStringLiteral("@Home"),
                                QStringLiteral("@HOME again"),
                                QStringLiteral("ba \u212Aings"),
                                QStringLiteral("BA KINGS"),
                                QStringLiteral("ba \u017Fings"),
                                QStringLiteral("Sunny"),
                                QStringLiteral("\u017Fun Ra"),
                                QStringLiteral("SUN"),
                                QStringLiteral("King Crimson"),
                                QStringLiteral("\u212Aing Tubby"),
                                QStringLiteral("KINGDOM"),
                                QStringLiteral("\u017Fi\u017Fters"),
                                QStringLiteral("SISTERS"),
                                QStringLiteral("Björk"),
                                QStringLiteral("BJÖRK"),
                                QStringLiteral("Élan Vital"),
                                QStringLiteral("élan"),
                                QStringLiteral("ÉLAN"),
                                QStringLiteral("Österlen"),
                                QStringLiteral("ÖSTERLEN"),
                                QStringLiteral("östErlen"),
                                QString()};
        // The same list serves every row, and each row checks only the texts its pattern matches.
        // matched must end above zero so the check is never empty. The list mixes cases, long s,
        // Kelvin sign and null text.
        int matched = 0;
        for (const QString &text : texts) {
            if (!jetLike(text, pattern))
                continue;
            ++matched;
            bool inside = false;
            // Steps by two through the flat list, testing from <= text < to with the engine's own
            // NOCASE comparison.
            for (int i = 0; i < ranges.size(); i += 2)
                inside = inside
                         || m_db.scalar(QStringLiteral("SELECT ? >= ? COLLATE NOCASE AND ? < ? COLLATE NOCASE"),
                                        {text, ranges[i], text, ranges[i + 1]})
                                    ->toInt()
                                == 1;
            QVERIFY2(inside, qPrintable(text));
        }
        QVERIFY(matched > 0);
    }

    // Only K and S take a second range, for the characters that fold onto them: no other
    // character beyond ASCII folds to a character of ASCII.
    void onlyKAndSHaveFoldsFromBeyondAscii()
    {
        QSet<char32_t> landing;
        // Every code point from the first beyond ASCII up to the last in Unicode is folded; any
        // result below 0x80 is kept.
        for (char32_t c = 0x80; c <= 0x10FFFF; ++c)
            if (JetPattern::fold(c) < 0x80)
                landing.insert(JetPattern::fold(c));
        QCOMPARE(landing, (QSet<char32_t>{U'k', U's'}));
    }

    void sqlFunctionMatchesTheSameAndBindsThePattern()
    {
        TestFolder folder;
        // A fresh copy, so the rows added here stay out of the shared database.
        Database db = Database::open(folder.copyShipped(QStringLiteral("template.mdb"))).value();
        QVERIFY(db.execScript(QStringLiteral(
            "INSERT INTO Albums (Title) VALUES ('Abbey Road'), ('abbey lane'), ('100% Hits'), ('Revolver'), (NULL);")));
        // The pattern is bound as a parameter, so its quotes and wildcards reach jetlike
        // unchanged.
        auto count = [&](const QString &pattern) {
            return db.scalar(QStringLiteral("SELECT count(*) FROM Albums WHERE jetlike(Title, ?)"), {pattern})->toInt();
        };
        // Both "Abbey Road" and "abbey lane" match, since case is ignored.
        QCOMPARE(count(QStringLiteral("abbey*")), 2);
        // Only "100% Hits" holds a literal percent sign.
        QCOMPARE(count(QStringLiteral("*%*")), 1);
        // "100% Hits" and "Revolver" match; "abbey lane" does not, because the negated list
        // ignores case too.
        QCOMPARE(count(QStringLiteral("[!A]*")), 2); // NULL titles never match
        // The four titles that are not NULL.
        QCOMPARE(count(QStringLiteral("*")), 4);
    }

    // A selection read in its column's order finds exactly the rows the pattern matches,
    // in that order, whichever spellings of its first letter the table holds (none beyond
    // the plain letter, the long s or the Kelvin sign as well, or those alone), and the
    // engine reads them along the column's index without a sort.
    void conditionInOrderFindsWhatThePatternMatches_data()
    {
        QTest::addColumn<QString>("pattern");
        // Each pattern is its own data tag. They cover the letters with folds beyond ASCII, SQL
        // LIKE wildcards, a quote, accented capitals, and patterns with no usable prefix.
        for (const char *pattern : {"S*", "s*", "[S]*", "S?*", "Su*",  "sun*",  "O'*",   "%*", "_*", "K*",      "king*",
                                    "É*", "é*", "Ö*",   "ö*",  "*un*", "Night", "[!S]*", "#*", "ſ*", "\u212A*", "Z*"})
            QTest::newRow(pattern) << QString::fromUtf8(pattern);
    }

    void conditionInOrderFindsWhatThePatternMatches()
    {
        QFETCH(QString, pattern);
        // The titles cover doubled quotes, empty text, NULL, % and _ as characters, accented
        // letters in both cases, and '{z}', which sorts just past z.
        const QString plainTitles = QStringLiteral(
            "INSERT INTO Tracks (Title) VALUES ('Sunny'), ('sun'), ('SUNRISE'), ('Summer'), ('s'), ('Sz'), ('Night'), "
            "('night'), ('O''Brien'), ('o''clock'), ('Ode'), ('%Done'), ('100%'), ('_under'), ('under'), ('King'), "
            "('kin'), ('Élan'), ('élan'), ('Öresund'), ('östen'), ('Zoo'), ('{z}'), ('7 Seas'), (''), (NULL), "
            "('Tango'), ('rumba');");
        // Three passes, each adding a different script after the plain titles: none, one that
        // inserts long s and Kelvin sign titles, and one that deletes rows.
        for (const QString &others :
             {QString(), QStringLiteral("INSERT INTO Tracks (Title) VALUES ('ſun Ra'), ('\u212Aing Tubby'), ('ſ');"),
              QStringLiteral("DELETE FROM Tracks WHERE Title NOT LIKE 'ſ%' AND Title NOT LIKE '\u212A%';")}) {
            // Each pass starts from a fresh copy, so no pass sees another's rows.
            TestFolder folder;
            Database db = Database::open(folder.copyShipped(QStringLiteral("template.mdb"))).value();
            QVERIFY(db.execScript(plainTitles + others));
            const JetCondition c = jetLikeConditionInOrder(QStringLiteral("Tracks"), QStringLiteral("Title"), pattern);
            // Collects rowids in Title order, with rowid breaking ties. A failed query gives an
            // empty list through value_or.
            const auto ids = [&db](const QString &where, const QVariantList &values) {
                QList<qint64> found;
                const Result<Rows> rows = db.query(
                    QStringLiteral("SELECT rowid FROM Tracks WHERE %1 ORDER BY Title, rowid").arg(where), values);
                for (const QVariantList &row : rows.value_or(Rows()).rows)
                    found << row.value(0).toLongLong();
                return found;
            };
            // jetlike alone is the reference answer.
            const QList<qint64> matched = ids(QStringLiteral("jetlike(Title, ?)"), {pattern});
            // The built condition must find the same rows, in the same order.
            QCOMPARE(ids(c.sql, c.values), matched);
            QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Tracks WHERE %1").arg(c.sql), c.values)->toInt(),
                     int(matched.size()));
            // A pattern with no prefix ranges cannot be searched through an index, so the plan is
            // not checked.
            if (jetPrefixRanges(pattern).empty())
                continue;
            // EXPLAIN QUERY PLAN gives one row per step, and column 3 holds its text.
            const Result<Rows> plan = db.query(
                QStringLiteral("EXPLAIN QUERY PLAN SELECT rowid FROM Tracks WHERE %1 ORDER BY Title, rowid").arg(c.sql),
                c.values);
            for (const QVariantList &step : plan.value_or(Rows()).rows) {
                const QString how = step.value(3).toString();
                // SCAN marks a full pass over a table or index, and TEMP B-TREE marks a sort for
                // the ORDER BY; neither may appear.
                QVERIFY2(!how.startsWith(QLatin1String("SCAN")) && !how.contains(QLatin1String("TEMP B-TREE")),
                         qPrintable(how));
            }
        }
    }
};

SONDRILLA_TEST(JetLikeTest)
#include "JetLikeTest.moc"
