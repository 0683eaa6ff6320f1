/*
 * Checks printed report pages by drawing them twice. TextRecorder is a paint device whose engine
 * keeps only each text and the point where it starts, which shows what was written and where. A
 * QImage rendering at one pixel per ten twips shows where ink falls. checkPages joins both with
 * ReportDocument's lines and ReportPainter's column places: it finds which line and column each
 * text belongs to, checks the headings are whole and each value is whole or cut with "…", and
 * looks for ink on every edge between columns. The tests run this on the shipped templates and on
 * catalogues made to force cutting and shrinking.
 */
#include "common/TestFiles.h"
#include "common/TestMain.h"

#include "platform/report/ReportDocument.h"
#include "platform/report/ReportPainter.h"

#include <QFile>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTest>

#include <memory>

namespace {

// A page as drawn: each text where it begins. Recorded from the painter itself, so it is
// exactly what a printer or the report window would be given.
struct DrawnText
{
    // The point is mapped through the painter's transform, so it is in page coordinates rather
    // than in the item's own.
    QPointF at;
    QString text;
};

// A paint device with no pixels. QPainter asks it for its engine and size, and the engine adds
// every text drawn to texts.
class TextRecorder : public QPaintDevice
{
public:
    // The engine keeps a pointer back to this device, so a recorder must outlive any painting on
    // it.
    TextRecorder() : m_engine(std::make_unique<Engine>(this)) {}
    QPaintEngine *paintEngine() const override { return m_engine.get(); }
    QList<DrawnText> texts;

protected:
    // Fixed sizes, so pages draw the same on every machine. Every metric not listed, including the
    // resolutions, reads as 96.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return 11906;
        case PdmHeight: return 16838;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return 1 * QPaintDevice::devicePixelRatioFScale();
        default: return 96;
        }
    }

private:
    // Drops pixmaps, polygons and state changes, and keeps only text. begin and end report success
    // so QPainter treats the device as active.
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(TextRecorder *device) : m_device(device) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF &p, const QTextItem &item) override
        {
            // QTextItem gives the start point in the painter's own coordinates; mapping it by the
            // current transform gives the page position checkPages compares with the metrics.
            m_device->texts << DrawnText{painter()->transform().map(p), item.text()};
        }
        Type type() const override { return User; }

    private:
        TextRecorder *m_device;
    };
    std::unique_ptr<Engine> m_engine;
};

// Paints one page onto a fresh recorder and returns its texts in the order they were drawn.
QList<DrawnText> drawn(const ReportDocument &doc, int page)
{
    TextRecorder recorder;
    QPainter p(&recorder);
    ReportPainter::paintPage(p, doc, page);
    // Painting is ended while the recorder still exists, before its list is handed back.
    p.end();
    return recorder.texts;
}

