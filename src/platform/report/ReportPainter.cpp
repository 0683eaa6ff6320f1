#include "ReportPainter.h"

#include "ReportDocument.h"

#include "platform/forms/Busy.h"

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace ReportPainter {

namespace {

constexpr double kCellPadding = ColumnPlace::kPadding;

QString &pdfStore()
{
    static QString path;
    return path;
}

// Fonts are sized in twips (1/20 point), so the painter's scale sizes them for its device.
QFont font(int points, bool bold = false, bool italic = false)
{
    QFont f(QStringLiteral("Sans Serif"));
    f.setPixelSize(points * 20);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QFont headingFont() { return font(9, true); }
QFont detailFont() { return font(9); }

// Widths measured on one device are drawn on another (screen, printer, PDF), where hinting
// can make a text a little wider: measures keep this much in hand.
constexpr double kMeasureSlack = 1.03;

void text(QPainter &p, const QRectF &box, const QString &s, Qt::Alignment align)
{
    p.drawText(box, int(align | Qt::AlignVCenter) | Qt::TextSingleLine, fitted(s, p.font(), box.width()));
}

void paintHeadings(QPainter &p, const ReportDocument &doc, const ReportPageMetrics &m, const QList<ColumnPlace> &places)
{
    const ReportTemplate &t = doc.layout();
    const double left = ReportPageMetrics::kMargin;
    p.setFont(font(14, true));
    text(p, QRectF(left, m.kMargin, m.bodyWidth(), m.kTitleHeight), t.title, Qt::AlignLeft);
    p.setFont(font(10, false, true));
    text(p, QRectF(left, m.kMargin + m.kTitleHeight, m.bodyWidth(), m.kSubtitleHeight), t.subtitle, Qt::AlignLeft);
    p.setFont(headingFont());
    for (int c = 0; c < places.size(); ++c)
        text(p, places[c].box(m.headingsTop(), m.kLineHeight), t.columns[c].heading, t.columns[c].align);
    const double rule = m.headingsTop() + m.kLineHeight + 40;
    p.drawLine(QPointF(left, rule), QPointF(left + m.bodyWidth(), rule));
}

void paintLine(QPainter &p, const ReportLine &line, const ReportTemplate &t, const ReportPageMetrics &m,
               const QList<ColumnPlace> &places, double y)
{
    const double left = ReportPageMetrics::kMargin;
    const QRectF whole(left + kCellPadding, y, m.bodyWidth() - 2 * kCellPadding, m.kLineHeight);
    switch (line.kind) {
    case ReportLine::Blank: return;
    case ReportLine::GroupHeader:
        p.setFont(font(10, true));
        text(p, whole, line.cells.value(0), Qt::AlignLeft);
        return;
    case ReportLine::GroupFooter:
        p.setFont(font(9, false, true));
        text(p, whole, line.cells.value(0), Qt::AlignRight);
        return;
    case ReportLine::Summary:
        p.setFont(font(10, true));
        text(p, whole, line.cells.value(0), Qt::AlignLeft);
        return;
    case ReportLine::Detail: break;
    }
    p.setFont(detailFont());
    for (int c = 0; c < places.size() && c < line.cells.size(); ++c)
        text(p, places[c].box(y, m.kLineHeight), line.cells[c], t.columns[c].align);
}

} // namespace

QString fitted(const QString &text, const QFont &font, double width)
{
    const QFontMetricsF metrics(font);
    if (metrics.horizontalAdvance(text) * kMeasureSlack <= width)
        return text;
    return metrics.elidedText(text, Qt::ElideRight, width / kMeasureSlack);
}

namespace {

// The room a cell needs for a text in that font: its width, with the measure's slack, and
// the padding on each side.
double neededFor(const QString &text, const QFont &font)
{
    return std::ceil(QFontMetricsF(font).horizontalAdvance(text) * kMeasureSlack) + 2 * kCellPadding;
}

// The room an amount of that many characters needs at most: each digit as wide as the
// font's widest digit.
double neededForAmount(const QString &amount, const QFont &font)
{
    if (amount.isEmpty())
        return 0;
    const QFontMetricsF metrics(font);
    QChar widestDigit = u'0';
    for (char16_t d = u'1'; d <= u'9'; ++d)
        if (metrics.horizontalAdvance(QChar(d)) > metrics.horizontalAdvance(widestDigit))
            widestDigit = QChar(d);
    QString widest = amount;
    for (QChar &c : widest)
        if (c.isDigit())
            c = widestDigit;
    return neededFor(widest, font);
}

QList<ColumnPlace> placeColumns(const ReportTemplate &t, const ReportPageMetrics &m, const QList<double> &values,
                                QString *why)
{
    QList<double> widths, least, floor;
    double total = 0;
    double headings = 0;
    double floors = 0;
    for (int c = 0; c < t.columns.size(); ++c) {
        // A heading is never cut: its column is at least as wide as the heading needs.
        const double needed = neededFor(t.columns[c].heading, headingFont());
        least << needed;
        floor << qMax(needed, values.value(c));
        widths << qMax<double>(t.columns[c].width, floor.last());
        total += widths.last();
        headings += needed;
        floors += floor.last();
    }
    const double room = m.bodyWidth();
    if (headings > room) {
        double x = 0;
        int c = 0;
        while (c < least.size() && x + least[c] <= room)
            x += least[c++];
        if (why)
            *why = ReportTemplate::atLine(t.columns.value(c).line,
                                          QStringLiteral("the heading of column %1 (\"%2\") does not fit on the page: "
                                                         "the headings need %3 twips of the %4 the page has")
                                              .arg(c + 1)
                                              .arg(t.columns.value(c).heading)
                                              .arg(qRound(headings))
                                              .arg(qRound(room)));
        return {};
    }
    if (total > room) {
        // The columns wider than they must be give up the excess in proportion; amounts are
        // cut only where they and the headings cannot share the page.
        if (floors > room) {
            floor = least;
            floors = headings;
        }
        const double spare = total - floors;
        const double excess = total - room;
        for (int c = 0; c < widths.size(); ++c)
            widths[c] -= (widths[c] - floor[c]) * excess / spare;
    }
    QList<ColumnPlace> places;
    double x = ReportPageMetrics::kMargin;
    for (double w : std::as_const(widths)) {
        places << ColumnPlace{x, w};
        x += w;
    }
    return places;
}

} // namespace

QList<ColumnPlace> columnPlaces(const ReportTemplate &t, const ReportPageMetrics &m, QString *why)
{
    return placeColumns(t, m, {}, why);
}

QList<ColumnPlace> columnPlaces(const ReportDocument &doc)
{
    QList<double> values;
    for (int c = 0; c < doc.layout().columns.size(); ++c)
        values << neededForAmount(doc.widestAmount(c), detailFont());
    return placeColumns(doc.layout(), doc.metrics(), values, nullptr);
}

void paintPage(QPainter &p, const ReportDocument &doc, int index)
{
    const ReportPageMetrics m = doc.metrics();
    const QList<ColumnPlace> places = columnPlaces(doc);
    p.save();
    // A page reads from the left on every device: a painter on the window would lay its
    // lines out so, one on the printer in the direction of each line's first letter.
    p.setLayoutDirection(Qt::LeftToRight);
    p.setPen(Qt::black);
    paintHeadings(p, doc, m, places);
    double y = m.bodyTop();
    for (const ReportLine &line : doc.page(index)) {
        paintLine(p, line, doc.layout(), m, places, y);
        y += m.kLineHeight;
    }
    p.setFont(font(8));
    const QRectF footer(m.kMargin, m.footerTop(), m.bodyWidth(), m.kLineHeight);
    text(p, footer, doc.printedOn(), Qt::AlignLeft);
    text(p, footer, QStringLiteral("Page %1 of %2").arg(index + 1).arg(doc.pageCount()), Qt::AlignRight);
    p.restore();
}

bool print(const ReportDocument &doc, QPrinter &printer)
{
    const ReportPageMetrics m = doc.metrics();
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                      doc.layout().landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF()));
    if (printer.docName().isEmpty())
        printer.setDocName(doc.layout().title);
    QPainter p;
    if (!p.begin(&printer))
        return false;
    const double scale = double(printer.resolution()) / 1440.0;
    // A range chosen in the print dialog counts pages from 1; none means every page.
    const int from = printer.fromPage() > 0 ? printer.fromPage() - 1 : 0;
    const int to = printer.toPage() > 0 ? qMin(printer.toPage(), doc.pageCount()) : doc.pageCount();
    WaitCursor wait;
    QElapsedTimer sincePaint;
    sincePaint.start();
    for (int i = from; i < to; ++i) {
        if (i > from && !printer.newPage())
            return false;
        if (sincePaint.elapsed() >= 50) { // thousands of pages take a while
            KeepPainted();
            sincePaint.restart();
        }
        p.resetTransform();
        p.scale(scale, scale);
        p.setClipRect(QRectF(0, 0, m.paperWidth, m.paperHeight));
        paintPage(p, doc, i);
    }
    return p.end();
}

bool print(const ReportDocument &doc)
{
    QPrinter printer(QPrinter::HighResolution);
    const QString pdf = pdfFile();
    if (!pdf.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    } else if (QPrinterInfo::defaultPrinter().isNull()) {
        return false;
    }
    return print(doc, printer);
}

void setPdfFile(const QString &path) { pdfStore() = path; }

QString pdfFile()
{
    if (!pdfStore().isEmpty())
        return pdfStore();
    return qEnvironmentVariable("SONDRILLA_PRINT_PDF");
}

} // namespace ReportPainter
