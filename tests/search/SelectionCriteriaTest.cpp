/*
 * Checks how selectionCriteria turns the criteria filled in on a selection dialog into a condition
 * of ? placeholders and a parameter list, then runs that condition on a small catalogue and
 * compares the IDs it keeps. initTestCase opens one catalogue from kAlbums, and ids() and every
 * album, track and artist case run against it; the begins-with spelling cases build their own
 * catalogue for each row. Each criterion starts from the empty state its list function gives, and
 * a case then types into it with type() or sets its fields through on(). Separate cases cover
 * reading a month and year into a date with ChartMonth and the key handling of ChartMonthMask.
 */
#include "common/TestFiles.h"
#include "common/TestMain.h"

#include "platform/db/Database.h"
#include "search/ChartDateGroup.h"
#include "search/SelectionCriteria.h"

#include <QTest>

#include <functional>

namespace {

// The condition as a grid's statement writes it.
QString whereText(const SqlCriteria &c) { return GridQuery{}.with(c).whereText(); }

// Albums with the traits each criterion looks at; the IDs say which rows a selection keeps.
const QString kAlbums = QStringLiteral(R"(
    INSERT INTO Albums (ID, Title, Artist, Category, Medium, Label, Producer, Engineer, Location, Loan, Chart,
                        ChartDate) VALUES
        (1, 'Blue Train', 'John Coltrane', 'Jazz', 'LP', 'Blue Note', 'Alfred Lion', 'Rudy Van Gelder',
         'Shelf A', 0, 12, '1958-01-08'),
        (2, 'blue moon', 'Billie Smith', 'R''n''B', 'CD', 'Verve', NULL, NULL, 'shelf b', 1, 3, '1998-03-05'),
        (3, 'Kind of Blue', 'Miles Davis', 'Jazz', 'CD', 'Columbia', 'Teo Macero', NULL, 'Loft', 0, 40, '1998-06-04'),
        (4, 'O''Brien Sings', 'Kate Smith', 'Folk', 'LP', NULL, NULL, NULL, NULL, 0, NULL, NULL),
        (5, 'Hits * 50%', 'Various', 'Pop', 'Tape', NULL, NULL, NULL, NULL, 1, 10, '1999-05-01');
    INSERT INTO Tracks (ID, Album, Title, Artist, Chart, ChartDate) VALUES
        (1, 1, 'Blue Train', 'John Coltrane', 5, '1958-02-05'), (2, 3, 'So What', 'Miles Davis', NULL, NULL);
    INSERT INTO Artists (ID, Artist, PrimaryRole, PrimaryCategory, Definition) VALUES
        (1, 'Sun Ra', 'Lead Singer', 'Jazz', 'Band'), (2, 'Sunny Day', 'Singer''s Friend', 'Rock', 'Solo'),
        (3, 'Moonlight', 'Drums', 'Rock', NULL);
)");

using Criteria = QList<Given>;

// The album dialog and the track dialog word chart positions differently: on albums "Is lower
// than" 10 keeps a greater number (Chart > 10), while on tracks "Is less than" 6 keeps a smaller
// one.
const QStringList kAlbumPositions{"Is lower than", "Is equal to", "Is higher than"};
const QStringList kTrackPositions{"Is greater than", "Is equal to", "Is less than"};

// The album dialog's criteria in its order, each as it reads when nothing is given.
Criteria albumCriteria()
{
    // Chart leaves the fields between its reading and its position words at their defaults, so
    // that it can pass its own list of words.
    return {{"Title", Reading::TextInOrder},
            {"Artist", Reading::TextInOrder},
            {"Category", Reading::ChoiceOrBlanks, kNoChoice},
            {"Medium", Reading::Choice, kNoChoice},
            {"Label", Reading::Text},
            {"Producer", Reading::Text},
            {"Engineer", Reading::Text},
            {"Location", Reading::BeginsWith},
            {"Loan", Reading::Flag},
            {"Chart", Reading::Position, {}, {}, {}, false, kAlbumPositions},
            {"ChartDate", Reading::Months}};
}

Criteria trackCriteria()
{
    return {{"Title", Reading::TextInOrder},
            {"Artist", Reading::TextInOrder},
            {"Chart", Reading::Position, {}, {}, {}, false, kTrackPositions},
            {"ChartDate", Reading::Months}};
}

Criteria artistCriteria()
{
    return {{"Artist", Reading::Text},
            {"PrimaryRole", Reading::Text},
            {"PrimaryCategory", Reading::Choice, kNoChoice},
            {"Definition", Reading::Text}};
}

// The criterion on the column.
Given &on(Criteria &criteria, const QString &column)
{
    // The first criterion on the column wins; a column that no criterion covers stops the whole
    // run through qFatal rather than passing silently.
    for (Given &g : criteria)
        if (g.column == column)
            return g;
    qFatal("no criterion on %s", qPrintable(column));
}

// Text typed into the criterion on the column, with its operator.
void type(Criteria &criteria, const QString &column, const QString &text, const QString &op = TextOperator::kBeginsWith)
{
    // Both the text and the operator are set, and begins-with is the default, because an empty
    // operator makes the criterion take no part.
    on(criteria, column).text = text;
    on(criteria, column).op = op;
}

using Tweak = std::function<void(Criteria &)>;

} // namespace