// The page on a white image, a pixel to every ten twips.
QImage rendered(const ReportDocument &doc, int page)
{
    const ReportPageMetrics m = doc.metrics();
    // With the 0.1 scale below, twips map to pixels: paper 12000 twips wide gives an image 1200
    // pixels wide.
    QImage image(m.paperWidth / 10, m.paperHeight / 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(0.1, 0.1);
    ReportPainter::paintPage(p, doc, page);
    return image;
}

// Ink in the image's column x between the rows from top to bottom (in twips).
bool inkAt(const QImage &image, double xTwips, double top, double bottom)
{
    // Looks at a single pixel column and at rows from top/10 up to, but not including, bottom/10,
    // stopping at the image's foot. An edge at 4505 twips is pixel column 451; gray below 200
    // counts as ink.
    const int x = qRound(xTwips / 10);
    for (int y = int(top / 10); y < int(bottom / 10) && y < image.height(); ++y)
        if (qGray(image.pixel(x, y)) < 200)
            return true;
    return false;
}

// Parses and builds in one step. On either failure it warns with the reason and returns null, so
// the caller's QVERIFY(doc) fails with the cause in the log.
std::unique_ptr<ReportDocument> run(const Database &db, const QByteArray &json)
{
    QString why;
    const std::optional<ReportTemplate> t = ReportTemplate::parse(json, &why);
    if (!t) {
        qWarning("template refused: %s", qPrintable(why));
        return nullptr;
    }
    auto built = ReportDocument::build(db, *t, {});
    if (!built) {
        qWarning("report failed: %s", qPrintable(built.error().description));
        return nullptr;
    }
    // Moves the document out of the build result.
    return std::move(*built);
}

// Checks every page: the headings drawn whole, each detail cell inside its own column and
// either whole or cut with "…", and no ink where one column meets the next on a heading
// or detail line. The summary line's text, or an empty text when the last page has none.
QString checkPages(const ReportDocument &doc)
{
    const ReportTemplate &t = doc.layout();
    const ReportPageMetrics m = doc.metrics();
    const QList<ColumnPlace> places = ReportPainter::columnPlaces(doc);
    QStringList headings;
    for (const ReportColumn &c : t.columns)
        headings << c.heading;
    // A text belongs to column c when it starts at or after the column's left edge plus its
    // padding, less a twip of slack, and before its right edge. Text in the padding or past every
    // column gives -1.
    auto columnAt = [&](double x) {
        for (int c = 0; c < places.size(); ++c)
            if (x >= places[c].left + ColumnPlace::kPadding - 1 && x < places[c].left + places[c].width)
                return c;
        return -1;
    };
    QString summary;
    for (int i = 0; i < doc.pageCount(); ++i) {
        const QList<ReportLine> lines = doc.page(i);
        QStringList headingRow;
        for (const DrawnText &d : drawn(doc, i)) {
            // Texts strictly inside the headings band are collected as this page's heading row and
            // are not checked against any line.
            if (d.at.y() > m.headingsTop() && d.at.y() < m.headingsTop() + m.kLineHeight) {
                headingRow << d.text;
                continue;
            }
            const int line = int((d.at.y() - m.bodyTop()) / m.kLineHeight);
            // Texts above the body, such as title and subtitle, or below the last line, such as
            // the footer, belong to no ReportLine.
            if (d.at.y() < m.bodyTop() || line >= lines.size())
                continue; // title, subtitle, footer
            // The summary is taken from whichever page draws it; if several did, the last one
            // would be returned.
            if (lines[line].kind == ReportLine::Summary)
                summary = d.text;
            if (lines[line].kind != ReportLine::Detail)
                continue;
            const int c = columnAt(d.at.x());
            if (c < 0)
                return QStringLiteral("page %1: \"%2\" outside every column").arg(i + 1).arg(d.text);
            const QString full = lines[line].cells.value(c);
            // A drawn value passes when it equals its cell, or ends in "…" after a start of the
            // cell. Anything else means text from the wrong cell or the wrong column.
            if (d.text != full && !(d.text.endsWith(u'…') && full.startsWith(d.text.chopped(1))))
                return QStringLiteral("page %1: \"%2\" drawn for \"%3\"").arg(i + 1).arg(d.text, full);
        }
        // Headings must come out whole and in template order on every page.
        if (headingRow != headings)
            return QStringLiteral("page %1: headings %2").arg(i + 1).arg(headingRow.join(u'|'));
        const QImage image = rendered(doc, i);
        // Only edges between neighbouring columns are checked; the last column's right edge has no
        // neighbour to run into.
        for (int c = 0; c + 1 < places.size(); ++c) {
            const double edge = places[c].left + places[c].width;
            if (inkAt(image, edge, m.headingsTop(), m.headingsTop() + m.kLineHeight))
                return QStringLiteral("page %1: the heading of column %2 runs into the next").arg(i + 1).arg(c + 1);
            for (int l = 0; l < lines.size(); ++l) {
                const double top = m.bodyTop() + l * m.kLineHeight;
                if (lines[l].kind == ReportLine::Detail && inkAt(image, edge, top, top + m.kLineHeight))
                    return QStringLiteral("page %1, line %2: column %3 runs into the next")
                        .arg(i + 1)
                        .arg(l + 1)
                        .arg(c + 1);
            }
        }
    }
    return summary;
}

} // namespace

