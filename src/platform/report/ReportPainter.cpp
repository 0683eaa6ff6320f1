#include "ReportPainter.h"

#include "ReportDocument.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace ReportPainter {

namespace {

constexpr int kCellPadding = 60;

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

void text(QPainter &p, const QRectF &box, const QString &s, Qt::Alignment align)
{
    const QString shown = QFontMetricsF(p.font()).elidedText(s, Qt::ElideRight, box.width());
    p.drawText(box, int(align | Qt::AlignVCenter) | Qt::TextSingleLine, shown);
}

void paintHeadings(QPainter &p, const ReportDocument &doc, const ReportPageMetrics &m)
{
    const ReportTemplate &t = doc.layout();
    const double left = ReportPageMetrics::kMargin;
    p.setFont(font(14, true));
    text(p, QRectF(left, m.kMargin, m.bodyWidth(), m.kTitleHeight), t.title, Qt::AlignLeft);
    p.setFont(font(10, false, true));
    text(p, QRectF(left, m.kMargin + m.kTitleHeight, m.bodyWidth(), m.kSubtitleHeight), t.subtitle, Qt::AlignLeft);
    p.setFont(font(9, true));
    double x = left;
    for (const ReportColumn &c : t.columns) {
        const double width = qMin<double>(c.width, left + m.bodyWidth() - x);
        if (width <= 2 * kCellPadding)
            break;
        text(p, QRectF(x + kCellPadding, m.headingsTop(), width - 2 * kCellPadding, m.kLineHeight), c.heading, c.align);
        x += c.width;
    }
    const double rule = m.headingsTop() + m.kLineHeight + 40;
    p.drawLine(QPointF(left, rule), QPointF(left + m.bodyWidth(), rule));
}

void paintLine(QPainter &p, const ReportLine &line, const ReportTemplate &t, const ReportPageMetrics &m, double y)
{
    const double left = ReportPageMetrics::kMargin;
    const QRectF whole(left + kCellPadding, y, m.bodyWidth() - 2 * kCellPadding, m.kLineHeight);
    switch (line.kind) {
    case ReportLine::Blank:
        return;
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
    case ReportLine::Detail:
        break;
    }
    p.setFont(font(9));
    double x = left;
    for (int c = 0; c < t.columns.size() && c < line.cells.size(); ++c) {
        const double width = qMin<double>(t.columns[c].width, left + m.bodyWidth() - x);
        if (width <= 2 * kCellPadding)
            break;
        text(p, QRectF(x + kCellPadding, y, width - 2 * kCellPadding, m.kLineHeight), line.cells[c],
             t.columns[c].align);
        x += t.columns[c].width;
    }
}

} // namespace

void paintPage(QPainter &p, const ReportDocument &doc, int index)
{
    const ReportPageMetrics m = doc.metrics();
    p.save();
    p.setPen(Qt::black);
    paintHeadings(p, doc, m);
    double y = m.bodyTop();
    for (const ReportLine &line : doc.page(index)) {
        paintLine(p, line, doc.layout(), m, y);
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
    for (int i = from; i < to; ++i) {
        if (i > from && !printer.newPage())
            return false;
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