// Declared as a metatype so that a Tweak can be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Tweak)

class SelectionCriteriaTest : public QObject
{
    Q_OBJECT

    TestFolder m_folder;
    // One database serves all the album, track and artist cases, opened once in initTestCase.
    Database m_db;

    // Runs the condition on the table and returns the IDs it keeps in ID order; the parameters are
    // bound in the same order as the placeholders.
    QList<qint64> ids(const QString &table, const SqlCriteria &c) const
    {
        QList<qint64> found;
        // whereText begins with a space, as in " WHERE ...", so it is appended straight after the
        // table name.
        const Result<Rows> r = m_db.query(QStringLiteral("SELECT ID FROM %1%2 ORDER BY ID").arg(table, whereText(c)),
                                          c.params);
        // A failed query is logged together with its condition text, so that a bad statement shows
        // in the output.
        if (!r.ok())
            qWarning() << r.error().text << whereText(c);
        for (const QVariantList &row : r->rows)
            found << row.value(0).toLongLong();
        return found;
    }

private slots:
    void initTestCase()
    {
        // The catalogue file is made in the test folder and filled with kAlbums; value() unwraps
        // the opened result.
        m_db = Database::open(m_folder.makeCatalog(QStringLiteral("Criteria.mdb"), kAlbums)).value();
        QVERIFY(m_db.isOpen());
    }

