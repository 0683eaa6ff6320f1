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

QList<ColumnPlace> columnPlaces(const ReportTemplate &t, const ReportPageMetrics &m, QString *why)
{
    const QFontMetricsF metrics(headingFont());
    QList<double> widths, least;
    double total = 0;
    double headings = 0;
    for (const ReportColumn &c : t.columns) {
        // A heading is never cut: its column is at least as wide as the heading needs.
        const double needed = std::ceil(metrics.horizontalAdvance(c.heading) * kMeasureSlack) + 2 * kCellPadding;
        least << needed;
        widths << qMax<double>(c.width, needed);
        total += widths.last();
        headings += needed;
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
        // The columns wider than their headings give up the excess in proportion.
        const double spare = total - headings;
        const double excess = total - room;
        for (int c = 0; c < widths.size(); ++c)
            widths[c] -= (widths[c] - least[c]) * excess / spare;
    }
    QList<ColumnPlace> places;
    double x = ReportPageMetrics::kMargin;
    for (double w : std::as_const(widths)) {
        places << ColumnPlace{x, w};
        x += w;
    }
    return places;
}

void paintPage(QPainter &p, const ReportDocument &doc, int index)
{
    const ReportPageMetrics m = doc.metrics();
    const QList<ColumnPlace> places = columnPlaces(doc.layout(), m);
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
