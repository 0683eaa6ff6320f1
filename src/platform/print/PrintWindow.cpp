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

bool PrintWindow(QWidget *window, const QRect &part)
{
    if (!window)
        return false;
    const QRect printed = part.isNull() ? window->rect() : part & window->rect();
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
    const TextCursorsHidden noCursors(window);
    if (observer())
        observer()(window->grab(printed).toImage());
    // A screen pixel is 15 twips; the page counts its own dots to the inch.
    const double scale = printer.resolution() * double(Twips::kPerPixel) / 1440.0;
    painter.scale(scale, scale);
    window->render(&painter, QPoint(), QRegion(printed), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return painter.end();
}

} // namespace Printing