    void chartMonthReadsMonthAndYear_data()
    {
        // An empty iso means that toIso gives no value for the text.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("iso"); // empty: not a date
        QTest::newRow("mask form") << "05/99"
                                   << "1999-05-01";
        QTest::newRow("dash after a correction") << "05-99"
                                                 << "1999-05-01";
        // Traced from the rows: a two-digit year of 30 to 99 reads as 19xx and 00 to 29 as 20xx, a
        // single digit reads as 200x, and the day is always the 1st.
        QTest::newRow("one-digit year") << "05/9"
                                        << "2009-05-01";
        QTest::newRow("last year of the window") << "12/29"
                                                 << "2029-12-01";
        QTest::newRow("first year of the window") << "01/30"
                                                  << "1930-01-01";
        QTest::newRow("blanks around") << " 05/99 "
                                       << "1999-05-01";
        QTest::newRow("month 13") << "13/99"
                                  << "";
        QTest::newRow("month 00") << "00/99"
                                  << "";
        QTest::newRow("month alone") << "05"
                                     << "";
        QTest::newRow("no year") << "05/"
                                 << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void chartMonthReadsMonthAndYear()
    {
        QFETCH(QString, text);
        QFETCH(QString, iso);
        // value_or turns "no date" into an empty string, so one column covers both outcomes.
        QCOMPARE(ChartMonth::toIso(text).value_or(QString()), iso);
    }

    void chartMonthMask_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("key");
        // after is the box text once key() has edited it; accept is false when key() returns
        // Refused, and moveFocus is true only for Completes.
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("moveFocus");
        // A month cannot begin with 5, so the mask writes "05/" itself and refuses the key so it
        // is not typed twice; "1 then 2 gives 12/" works the same way.
        QTest::newRow("5 opens 05/") << "" << int('5') << "05/" << false << false;
        QTest::newRow("1 goes in") << "" << int('1') << "" << true << false;
        QTest::newRow("letter first") << "" << int('a') << "" << false << false;
        // Month 13 and month 00 are refused and the text is left as it was.
        QTest::newRow("1 then 3 refused") << "1" << int('3') << "1" << false << false;
        QTest::newRow("1 then 2 gives 12/") << "1" << int('2') << "12/" << false << false;
        QTest::newRow("0 then 0 refused") << "0" << int('0') << "0" << false << false;
        QTest::newRow("0 then 7 gives 07/") << "0" << int('7') << "07/" << false << false;
        QTest::newRow("pasted 5 then a digit") << "5" << int('5') << "5" << true << false;
        QTest::newRow("slash never typed") << "05/" << int('/') << "05/" << false << false;
        QTest::newRow("dash never typed") << "" << int('-') << "" << false << false;
        // With the slash deleted, the mask writes a dash as the separator and still lets the digit
        // in; for a letter it writes the dash but refuses the key.
        QTest::newRow("after backspace a dash") << "05" << int('9') << "05-" << true << false;
        QTest::newRow("dash written even for a letter") << "05" << int('x') << "05-" << false << false;
        QTest::newRow("year digit") << "05/" << int('9') << "05/" << true << false;
        QTest::newRow("year letter") << "05/" << int('x') << "05/" << false << false;
        // The key that would fill the year, or any key on a full box, returns Completes, which
        // tells the caller to move focus on.
        QTest::newRow("last digit moves on") << "05/9" << int('9') << "05/9" << true << true;
        QTest::newRow("full box moves on") << "05/99" << int('1') << "05/99" << true << true;
        QTest::newRow("backspace") << "05/" << 8 << "05/" << true << false;
        QTest::newRow("enter") << "05/99" << 13 << "05/99" << false << false;
    }

    void chartMonthMask()
    {
        QFETCH(QString, before);
        QFETCH(int, key);
        QFETCH(QString, after);
        QFETCH(bool, accept);
        QFETCH(bool, moveFocus);
        QString t = before;
        const ChartMonthMask::Typed typed = ChartMonthMask::key(t, key);
        QCOMPARE(t, after);
        QCOMPARE(typed != ChartMonthMask::Typed::Refused, accept);
        QCOMPARE(typed == ChartMonthMask::Typed::Completes, moveFocus);
    }

    // With nothing given, the condition is empty; the filled case then shows how each reading
    // becomes text and parameters.
    void albumWhereTextHasOnlyPlaceholders()
    {
        Criteria s = albumCriteria();
        QVERIFY(selectionCriteria(QStringLiteral("Albums"), s).isEmpty());

        type(s, "Title", QStringLiteral(" o'b "), TextOperator::kContains);
        type(s, "Artist", QStringLiteral("smith"), TextOperator::kEndsWith);
        on(s, "Category").text = QStringLiteral("Rock");
        on(s, "Loan").ticked = true;
        type(s, "Chart", QStringLiteral("10"), QStringLiteral("Is lower than"));
        type(s, "ChartDate", QStringLiteral("01/98"), DateOperator::kBetween);
        on(s, "ChartDate").to = QStringLiteral("06/98");
        const SqlCriteria c = selectionCriteria(QStringLiteral("Albums"), s);
        // Traced: " o'b " is trimmed and wrapped as "*o'b*"; ends-with gives "*smith"; Loan ticked
        // needs no parameter; "Is lower than" 10 becomes Chart > 10; and 01/98 to 06/98 runs from
        // 1998-01-01 up to, but not including, 1998-07-01.
        QCOMPARE(whereText(c),
                 QStringLiteral(" WHERE jetlike(Title, ?) AND jetlike(Artist, ?) AND Category = ? COLLATE "
                                "NOCASE AND Loan <> 0 AND Chart > ? AND ChartDate >= ? AND ChartDate < ?"));
        QCOMPARE(c.params, (QVariantList{QStringLiteral("*o'b*"), QStringLiteral("*smith"), QStringLiteral("Rock"),
                                         qint64(10), QStringLiteral("1998-01-01"), QStringLiteral("1998-07-01")}));
    }

