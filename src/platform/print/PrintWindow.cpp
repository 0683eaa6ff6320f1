#include "PrintWindow.h"

#include "platform/forms/Twips.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

namespace Printing {

namespace {

QString &pdfSetting()
{
    static QString path;
    return path;
}

Observer &observer()
{
    static Observer o;
    return o;
}

} // namespace

void setPdfFile(const QString &path) { pdfSetting() = path; }

QString pdfFile()
{
    if (!pdfSetting().isEmpty())
        return pdfSetting();
    return qEnvironmentVariable("SONDRILLA_PRINT_PDF");
}

void setObserver(Observer o) { observer() = std::move(o); }

bool PrintWindow(QWidget *window)
{
    if (!window)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    const QString pdf = pdfFile();
    if (!pdf.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
    } else if (QPrinterInfo::defaultPrinter().isNull()) {
        return false;
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    if (observer())
        observer()(window->grab().toImage());
    // A screen pixel is 15 twips; the page counts its own dots to the inch.
    const double scale = printer.resolution() * double(Twips::kPerPixel) / 1440.0;
    painter.scale(scale, scale);
    window->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return painter.end();
}

} // namespace Printing
