#pragma once

#include <QList>
#include <QRectF>
#include <QString>

class QFont;
class QPainter;
class QPrinter;
class ReportDocument;
struct ReportPageMetrics;
struct ReportTemplate;

// Where a report column goes across the page, in twips from the paper's left edge; its
// text stands inside, clear of the neighbours by a padding on each side.
struct ColumnPlace
{
    static constexpr double kPadding = 60;
    double left = 0;
    double width = 0;

    QRectF box(double top, double height) const { return QRectF(left + kPadding, top, width - 2 * kPadding, height); }
};

// Draws report pages for the preview and the printer alike. The painter works in twips
// from the paper's top left corner; the caller scales it to its device.
namespace ReportPainter {

void paintPage(QPainter &painter, const ReportDocument &doc, int index);

// The columns' places: each as wide as its template says, or as its heading when that is
// wider, so that no heading is ever cut; columns that then run past the page give up the
// room they have beyond their headings, in proportion. Empty, with the reason in *why
// (naming the template's line), when the headings alone need more room than the page has.
QList<ColumnPlace> columnPlaces(const ReportTemplate &t, const ReportPageMetrics &m, QString *why = nullptr);
// The columns' places on the pages of a report: as above, and a money column at least as
// wide as the widest amount it prints, so that no amount is cut; where the amounts and the
// headings together need more room than the page has, only the headings are kept whole.
QList<ColumnPlace> columnPlaces(const ReportDocument &doc);

// A text as a cell of that width shows it in that font: whole, or cut with "…" so that
// it ends inside the cell and never runs into its neighbour.
QString fitted(const QString &text, const QFont &font, double width);

// Every page on the printer, in the paper size and orientation of the report. A PDF file
// named by ReportPainter::setPdfFile (or by the environment variable SONDRILLA_PRINT_PDF)
// takes the job in place of the printer: that is how tests, and machines without a
// printer, see the output. False when the job could not be started.
bool print(const ReportDocument &doc, QPrinter &printer);
bool print(const ReportDocument &doc);

void setPdfFile(const QString &path);
QString pdfFile();

} // namespace ReportPainter