    void albumSelectionPicksTheRows_data()
    {
        QTest::addColumn<Tweak>("choose");
        QTest::addColumn<QList<qint64>>("expected");
        using S = Criteria;
        // Adds one data row: the tweak to apply to fresh album criteria and the IDs it must keep.
        const auto row = [](const char *name, Tweak t, QList<qint64> ids) { QTest::newRow(name) << t << ids; };
        row("nothing chosen keeps all", [](S &) {}, {1, 2, 3, 4, 5});
        // Rows 1 and 2 begin with "blue" in either case; "Kind of Blue" only contains it.
        row("begins with, any case", [](S &s) { type(s, "Title", QStringLiteral("blue")); }, {1, 2});
        row("contains", [](S &s) { type(s, "Title", QStringLiteral("Blue"), TextOperator::kContains); }, {1, 2, 3});
        row("ends with", [](S &s) { type(s, "Title", QStringLiteral("blue"), TextOperator::kEndsWith); }, {3});
        row("a quote is a character", [](S &s) { type(s, "Title", QStringLiteral("o'b")); }, {4});
        // A leading * typed by the user acts as a wildcard, so both Smiths match, while a typed %
        // stays a literal character.
        row("typed wildcard", [](S &s) { type(s, "Artist", QStringLiteral("*smith")); }, {2, 4});
        row("percent is no wildcard", [](S &s) { type(s, "Title", QStringLiteral("50%"), TextOperator::kContains); },
            {5});
        row("emptied operator ignores the title",
            [](S &s) {
                type(s, "Title", QStringLiteral("Blue"), QString());
                type(s, "Artist", QStringLiteral("smith"), TextOperator::kEndsWith);
            },
            {2, 4});
        row("category with a quote", [](S &s) { on(s, "Category").text = QStringLiteral("R'n'B"); }, {2});
        // A category of blanks still makes a condition; every sample album has a category, so
        // nothing is kept.
        row("category of blanks matches none", [](S &s) { on(s, "Category").text = QStringLiteral("   "); }, {});
        // Medium matches the whole value in any case, so "lp" keeps rows 1 and 4.
        row("medium whole, any case", [](S &s) { on(s, "Medium").text = QStringLiteral("lp"); }, {1, 4});
        row("location begins with", [](S &s) { on(s, "Location").text = QStringLiteral(" shelf"); }, {1, 2});
        row("on loan", [](S &s) { on(s, "Loan").ticked = true; }, {2, 5});
        // Row 5 charted at exactly 10 and row 4 with no chart are both left out.
        row("lower than 10 is a greater number",
            [](S &s) { type(s, "Chart", QStringLiteral("10"), QStringLiteral("Is lower than")); }, {1, 3});
        row("higher than 10 is a smaller number",
            [](S &s) { type(s, "Chart", QStringLiteral("10"), QStringLiteral("Is higher than")); }, {2});
        // Text that is not a number keeps no rows, rather than the criterion being dropped.
        row("pasted letters match nothing",
            [](S &s) { type(s, "Chart", QStringLiteral("abc"), QStringLiteral("Is equal to")); }, {});
        // A month and year stands for the whole month.
        const auto date = [](const QString &op, const char *from, const char *to = "") {
            return Tweak([=](S &s) {
                type(s, "ChartDate", QString::fromLatin1(from), op);
                on(s, "ChartDate").to = QString::fromLatin1(to);
            });
        };
        row("between: to the last day of the to month", date(DateOperator::kBetween, "01/98", "06/98"), {2, 3});
        row("between one month", date(DateOperator::kBetween, "06/98", "06/98"), {3});
        row("between without a to date", date(DateOperator::kBetween, "01/98"), {1, 2, 3, 4, 5});
        // "After" 03/98 starts from 1998-04-01, which keeps 1998-06-04 and 1999-05-01; "After"
        // 12/97 rolls over to 1998-01-01.
        row("after: from the first day of the next month", date(DateOperator::kAfter, "03/98"), {3, 5});
        row("after December: from the next January", date(DateOperator::kAfter, "12/97"), {2, 3, 5});
        row("equal: any day of the month", date(DateOperator::kEqual, "06/98"), {3});
        row("equal to a first day", date(DateOperator::kEqual, "05/99"), {5});
        // "Before" 03/98 means before 1998-03-01, so row 2 (1998-03-05) is out, and it comes in
        // for 04/98.
        row("before: before the first day", date(DateOperator::kBefore, "03/98"), {1});
        row("before a month that holds one", date(DateOperator::kBefore, "04/98"), {1, 2});
        row("no month matches nothing", date(DateOperator::kEqual, "13/98"), {});
        row("an emptied operator takes no part", date(QString(), "06/98"), {1, 2, 3, 4, 5});
    }