// The printed pages of reports: headings never cut, values cut at their own column,
// summaries, on the shipped templates and the sample catalogue.
class ReportPageTest : public QObject
{
    Q_OBJECT

private slots:
    // Expected values for the shipped Sample catalogue: each template's headings, its summary text
    // and its detail-line count.
    void shippedReportsPrintWholeHeadingsAndSummaries_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<int>("rows");
        QTest::newRow("albums") << "albums.rpt"
                                << QStringList{"Title", "Category", "Medium", "Year", "Purchased", "Value", "Ref."}
                                << "Albums listed: 46    Artists: 30" << 46;
        QTest::newRow("albums and tracks") << "aandt.rpt" << QStringList{"Side", "No.", "Track", "Artist", "Length"}
                                           << "Albums: 46    Tracks: 435" << 435;
        QTest::newRow("artists") << "artists.rpt"
                                 << QStringList{"Artist", "Also Known As", "Role", "Category", "Definition"}
                                 << "Artists listed: 31" << 31;
        QTest::newRow("tracks") << "tracks.rpt" << QStringList{"Track", "Artist", "Album", "Medium", "Length"}
                                << "Tracks listed: 435" << 435;
    }
    void shippedReportsPrintWholeHeadingsAndSummaries()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, headings);
        QFETCH(QString, summary);
        QFETCH(int, rows);
        TestFolder folder;
        const Database db = Database::open(folder.copyShipped(QStringLiteral("Sample.mdb"))).value();
        QFile f(TestFolder::stageDir() + u'/' + file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const auto doc = run(db, f.readAll());
        QVERIFY(doc);
        QCOMPARE(doc->detailLines(), rows);
        QStringList templateHeadings;
        for (const ReportColumn &c : doc->layout().columns)
            templateHeadings << c.heading;
        QCOMPARE(templateHeadings, headings);
        // checkPages returns the summary only after every page passed, so this compare covers both
        // the page checks and the summary.
        QCOMPARE(checkPages(*doc), summary);
    }

    void aLongValueIsCutAtItsOwnColumn()
    {
        // A heading wider than its column widens it; a value wider than its column is cut
        // there with "…", and the column beside it keeps its own text.
        TestFolder folder;
        const Database db = Database::open(
                                folder.makeCatalog(
                                    QStringLiteral("R.mdb"),
                                    QStringLiteral("INSERT INTO Albums (ID, Title, Category) VALUES "
                                                   "(1, 'A Title Far Too Long For Its Narrow Column', 'World or "
                                                   "Traditional'), (2, 'Short', 'Pop');")))
                                .value();
        // Title keeps its 1500 twips. Category's 600 is narrower than its heading, so the column
        // widens to fit the heading.
        const auto doc = run(db, R"({"sql": "SELECT Title, Category FROM Albums ORDER BY ID",
            "columns": [{"field": "Title", "heading": "Title", "width": 1500},
                        {"field": "Category", "heading": "A Heading Longer Than Its Column", "width": 600}],
            "summary": "{count}"})");
        QVERIFY(doc);
        const QList<ColumnPlace> places = ReportPainter::columnPlaces(doc->layout(), doc->metrics());
        QCOMPARE(places.value(0).width, 1500.0);
        QVERIFY(places.value(1).width > 600);
        QCOMPARE(checkPages(*doc), QStringLiteral("2"));
        QStringList cells;
        for (const DrawnText &d : drawn(*doc, 0))
            if (d.at.y() > doc->metrics().bodyTop()
                && d.at.y() < doc->metrics().bodyTop() + 2 * ReportPageMetrics::kLineHeight)
                cells << d.text;
        // Four texts: the cut title, the category whole beside it, then "Short" and "Pop".
        QCOMPARE(cells.size(), 4);
        QVERIFY2(cells[0].startsWith(QLatin1String("A Title")) && cells[0].endsWith(u'…'), qPrintable(cells[0]));
        QCOMPARE(cells.mid(1), (QStringList{"World or Traditional", "Short", "Pop"}));
    }

    // A money column is as wide as its widest amount, whatever its template says: the
    // columns beside it give up the room, and are cut rather than the amount.
    void aMoneyColumnIsAsWideAsItsWidestAmount_data()
    {
        QTest::addColumn<int>("titleWidth");
        QTest::newRow("room to spare") << 3000;
        // 11000 twips of title leaves the money column no spare room, so the title column must
        // give way instead.
        QTest::newRow("the page already full") << 11000;
    }
    void aMoneyColumnIsAsWideAsItsWidestAmount()
    {
        QFETCH(int, titleWidth);
        TestFolder folder;
        const Database db = Database::open(folder.makeCatalog(
                                               QStringLiteral("R.mdb"),
                                               QStringLiteral("INSERT INTO Albums (ID, Title, ReplacementCost) VALUES "
                                                              "(1, 'A Title Long Enough To Be Cut If Need Be', "
                                                              "123456789.5), (2, 'Short', 1);")))
                                .value();
        const auto doc = run(db, QStringLiteral(R"({"sql": "SELECT Title, ReplacementCost FROM Albums ORDER BY ID",
            "columns": [{"field": "Title", "width": %1},
                        {"field": "ReplacementCost", "heading": "Value", "width": 600, "align": "right",
                         "format": "money"}],
            "summary": "{count}"})")
                                     .arg(titleWidth)
                                     .toUtf8());
        QVERIFY(doc);
        QCOMPARE(checkPages(*doc), QStringLiteral("2"));
        QStringList amounts;
        const double valueLeft = ReportPainter::columnPlaces(*doc).value(1).left;
        // Texts starting at or right of the money column's left edge and above the footer are the
        // amounts only.
        for (const DrawnText &d : drawn(*doc, 0))
            if (d.at.y() > doc->metrics().bodyTop() && d.at.y() < doc->metrics().footerTop() && d.at.x() >= valueLeft)
                amounts << d.text;
        // The 123456789.50 amount is drawn whole whatever width the template gave: the money
        // column takes its widest amount.
        QCOMPARE(amounts, (QStringList{"123456789.50", "1.00"}));
    }

    void columnsPastThePageGiveUpTheirSpareRoom()
    {
        // Two columns too wide for the page share it, neither narrower than its heading;
        // headings that cannot share it at all refuse the template, naming the column.
        TestFolder folder;
        const Database db = Database::open(folder.makeCatalog(QStringLiteral("R.mdb"))).value();
        // 9000 and 3000 twips together are too wide for the page, so both columns shrink.
        const auto doc = run(db, R"({"sql": "SELECT Title, Artist FROM Albums",
            "columns": [{"field": "Title", "width": 9000}, {"field": "Artist", "width": 3000}]})");
        QVERIFY(doc);
        const ReportPageMetrics m = doc->metrics();
        const QList<ColumnPlace> places = ReportPainter::columnPlaces(doc->layout(), m);
        QCOMPARE(places.size(), 2);
        // The last column ends within a twip of the body's right edge, margin plus body width, and
        // the two keep their 3:1 share within 0.2.
        QVERIFY(qAbs(places[1].left + places[1].width - (ReportPageMetrics::kMargin + m.bodyWidth())) < 1);
        QVERIFY(qAbs(places[0].width / places[1].width - 3.0) < 0.2);

        const QByteArray wide = "{\"sql\": \"SELECT Title FROM Albums\",\n\"columns\": [\n"
                                "{\"field\": \"Title\", \"heading\": \""
                                + QByteArray(60, 'W')
                                + "\"},\n"
                                  "{\"field\": \"Title\", \"heading\": \""
                                + QByteArray(60, 'W') + "\"}]}";
        QString why;
        const auto t = ReportTemplate::parse(wide, &why);
        QVERIFY(t);
        // The template itself parses, because widths are only checked when column places are
        // worked out. ReportPageMetrics::of gives page metrics from the template alone, without a
        // database, and the empty result carries the reason in why.
        QVERIFY(ReportPainter::columnPlaces(*t, ReportPageMetrics::of(*t), &why).isEmpty());
        QVERIFY2(why.startsWith(QLatin1String("line 3: the heading of column 1")), qPrintable(why));
    }
};

SONDRILLA_TEST(ReportPageTest)
#include "ReportPageTest.moc"
