/*
 * Tests the report engine from template text to printed file. ReportTemplate::parse turns JSON
 * into a template, or refuses it with a message that names the line. ReportDocument::build runs
 * the template's one SELECT against a catalogue made in a TestFolder and lays the rows out as
 * pages of ReportLine. ReportPainter then prints those pages. Two settings are process-wide:
 * DateText's today and ReportPainter's PDF file. Each test sets them only around the call that
 * needs them and clears them straight after. Refusals are checked twice: when the JSON is read,
 * and when the build compares the named fields with the query's rows.
 */
#include "common/TestFiles.h"
#include "common/TestMain.h"

#include "platform/db/DateText.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/ReportPainter.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

namespace {

// Gives back the parsed template, or a default ReportTemplate after a warning. A refused template
// then fails later in build, with a readable reason, instead of aborting on an empty optional.
ReportTemplate parsed(const QByteArray &json)
{
    QString why;
    const std::optional<ReportTemplate> t = ReportTemplate::parse(json, &why);
    if (!t)
        qWarning("template refused: %s", qPrintable(why));
    // value_or keeps the helper usable inside expressions; the warning above is the only trace of
    // why the template was refused.
    return t.value_or(ReportTemplate());
}

// 120 albums: 50 by "Ann", 40 by "Bob", 30 by "Cy"; album 1 has two tracks.
QString albums()
{
    // The recursive CTE counts i from 1 to 120, one album per i. Artist is Ann for i up to 50, Bob
    // up to 90, else Cy; cost is i + 0.5, so album 1 costs 1.5. Only album 1 gets tracks, so every
    // other album is a group with no detail lines.
    return QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 120) "
        "INSERT INTO Albums (ID, Title, Artist, ReplacementCost, PurchaseDate) "
        "SELECT i, printf('Album %03d', i), CASE WHEN i <= 50 THEN 'Ann' WHEN i <= 90 THEN 'Bob' ELSE 'Cy' END, "
        "i + 0.5, '2001-03-05' FROM n;"
        "INSERT INTO Tracks (Album, Title, Position) VALUES (1, 'One', 1), (1, 'Two', 2);");
}

// A grouped report. The columns use the lowercase "title" for the Title field. The group header
// and footer, and the summary, fill {Artist}, {count} and {groups} from the rows.
const QByteArray kGrouped = R"({
    "title": "Albums", "subtitle": "By artist",
    "sql": "SELECT Artist, Title, ReplacementCost, PurchaseDate FROM Albums ORDER BY Artist, ID",
    "columns": [{"field": "title", "width": 3000},
                {"field": "ReplacementCost", "heading": "Value", "format": "money", "align": "right"},
                {"field": "PurchaseDate", "format": "date"}],
    "group": {"field": "Artist", "header": "{Artist}", "footer": "{count} album(s) by {Artist}"},
    "summary": "Albums: {count}  Artists: {groups}"
})";

// Counts page objects in a PDF by scanning its bytes for "/Type /Page". The [^s] skips the
// "/Pages" tree nodes. It returns -1 when the file cannot be opened, which never equals a page
// count.
int pdfPages(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // static so the pattern is compiled once for all calls.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    return int(QString::fromLatin1(f.readAll()).count(page));
}

} // namespace