    // Each row starts from fresh album criteria, so tweaks never carry over from one row to the
    // next.
    void albumSelectionPicksTheRows()
    {
        QFETCH(Tweak, choose);
        QFETCH(QList<qint64>, expected);
        Criteria s = albumCriteria();
        choose(s);
        QCOMPARE(ids(QStringLiteral("Albums"), selectionCriteria(QStringLiteral("Albums"), s)), expected);
    }

    // Traced: track 1 charted on 1958-02-05 at position 5, so 03/58 keeps nothing, 02/58 keeps it,
    // and with no month "Is less than" 6 still keeps it.
    void trackAndArtistSelections()
    {
        const auto tracks = [](const Criteria &c) { return selectionCriteria(QStringLiteral("Tracks"), c); };
        const auto artists = [](const Criteria &c) { return selectionCriteria(QStringLiteral("Artists"), c); };
        Criteria t = trackCriteria();
        type(t, "Title", QStringLiteral("blue"));
        type(t, "Artist", QStringLiteral("coltrane"), TextOperator::kContains);
        type(t, "Chart", QStringLiteral("6"), QStringLiteral("Is less than"));
        type(t, "ChartDate", QStringLiteral("03/58"), DateOperator::kEqual);
        QCOMPARE(ids(QStringLiteral("Tracks"), tracks(t)), QList<qint64>{});
        on(t, "ChartDate").text = QStringLiteral("02/58"); // charted on the 5th
        QCOMPARE(ids(QStringLiteral("Tracks"), tracks(t)), QList<qint64>{1});
        on(t, "ChartDate").text.clear();
        QCOMPARE(ids(QStringLiteral("Tracks"), tracks(t)), QList<qint64>{1});
        // The resulting condition has no Chart clause, because the track list does not know this
        // word.
        on(t, "Chart").op = QStringLiteral("Is lower than"); // the album dialog's word means nothing here
        // The title's leading letters also bound it to a range of its index.
        QCOMPARE(whereText(tracks(t)), QStringLiteral(" WHERE Title >= ? COLLATE NOCASE AND Title < ? COLLATE "
                                                      "NOCASE AND jetlike(Title, ?) AND jetlike(Artist, ?)"));

        Criteria a = artistCriteria();
        // "Sun" as begins-with and "sing" as contains keep Sun Ra and Sunny Day; adding "rock"
        // then leaves only Sunny Day, the NOCASE collation matching "Rock".
        type(a, "Artist", QStringLiteral("Sun"));
        type(a, "PrimaryRole", QStringLiteral("sing"), TextOperator::kContains);
        QCOMPARE(ids(QStringLiteral("Artists"), artists(a)), (QList<qint64>{1, 2}));
        on(a, "PrimaryCategory").text = QStringLiteral("rock");
        // A leading S bounds two ranges: the letter's and the long s's.
        QCOMPARE(whereText(artists(a)),
                 QStringLiteral(" WHERE ((Artist >= ? COLLATE NOCASE AND Artist < ? COLLATE NOCASE) OR (Artist >= ? "
                                "COLLATE NOCASE AND Artist < ? COLLATE NOCASE)) AND jetlike(Artist, ?) AND "
                                "jetlike(PrimaryRole, ?) AND PrimaryCategory = ? COLLATE NOCASE"));
        QCOMPARE(ids(QStringLiteral("Artists"), artists(a)), QList<qint64>{2});
        a = artistCriteria();
        // The quote in "Singer's" is matched as a character, and a Definition of only blanks is
        // not turned into a condition, so the row with 'Solo' is still kept.
        type(a, "PrimaryRole", QStringLiteral("Singer's"), TextOperator::kContains);
        type(a, "Definition", QStringLiteral("   "));
        QCOMPARE(ids(QStringLiteral("Artists"), artists(a)), QList<qint64>{2});
    }

