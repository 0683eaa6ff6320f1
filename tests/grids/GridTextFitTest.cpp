#include "GridFixture.h"
#include "common/Keys.h"
#include "common/TestMain.h"

#include "grids/GridKit.h"
#include "grids/GridRules.h"
#include "grids/frmAGrid.h"
#include "platform/forms/Twips.h"
#include "platform/grid/FlexGrid.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QSet>
#include <QStyle>
#include <QTest>

#include <cmath>

namespace {

const QString kLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");

QFont layoutSizedFont(double points = 8.25, qreal extraSpacing = 0)
{
    QFont f = QApplication::font();
    f.setPointSizeF(points);
    if (extraSpacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, extraSpacing);
    return f;
}

// What a cell needs to show its text whole: the text, a margin either side, the grid line.
int cellNeed(const FlexGrid &grid, const QString &text)
{
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    return int(std::ceil(QFontMetricsF(grid.font()).horizontalAdvance(text))) + 2 * margin + 1;
}

// A grid of 200 rows shown 10 rows high: column 0 a heading over short names, column 1
// the column under test, narrow for its texts.
struct NarrowGrid
{
    FlexGrid grid;

    NarrowGrid()
    {
        grid.setFont(layoutSizedFont());
        grid.setCols(2);
        grid.setRows(200);
        grid.setColWidthTwips(0, 1500);
        grid.setColWidthTwips(1, 400);
        grid.resize(300, 10 * grid.rowHeight(1) + grid.rowHeight(0) + 4);
        grid.show();
    }
    void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
};

} // namespace

