#include "PrintWindow.h"

#include "platform/forms/Twips.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QTextCursor>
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

// A text box's cursor and its selection mark where the user types, and the frame that
// shows which control has the keyboard's focus: they are no part of what prints. Each box
// is held for the print as it shows when it takes no typing and nothing is selected, and
// given back as it was, scrolled where it was; the focus frame comes back with the print.
class EditingMarksHidden
{
public:
    explicit EditingMarksHidden(QWidget *window)
        : m_topLevel(window->window()), m_focusShown(window->window()->testAttribute(Qt::WA_KeyboardFocusChange))
    {
        m_topLevel->setAttribute(Qt::WA_KeyboardFocusChange, false);
        for (QTextEdit *box : window->findChildren<QTextEdit *>()) {
            const QTextCursor cursor = box->textCursor();
            m_boxes.append({box, box->textInteractionFlags(), cursor, scrolled(box)});
            box->setTextInteractionFlags(Qt::NoTextInteraction);
            if (cursor.hasSelection()) {
                QTextCursor unselected = cursor;
                unselected.clearSelection();
                box->setTextCursor(unselected);
                scrollTo(box, m_boxes.last().scroll);
            }
        }
    }
    ~EditingMarksHidden()
    {
        for (const Box &b : m_boxes) {
            if (!b.box)
                continue;
            if (b.cursor.hasSelection()) {
                b.box->setTextCursor(b.cursor);
                scrollTo(b.box, b.scroll);
            }
            b.box->setTextInteractionFlags(b.flags);
        }
        if (m_topLevel && m_focusShown)
            m_topLevel->setAttribute(Qt::WA_KeyboardFocusChange, true);
    }

private:
    static QPoint scrolled(const QTextEdit *box)
    {
        return {box->horizontalScrollBar()->value(), box->verticalScrollBar()->value()};
    }
    static void scrollTo(QTextEdit *box, const QPoint &at)
    {
        box->horizontalScrollBar()->setValue(at.x());
        box->verticalScrollBar()->setValue(at.y());
    }

    struct Box
    {
        QPointer<QTextEdit> box;
        Qt::TextInteractionFlags flags;
        QTextCursor cursor;
        QPoint scroll;
    };
    QList<Box> m_boxes;
    QPointer<QWidget> m_topLevel;
    bool m_focusShown;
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

constexpr QWidget::RenderFlags kRendered = QWidget::DrawWindowBackground | QWidget::DrawChildren;

// The part of the widget drawn as the page has it drawn: through a painter that is not the
// window's own, which is not the same as a grab of the screen (a painter on another device
// lays out a text the windows' painters would not lay out the same way unless told to).
QImage drawnAsPrinted(QWidget *widget, const QRect &printed)
{
    QImage image(printed.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    widget->render(&painter, QPoint(), QRegion(printed), kRendered);
    return image;
}

// The part of the widget as it shows, from the top left of the printable area: at its true
// size, or made to fill the page's width (or its height, when that is the nearer edge).
void render(QPainter &painter, QPrinter &printer, QWidget *widget, const QRect &printed, bool fit)
{
    const EditingMarksHidden noMarks(widget);
    if (observer())
        observer()(drawnAsPrinted(widget, printed));
    // A screen pixel is 15 twips; the page counts its own dots to the inch.
    double scale = printer.resolution() * double(Twips::kPerPixel) / 1440.0;
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    if (fit && printed.width() > 0 && printed.height() > 0)
        scale = qMin(page.width() / printed.width(), page.height() / printed.height());
    painter.save();
    painter.scale(scale, scale);
    widget->render(&painter, QPoint(), QRegion(printed), kRendered);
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
