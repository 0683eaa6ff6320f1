#include "PrintWindow.h"

#include "platform/forms/Twips.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPointer>
#include <QPrinterInfo>
#include <QTextEdit>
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

// A text box's cursor marks where the user types; it is no part of what prints. A box
// shows none while it takes no typing, so each is held so for the print.
class TextCursorsHidden
{
public:
    explicit TextCursorsHidden(QWidget *window)
    {
        for (QTextEdit *box : window->findChildren<QTextEdit *>()) {
            m_flags.append({box, box->textInteractionFlags()});
            box->setTextInteractionFlags(Qt::NoTextInteraction);
        }
    }
    ~TextCursorsHidden()
    {
        for (const auto &[box, flags] : m_flags)
            if (box)
                box->setTextInteractionFlags(flags);
    }

private:
    QList<std::pair<QPointer<QTextEdit>, Qt::TextInteractionFlags>> m_flags;
};

} // namespace

void setPdfFile(const QString &path) { pdfSetting() = path; }

QString pdfFile()
{
    if (!pdfSetting().isEmpty())
        return pdfSetting();
    return qEnvironmentVariable("SONDRILLA_PRINT_PDF");
}

void setObserver(Observer o) { observer() = std::move(o); }

namespace {

// The job's printer: the PDF file when one is named, else the default printer; false when
// there is neither.
bool choosePrinter(QPrinter &printer)
{
    const QString pdf = pdfFile();
    if (!pdf.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        return true;
    }
    return !QPrinterInfo::defaultPrinter().isNull();
}

// The part of the widget as it shows, from the top left of the printable area: at its true
// size, or made to fill the page's width (or its height, when that is the nearer edge).
void render(QPainter &painter, QPrinter &printer, QWidget *widget, const QRect &printed, bool fit)
{
    const TextCursorsHidden noCursors(widget);
    if (observer())
        observer()(widget->grab(printed).toImage());
    // A screen pixel is 15 twips; the page counts its own dots to the inch.
    double scale = printer.resolution() * double(Twips::kPerPixel) / 1440.0;
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    if (fit && printed.width() > 0 && printed.height() > 0)
        scale = qMin(page.width() / printed.width(), page.height() / printed.height());
    painter.save();
    painter.scale(scale, scale);
    widget->render(&painter, QPoint(), QRegion(printed), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.restore();
}

// Each widget's part on a page of its own; false when the job could not start or a page
// failed.
bool printEach(const QList<std::pair<QWidget *, QRect>> &parts, bool fit)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!choosePrinter(printer))
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0 && !printer.newPage())
            return false;
        render(painter, printer, parts[i].first, parts[i].second, fit);
    }
    return painter.end();
}

} // namespace

bool PrintWindow(QWidget *window, const QRect &part)
{
    if (!window)
        return false;
    return printEach({{window, part.isNull() ? window->rect() : part & window->rect()}}, false);
}

bool PrintPages(const QList<QWidget *> &widgets)
{
    QList<std::pair<QWidget *, QRect>> parts;
    for (QWidget *widget : widgets) {
        if (!widget)
            return false;
        parts.append({widget, widget->rect()});
    }
    return !parts.isEmpty() && printEach(parts, true);
}

} // namespace Printing