// The layouts' text widths were measured in a narrower font than the ones found here: a
// grid's column widths grow with the font, and what must be read whole (headings, numbers,
// dates, columns of codes, categories and media) widens its column; titles and names keep
// the width they were given.
class GridTextFitTest : public QObject
{
    Q_OBJECT

private slots:
    // What filled a width in the layout's font (its letters average 6 pixels on an 11-pixel
    // em) fits the width converted for the font in use, at any size; a font narrower than
    // the layout's keeps the layout's widths.
    void textWidthsGrowWithTheFont_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<qreal>("spacing");
        QTest::newRow("the windows' font") << 8.25 << qreal(0);
        QTest::newRow("a larger size") << 12.0 << qreal(0);
        QTest::newRow("set wider") << 8.25 << qreal(1.5);
        QTest::newRow("set narrower than the layout's") << 8.25 << qreal(-3);
    }

    void textWidthsGrowWithTheFont()
    {
        QFETCH(double, points);
        QFETCH(qreal, spacing);
        const QFont font = layoutSizedFont(points, spacing);
        const double layoutEm = points * 96 / 72;
        const int alphabetTwips = int(Twips::fromPx(52 * 6) * layoutEm / 11);
        QVERIFY(Twips::textToPx(alphabetTwips, font) >= QFontMetrics(font).horizontalAdvance(kLetters));
        QVERIFY(Twips::textToPx(1500, font) >= Twips::toPx(1500));
        if (spacing < 0)
            QCOMPARE(Twips::textToPx(1500, font), Twips::toPx(1500));
        // A width measured in the font in use comes back as it was measured.
        for (int px : {1, 35, 100, 413})
            QCOMPARE(Twips::textToPx(Twips::textFromPx(px, font), font), px);
    }

    void columnWidthsGrowWithTheGridsFont()
    {
        FlexGrid plain;
        plain.setFont(layoutSizedFont());
        FlexGrid wide;
        wide.setFont(layoutSizedFont(8.25, 2));
        for (FlexGrid *g : {&plain, &wide})
            g->setColWidthTwips(1, 2300);
        QCOMPARE(plain.columnWidth(1), Twips::textToPx(2300, plain.font()));
        QVERIFY(wide.columnWidth(1) > plain.columnWidth(1));
    }

    // Row 0 holds the heading; the text stands in row 1, in view, or row 150, out of it.
    void wholeTextsWidenTheirColumn_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wholeColumn");
        QTest::addColumn<bool>("widens");
        QTest::newRow("heading") << 0 << "Primary Category" << false << true;
        QTest::newRow("date") << 1 << "24/09/1970" << false << true;
        QTest::newRow("number") << 1 << "17771" << false << true;
        QTest::newRow("price") << 1 << "1,234.99" << false << true;
        QTest::newRow("title") << 1 << "Bridge over Troubled Water" << false << false;
        QTest::newRow("category, column of whole values") << 1 << "Contemporary Folk" << true << true;
        QTest::newRow("category, column of titles") << 1 << "Contemporary Folk" << false << false;
        QTest::newRow("date out of view") << 150 << "24/09/1970" << false << false;
    }

    void wholeTextsWidenTheirColumn()
    {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(bool, wholeColumn);
        QFETCH(bool, widens);
        NarrowGrid g;
        g.grid.setColShowsWhole(1, wholeColumn);
        g.grid.setTextMatrix(row, 1, text);
        g.settle();
        const int narrow = Twips::textToPx(400, g.grid.font());
        QCOMPARE(g.grid.columnWidth(1), widens ? cellNeed(g.grid, text) : narrow);
        QCOMPARE(g.grid.columnWidth(0), Twips::textToPx(1500, g.grid.font()));
    }

    // A text that comes into view widens its column then; a column set narrower again by
    // its window widens again, and a column hidden on purpose stays hidden.
    void columnsWidenAsTheirTextsComeIntoView()
    {
        NarrowGrid g;
        g.grid.setTextMatrix(150, 1, QStringLiteral("24/09/1970"));
        g.grid.setTextMatrix(0, 0, QStringLiteral("A heading far wider than its column"));
        g.grid.setColumnWidth(0, 0);
        g.settle();
        const int narrow = Twips::textToPx(400, g.grid.font());
        QCOMPARE(g.grid.columnWidth(1), narrow);
        g.grid.setTopRow(145);
        g.settle();
        const int need = cellNeed(g.grid, QStringLiteral("24/09/1970"));
        QCOMPARE(g.grid.columnWidth(1), need);
        g.grid.setColWidthTwips(1, 400);
        g.settle();
        QCOMPARE(g.grid.columnWidth(1), need);
        g.grid.setTopRow(1);
        g.settle();
        QCOMPARE(g.grid.columnWidth(1), need); // never narrowed
        QCOMPARE(g.grid.columnWidth(0), 0);
    }

    // Columns laid out to fit the grid's width fit it still: the titles give back the room
    // that the wider font and a whole date take. Columns that overflowed it in the layout
    // keep the width the layout takes in the font in use, which the user scrolls along as
    // before: the room of the whole date comes from the titles there too.
    void laidOutColumnsStayInView_data()
    {
        QTest::addColumn<int>("layoutSpare"); // pixels the layout's columns left free
        QTest::newRow("fitted") << 2;
        QTest::newRow("overflowed") << -10;
    }

    void laidOutColumnsStayInView()
    {
        QFETCH(int, layoutSpare);
        FlexGrid grid;
        grid.setFont(layoutSizedFont());
        grid.setCols(3);
        grid.setRows(3);
        const QList<int> twips{2000, 2000, 800};
        const QStringList headings{"Track*", "Artist", "Date"};
        for (int c = 0; c < 3; ++c) {
            grid.setColWidthTwips(c, twips[c]);
            grid.setTextMatrix(0, c, headings[c]);
        }
        grid.setTextMatrix(1, 0, QStringLiteral("Fairies Wear Boots"));
        grid.setTextMatrix(1, 2, QStringLiteral("24/09/1970"));
        grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        const int frame = grid.width() - grid.viewport()->width();
        grid.resize(Twips::toPx(4800) + layoutSpare + frame, 200);
        grid.show();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const int room = grid.viewport()->width();
        const int total = grid.columnWidth(0) + grid.columnWidth(1) + grid.columnWidth(2);
        QCOMPARE(grid.columnWidth(2), cellNeed(grid, QStringLiteral("24/09/1970")));
        if (layoutSpare >= 0) {
            QCOMPARE(total, room);
            for (int c : {0, 1})
                QVERIFY(grid.columnWidth(c) >= cellNeed(grid, headings[c]));
            QVERIFY(qAbs(grid.columnWidth(0) - grid.columnWidth(1)) <= 1); // given back alike
        } else {
            int scaled = 0;
            for (int c = 0; c < 3; ++c)
                scaled += Twips::textToPx(twips[c], grid.font());
            QVERIFY(cellNeed(grid, QStringLiteral("24/09/1970")) > Twips::textToPx(800, grid.font()));
            QCOMPARE(total, scaled);
            QVERIFY(total > room);
            QVERIFY(grid.columnWidth(0) < Twips::textToPx(2000, grid.font()));
            QVERIFY(qAbs(grid.columnWidth(0) - grid.columnWidth(1)) <= 1); // given back alike
        }
    }

    // The album grid on the sample catalogue, opened and paged through from the keyboard:
    // every category, medium, condition, rating and place in view shows whole ("Tape
    // drawer 1", "Very good"), and the grid keeps the width its layout takes in the font in
    // use, the titles, artists and labels giving the room.
    void theAlbumGridShowsItsShortWordsWhole()
    {
        GridFixture p;
        QVERIFY(p.chooseByKeys(MenuItem::AlbumGrid));
        auto *w = qobject_cast<frmAGrid *>(Forms::runtime().activeChild());
        QVERIFY(w);
        FlexGrid *grid = w->grdDate;
        QVERIFY(grid->isVisible());
        QVERIFY(Keys::tabTo(grid));
        const QStringList words{"Category", "Medium", "Condition", "Rating", "Location"};
        QList<int> columns;
        for (int c = 0; c < grid->cols(); ++c)
            if (words.contains(grid->textMatrix(0, c).remove(u'*')))
                columns << c;
        QCOMPARE(columns.size(), words.size());
        int scaled = 0;
        for (const GridColumn &c : AlbumGrid::layout(false, GridKit::textWidthTwips(w, QStringLiteral("12345"))))
            scaled += Twips::textToPx(c.widthTwips, grid->font());

        QStringList cut;
        QSet<QString> seen;
        auto look = [&] {
            cut.clear();
            for (int r = grid->topRow(); r < grid->rows() && grid->rowIsVisible(r); ++r)
                for (int c : columns) {
                    const QString text = grid->textMatrix(r, c);
                    seen << text;
                    if (grid->columnWidth(c) < cellNeed(*grid, text))
                        cut << QStringLiteral("%1 (row %2)").arg(text).arg(r);
                }
            int total = 0;
            for (int c = 0; c < grid->cols(); ++c)
                total += grid->columnWidth(c);
            if (total > scaled)
                cut << QStringLiteral("%1 pixels wide, laid out %2").arg(total).arg(scaled);
            return cut.isEmpty();
        };
        for (int page = 0; page < 10; ++page) {
            QTRY_VERIFY2(look(), qPrintable(cut.join(u'|')));
            if (grid->rowIsVisible(grid->rows() - 1))
                break;
            Keys::press(Qt::Key_PageDown);
        }
        QVERIFY(grid->rowIsVisible(grid->rows() - 1));
        for (const char *text : {"Tape drawer 1", "Very good", "Excellent", "World or Traditional"})
            QVERIFY2(seen.contains(QString::fromLatin1(text)), text);
    }

    // A column moved elsewhere keeps its kind.
    void movedColumnStaysAColumnOfWholeValues()
    {
        NarrowGrid g;
        g.grid.setColShowsWhole(1, true);
        QVERIFY(g.grid.moveColumn(1, 0));
        QVERIFY(g.grid.colShowsWhole(0) && !g.grid.colShowsWhole(1));
        g.grid.setTextMatrix(2, 0, QStringLiteral("World or Traditional"));
        g.settle();
        QCOMPARE(g.grid.columnWidth(0), cellNeed(g.grid, QStringLiteral("World or Traditional")));
    }
};

SONDRILLA_TEST(GridTextFitTest)
#include "GridTextFitTest.moc"
