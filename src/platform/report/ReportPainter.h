#pragma once

#include <QString>

class QPainter;
class QPrinter;
class ReportDocument;

// Draws report pages for the preview and the printer alike. The painter works in twips
// from the paper's top left corner; the caller scales it to its device.
namespace ReportPainter {

void paintPage(QPainter &painter, const ReportDocument &doc, int index);

// Every page on the printer, in the paper size and orientation of the report. A PDF file
// named by ReportPainter::setPdfFile (or by the environment variable SONDRILLA_PRINT_PDF)
// takes the job in place of the printer: that is how tests, and machines without a
// printer, see the output. False when the job could not be started.
bool print(const ReportDocument &doc, QPrinter &printer);
bool print(const ReportDocument &doc);

void setPdfFile(const QString &path);
QString pdfFile();

} // namespace ReportPainter