// Our report templates: reading them, laying out their rows in pages in one pass, binding
// their parameters, and printing.
class ReportEngineTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a broken template with the exact message expected. The message names the line
    // where the fault sits, and a column or character where the parser gives one.
    void refusesATemplateThatIsNoneNamingTheLine_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("why");
        QTest::newRow("not JSON") << QByteArray("{\n  \"title\": \"x\"\n  \"sql\": \"SELECT 1\"\n}")
                                  << "line 3, column 4: unterminated object";
        QTest::newRow("not an object") << QByteArray("[1, 2]") << "line 1: the template is not a JSON object";
        QTest::newRow("a write") << QByteArray("{\n\"title\": \"x\",\n\"sql\": \"DELETE FROM Albums\",\n"
                                               "\"columns\": [{\"field\": \"ID\"}]}")
                                 << "line 3: the \"sql\" is not a SELECT";
        // Characters are counted from 1 in the SQL text. "SELECT ID FROM Albums;" fills characters
        // 1 to 22 and the space is 23, so DELETE begins at 24.
        QTest::newRow("a second statement")
            << QByteArray(
                   "{\n\"sql\": \"SELECT ID FROM Albums; DELETE FROM Albums\",\n\"columns\": [{\"field\": \"ID\"}]}")
            << "line 2: the \"sql\" holds a second statement, beginning at character 24 (\"DELETE FROM Albums\"); "
               "a report runs one SELECT";
        // The comment is skipped when looking for a statement but still counted: 22 characters, a
        // space, the 10-character comment and another space put DROP at 35. The quoted statement
        // keeps its own semicolon.
        QTest::newRow("a second statement after a comment")
            << QByteArray(
                   R"({"sql": "SELECT ID FROM Albums; /* gone */ DROP TABLE Albums;", "columns": [{"field": "ID"}]})")
            << "line 1: the \"sql\" holds a second statement, beginning at character 35 (\"DROP TABLE Albums;\"); "
               "a report runs one SELECT";
        QTest::newRow("no columns") << QByteArray("{\"sql\": \"  select 1 AS ID\",\n\n \"columns\": []}")
                                    << "line 3: the template has no columns";
        QTest::newRow("unknown format") << QByteArray(
            "{\"sql\": \"SELECT ID FROM Albums\", \"columns\": [\n  {\"field\": \"Title\"},\n"
            "  {\"field\": \"ID\", \"format\": \"roman\"}]}")
                                        << "line 3: column 2 (\"ID\") has an unknown format, alignment or width";
        QTest::newRow("column without field")
            << QByteArray("{\"sql\": \"SELECT ID FROM Albums\",\n\"columns\": [{\"heading\": \"x\"}]}")
            << "line 2: column 1 names no field";
        QTest::newRow("group without field")
            << QByteArray("{\"sql\": \"SELECT ID FROM Albums\", \"columns\": [{\"field\": \"ID\"}],\n\"group\": {}}")
            << "line 2: the group names no field";
    }
    // A refused template returns no value and leaves its reason in the out-string.
    void refusesATemplateThatIsNoneNamingTheLine()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, why);
        QString said;
        QVERIFY(!ReportTemplate::parse(json, &said));
        QCOMPARE(said, why);
    }

    // SQL endings that must still count as one statement: a trailing semicolon, empty statements
    // and a line comment after it, and semicolons hidden in a string literal, a bracketed name or
    // a block comment.
    void oneStatementMayEndAsSqlAllows_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::newRow("a closing semicolon") << "SELECT ID FROM Albums;";
        QTest::newRow("semicolons and a comment after it") << "SELECT ID FROM Albums; ; -- all of them\n";
        QTest::newRow("a semicolon inside a text") << "SELECT ID FROM Albums WHERE Title <> 'a; DELETE FROM Albums'";
        QTest::newRow("a semicolon inside a name") << "SELECT ID AS [a;b] FROM Albums /* ; */";
    }
    void oneStatementMayEndAsSqlAllows()
    {
        QFETCH(QString, sql);
        // The JSON is built with QJsonObject, so quotes and newlines in the SQL are escaped
        // without hand-written JSON.
        QJsonObject o{{"sql", sql}, {"columns", QJsonArray{QJsonObject{{"field", "ID"}}}}};
        QString why;
        QVERIFY2(ReportTemplate::parse(QJsonDocument(o).toJson(), &why), qPrintable(why));
    }

    void laysOutGroupsAcrossPages()
    {
        TestFolder folder;
        const Database db = Database::open(folder.makeCatalog(QStringLiteral("R.mdb"), albums())).value();
        // Today is fixed only for the build, where the printed-on date is stamped, and reset right
        // after, so the date must already be stored in the document.
        DateText::setToday(QDate(2026, 12, 12));
        const auto built = ReportDocument::build(db, parsed(kGrouped), {});
        DateText::setToday(QDate());
        QVERIFY2(built, qPrintable(built.error().description));
        const auto &doc = *built;
        QCOMPARE(doc->detailLines(), 120);
        QCOMPARE(doc->printedOn(), QStringLiteral("12/12/2026"));
        const int perPage = doc->metrics().linesPerPage();
        // More than 20 lines a page means the 120 details, with headers and footers, need several
        // pages, so groups must break across pages.
        QVERIFY(perPage > 20);
        int lines = 0;
        QStringList headers, footers, summaries;
        for (int i = 0; i < doc->pageCount(); ++i) {
            const QList<ReportLine> page = doc->page(i);
            QVERIFY(page.size() <= perPage);
            // No page may open on a blank line, and pages after the first must open on a group
            // header. Together with the check below, a page can neither end on a header nor open
            // inside a group unnamed.
            QVERIFY(page.first().kind != ReportLine::Blank);
            // A page that begins inside a group names it again.
            if (i > 0 && page.first().kind != ReportLine::GroupHeader)
                QFAIL("a page begins without its group's heading");
            QVERIFY(page.last().kind != ReportLine::GroupHeader); // never alone at the foot
            for (const ReportLine &line : page) {
                lines += line.kind == ReportLine::Detail;
                if (line.kind == ReportLine::GroupHeader)
                    headers << line.cells.value(0);
                if (line.kind == ReportLine::GroupFooter)
                    footers << line.cells.value(0);
                if (line.kind == ReportLine::Summary)
                    summaries << line.cells.value(0);
            }
        }
        QCOMPARE(lines, 120);
        // Groups follow the SQL's ORDER BY Artist. A repeated header ends in " (continued)" when a
        // group runs over a page break.
        QCOMPARE(headers.first(), QStringLiteral("Ann"));
        QVERIFY(std::any_of(headers.cbegin(), headers.cend(),
                            [](const QString &h) { return h.endsWith(QLatin1String(" (continued)")); }));
        QCOMPARE(footers, (QStringList{"50 album(s) by Ann", "40 album(s) by Bob", "30 album(s) by Cy"}));
        QCOMPARE(summaries, QStringList{"Albums: 120  Artists: 3"});
        QCOMPARE(doc->page(0).value(1).cells, (QStringList{"Album 001", "1.50", "05/03/2001"}));
        // Asking for the page just past the end gives an empty list.
        QVERIFY(doc->page(doc->pageCount()).isEmpty());
    }

    void bindsItsParametersAndNeverSplicesThem()
    {
        TestFolder folder;
        const Database db =
            Database::open(folder.makeCatalog(
                               QStringLiteral("R.mdb"),
                               QStringLiteral("INSERT INTO Albums (Title) VALUES ('O''Brien''s; DROP TABLE Albums'), "
                                              "('Other');")))
                .value();
        const ReportTemplate t = parsed(R"({"sql": "SELECT Title FROM Albums WHERE Title = ?",
                                            "parameters": ["title"], "columns": [{"field": "Title"}]})");
        // The parameter holds a quote and a semicolon. Matching exactly one row and keeping the
        // Albums table shows it went to the placeholder as a value.
        const auto doc = ReportDocument::build(
            db, t, {{QStringLiteral("title"), QStringLiteral("O'Brien's; DROP TABLE Albums")}});
        QVERIFY(doc);
        QCOMPARE((*doc)->detailLines(), 1);
        QVERIFY(db.tableExists(QStringLiteral("Albums")).value());
        // A template whose named parameter is not supplied fails to build, as a template fault.
        const auto unbound = ReportDocument::build(db, t, {});
        QVERIFY(!unbound);
        QCOMPARE(unbound.error().number, int(ReportError::BadTemplate));
    }

    // Faults found only when the query runs. Fields the rows lack are template faults naming the
    // column's line. Errors from the database are QueryFailed, with the database's message after
    // the line of "sql".
    void reportsWhatCannotRun_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");
        QTest::newRow("a field the rows lack")
            << QByteArray("{\"sql\": \"SELECT Title FROM Albums\", \"columns\": [\n{\"field\": \"Title\"},\n"
                          "{\"field\": \"Price\"}]}")
            << int(ReportError::BadTemplate)
            << "line 3: column 2 names the field \"Price\", which the report's rows lack";
        QTest::newRow("a group field the rows lack")
            << QByteArray("{\"sql\": \"SELECT Title FROM Albums\", \"columns\": [{\"field\": \"Title\"}],\n\n"
                          "\"group\": {\"field\": \"Artist\"}}")
            << int(ReportError::BadTemplate)
            << "line 3: the group names the field \"Artist\", which the report's rows lack";
        QTest::newRow("a table the catalogue lacks")
            << QByteArray("{\n\"sql\": \"SELECT Title FROM Nowhere\", \"columns\": [{\"field\": \"Title\"}]}")
            << int(ReportError::QueryFailed)
            << "line 2: The input table or query could not be found. no such table: Nowhere";
        // "SELECT Title, " takes 14 characters, so the unknown Titel begins at character 15.
        QTest::newRow("a column the table lacks")
            << QByteArray("{\n\"sql\": \"SELECT Title, Titel FROM Albums\", \"columns\": [{\"field\": \"Title\"}]}")
            << int(ReportError::QueryFailed)
            << "line 2: character 15 of the \"sql\": Too few parameters: a field name is not known. no such column: "
               "Titel";
    }
    void reportsWhatCannotRun()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, number);
        QFETCH(QString, description);
        TestFolder folder;
        const Database db = Database::open(folder.makeCatalog(QStringLiteral("R.mdb"))).value();
        const auto built = ReportDocument::build(db, parsed(json), {});
        QVERIFY(!built);
        QCOMPARE(built.error().number, number);
        QCOMPARE(built.error().description, description);
    }

    // aandt.rpt is read from the staged files. Of the 120 albums only album 1 has tracks, so the
    // report has exactly two detail lines.
    void anAlbumWithoutTracksPrintsOnlyItsHeading()
    {
        TestFolder folder;
        const Database db = Database::open(folder.makeCatalog(QStringLiteral("R.mdb"), albums())).value();
        QFile file(TestFolder::stageDir() + QStringLiteral("/aandt.rpt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto built = ReportDocument::build(db, parsed(file.readAll()), {});
        QVERIFY(built);
        const auto &doc = *built;
        QCOMPARE(doc->detailLines(), 2);
        const QList<ReportLine> first = doc->page(0);
        // The header joins title and artist only; this catalogue gives the album no medium and no
        // year.
        QCOMPARE(first.value(0).cells.value(0), QStringLiteral("Album 001  -  Ann")); // no medium, no year
        QCOMPARE(first.value(1).cells, (QStringList{"", "1", "One", "", ""}));
        QCOMPARE(first.value(4).kind, ReportLine::Blank);
        // Album 002 has no tracks, so its footer follows its header directly.
        QCOMPARE(first.value(5).kind, ReportLine::GroupHeader); // Album 002: no line under it
        QCOMPARE(first.value(6).kind, ReportLine::GroupFooter);
    }

    void printsEveryPageToPdf()
    {
        TestFolder folder;
        const Database db = Database::open(folder.makeCatalog(QStringLiteral("R.mdb"), albums())).value();
        const auto built = ReportDocument::build(db, parsed(kGrouped), {});
        QVERIFY(built && (*built)->pageCount() >= 3);
        const auto &doc = *built;
        const QString pdf = folder.file(QStringLiteral("report.pdf"));
        // Printing goes to this PDF file while it is set. Clearing it right after print, before
        // any check can stop the test, keeps later prints off the file.
        ReportPainter::setPdfFile(pdf);
        const bool printed = ReportPainter::print(*doc);
        ReportPainter::setPdfFile(QString());
        QVERIFY(printed);
        // Each laid-out page must become exactly one PDF page.
        QCOMPARE(pdfPages(pdf), doc->pageCount());
    }
};

SONDRILLA_TEST(ReportEngineTest)
#include "ReportEngineTest.moc"