    // "Begins with" seeks a range of the field's index: every spelling the pattern matches
    // must lie inside it, whatever the case and whatever folds onto the letters typed.
    void beginsWithFindsEverySpelling_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<qint64>>("expected");
        // Row 20, "A Night", only contains the word, and rows 4 and 5 differ after "ni".
        QTest::newRow("any case") << "night" << QList<qint64>{1, 2, 3};
        // The ? matches any single character, so "Nicht" joins the list.
        QTest::newRow("a typed wildcard after the first letters") << "ni?ht" << QList<qint64>{1, 2, 3, 4};
        // Kelly (19) is left out, and so is the unaccented "Elan" (16) for "éla"; "z" keeps
        // neither "{z}" nor "Aztec".
        QTest::newRow("the Kelvin sign is a K") << "King" << QList<qint64>{6, 7};
        QTest::newRow("the long s is an s") << "SUN" << QList<qint64>{8, 9};
        QTest::newRow("a first letter beyond ASCII") << "éla" << QList<qint64>{10, 11};
        QTest::newRow("a sign before the letters") << "@home" << QList<qint64>{12};
        QTest::newRow("the last letter") << "z" << QList<qint64>{13, 14};
        QTest::newRow("a quote") << "don'" << QList<qint64>{15};
    }

    void beginsWithFindsEverySpelling()
    {
        QFETCH(QString, typed);
        QFETCH(QList<qint64>, expected);
        // A separate folder and catalogue are made for each row, so the shared kAlbums database is
        // left as it was.
        TestFolder folder;
        // Track 6 begins with the Kelvin sign (U+212A), track 8 with the long s (U+017F).
        const Database db = Database::open(folder.makeCatalog(QStringLiteral("Spellings.mdb"), QStringLiteral(R"(
            INSERT INTO Tracks (ID, Title) VALUES (1, 'Night Fever'), (2, 'NIGHTS'), (3, 'nightcall'), (4, 'Nicht'),
                (5, 'Nigh'), (6, 'King of Hearts'), (7, 'king crimson'), (8, 'ſun Ra'), (9, 'Sunny'),
                (10, 'Élan'), (11, 'ÉLAN VITAL'), (12, '@Home'), (13, 'Zoo'), (14, 'zebra'), (15, 'Don''t Stop'),
                (16, 'Elan'), (17, '{z}'), (18, 'Aztec'), (19, 'Kelly'), (20, 'A Night');
        )")))
                                .value();
        Criteria t = trackCriteria();
        type(t, "Title", typed);
        const SqlCriteria c = selectionCriteria(QStringLiteral("Tracks"), t);
        QList<qint64> found;
        // value() unwraps the query result; the IDs come back in ID order, matching the expected
        // lists.
        for (const QVariantList &row :
             db.query(QStringLiteral("SELECT ID FROM Tracks%1 ORDER BY ID").arg(whereText(c)), c.params).value().rows)
            found << row.value(0).toLongLong();
        QCOMPARE(found, expected);
    }
};

SONDRILLA_TEST(SelectionCriteriaTest)
#include "SelectionCriteriaTest.moc"
