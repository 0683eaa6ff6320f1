/*
 * Shows a finished report one page at a time. PageArea is a scroll area that holds PageView, and
 * PageView paints the current page through ReportPainter::paintPage, scaled to its own width.
 * fitPage sizes that view to the viewport and the paper's proportions whenever the form resizes.
 * showPage is the one place that moves between pages: it clamps the index, updates the label and
 * the page-move buttons, scrolls back to the top and repaints. printReport sends the report to the
 * named PDF file when there is one, or else through a print dialog.
 */
#include "ReportPreview.h"

#include "ReportDocument.h"
#include "ReportPainter.h"

#include "platform/forms/Controls.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/ModalReturn.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <map>

// The page's place in the window: one Tab stop, whose arrows and page keys scroll the
// page, framed with a dotted line while it has the focus.
class ReportPreview::PageArea : public QScrollArea
{
public:
    explicit PageArea(QWidget *parent) : QScrollArea(parent)
    {
        setFocusPolicy(Qt::StrongFocus);
        setBackgroundRole(QPalette::Dark);
        setAlignment(Qt::AlignHCenter);
        // A band round the page, always there, where the focus frame is drawn.
        setViewportMargins(kBand, kBand, kBand, kBand);
    }

protected:
    // The scroll area paints first and the frame is drawn afterwards, so the dotted lines sit on
    // top in the margin band outside the viewport.
    bool event(QEvent *event) override
    {
        const bool handled = QScrollArea::event(event);
        if (event->type() == QEvent::Paint && hasFocus()) {
            QPainter p(this);
            p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
            const QRect around = viewport()->geometry();
            for (int i = 1; i < kBand; ++i)
                p.drawRect(around.adjusted(-i, -i, i - 1, i - 1));
        }
        return handled;
    }

private:
    // This is the width in pixels of the viewport margin and the bound of the frame loop; with 3,
    // rectangles are drawn at 1 and 2 pixels outside the viewport.
    static constexpr int kBand = 3;
};

class ReportPreview::PageView : public QWidget
{
public:
    // The view starts without a parent; QScrollArea::setWidget in the constructor reparents it and
    // takes ownership.
    explicit PageView(ReportPreview *preview) : QWidget(nullptr), m_preview(preview)
    {
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Base);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ReportDocument &doc = m_preview->document();
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Maps twips to pixels across the full width; for example, a view 800 pixels wide over a
        // paper 12000 twips wide gives a scale of about 0.067.
        const double scale = double(width()) / doc.metrics().paperWidth;
        p.scale(scale, scale);
        ReportPainter::paintPage(p, doc, m_preview->currentPage());
    }

private:
    ReportPreview *m_preview;
};

ReportPreview::ReportPreview(std::unique_ptr<ReportDocument> doc, ReportWindowOptions options, Kind kind)
    : Form(QString::fromLatin1(kName), kind), m_doc(std::move(doc))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    Controls::make<&ReportPreview::pnlControls>(this, {});
    auto *bar = new QHBoxLayout(pnlControls);
    bar->setContentsMargins(0, 0, 0, 0);
    auto button = [bar](QPushButton *b, const QString &tip) {
        b->setToolTip(tip);
        bar->addWidget(b);
    };
    button(Controls::make<&ReportPreview::cmdFirst>(this, {.on = pnlControls}, QStringLiteral("|<")),
           QStringLiteral(" First Page "));
    button(Controls::make<&ReportPreview::cmdPrevious>(this, {.on = pnlControls}, QStringLiteral("<")),
           QStringLiteral(" Previous Page "));
    Controls::make<&ReportPreview::lblPage>(this, {.on = pnlControls});
    bar->addWidget(lblPage);
    button(Controls::make<&ReportPreview::cmdNext>(this, {.on = pnlControls}, QStringLiteral(">")),
           QStringLiteral(" Next Page "));
    button(Controls::make<&ReportPreview::cmdLast>(this, {.on = pnlControls}, QStringLiteral(">|")),
           QStringLiteral(" Last Page "));
    bar->addStretch();
    button(Controls::make<&ReportPreview::cmdPrint>(this, {.on = pnlControls}, QStringLiteral("&Print...")),
           QStringLiteral(" Print the Report "));
    button(Controls::make<&ReportPreview::cmdClose>(this, {.on = pnlControls}, QStringLiteral("&Close")),
           QStringLiteral(" Close the Report "));
    layout->addWidget(pnlControls);

    m_scroll = Controls::make<PageArea>(this, QStringLiteral("scrPage"), {});
    m_view = new PageView(this);
    m_scroll->setWidget(m_view);
    layout->addWidget(m_scroll, 1);

    pnlControls->setVisible(options.controls);
    for (QPushButton *b : {cmdFirst, cmdPrevious, cmdNext, cmdLast})
        b->setVisible(options.navigation);
    lblPage->setVisible(options.navigation);
    cmdPrint->setVisible(options.printButton);
    cmdClose->setVisible(options.closeButton);
    setCancelButton(cmdClose);

    connect(cmdFirst, &QPushButton::clicked, this, [this] { showPage(0); });
    // showPage clamps its index, so Previous on the first page stays on page 0 and Next on the
    // last page stays on the last page.
    connect(cmdPrevious, &QPushButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { showPage(m_page + 1); });
    connect(cmdLast, &QPushButton::clicked, this, [this] { showPage(m_doc->pageCount() - 1); });
    connect(cmdPrint, &QPushButton::clicked, this, &ReportPreview::printReport);
    setCloseButton(cmdClose);
    // The first showPage sets the label text and the enabled state of the page moves before the
    // window is shown.
    showPage(0);
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::showPage(int index)
{
    // With 5 pages, an index of 7 becomes 4 and an index of -1 becomes 0; the label then reads "
    // Page 5 of 5 " or " Page 1 of 5 ".
    m_page = qBound(0, index, m_doc->pageCount() - 1);
    lblPage->setText(QStringLiteral(" Page %1 of %2 ").arg(m_page + 1).arg(m_doc->pageCount()));
    const bool back = m_page > 0;
    const bool on = m_page + 1 < m_doc->pageCount();
    setPageMoves({{cmdFirst, back}, {cmdPrevious, back}, {cmdNext, on}, {cmdLast, on}});
    // A new page opens at its top rather than at the scroll position of the previous page.
    m_scroll->verticalScrollBar()->setValue(0);
    m_view->update();
}

// The order matters: enabling first means the opposite button can take the focus, and disabling
// last happens only once the focus has left the button being disabled.
void ReportPreview::setPageMoves(const QList<std::pair<QPushButton *, bool>> &moves)
{
    // A page move that goes out with the focus hands it to the move the other way (">" to
    // "<", ">|" to "|<"), or to the page when there is none; left to itself the focus would
    // run on to the next control that takes it, Print, and the next Enter would print.
    auto enabledAfter = [&moves](const QPushButton *b) {
        // Gives the state a button will have once the moves are applied; a button not in the list
        // keeps its current state.
        for (const auto &[button, enabled] : moves)
            if (button == b)
                return enabled;
        return b->isEnabled();
    };
    for (const auto &[button, enabled] : moves)
        if (enabled)
            button->setEnabled(true);
    auto *focused = qobject_cast<QPushButton *>(focusWidget());
    if (focused && !enabledAfter(focused)) {
        const std::map<QPushButton *, QPushButton *> opposite{
            {cmdFirst, cmdLast}, {cmdLast, cmdFirst}, {cmdPrevious, cmdNext}, {cmdNext, cmdPrevious}};
        const auto other = opposite.find(focused);
        if (other != opposite.end()) {
            // Example: on reaching the last page, a focused ">" hands the focus to "<"; with a
            // single page both are disabled, so the page area takes the focus.
            QWidget *to = enabledAfter(other->second) ? static_cast<QWidget *>(other->second) : m_scroll;
            to->setFocus(Qt::OtherFocusReason);
        }
    }
    for (const auto &[button, enabled] : moves)
        if (!enabled)
            button->setEnabled(false);
}

void ReportPreview::fitPage()
{
    const ReportPageMetrics m = m_doc->metrics();
    // Leaves 8 pixels of room inside the viewport and never goes below 50; a 608-pixel viewport
    // gives a 600-pixel page, whose height keeps the paper's height-to-width ratio.
    const int width = qMax(50, m_scroll->viewport()->width() - 8);
    m_view->resize(width, int(double(width) * m.paperHeight / m.paperWidth));
}

void ReportPreview::Form_Resize() { fitPage(); }

// Returns false when the dialog is cancelled, and shows no message in that case; a PDF file named
// for the job skips the dialog entirely.
bool ReportPreview::printReport()
{
    bool ok = false;
    if (!ReportPainter::pdfFile().isEmpty()) {
        ok = ReportPainter::print(*m_doc);
    } else {
        QPrinter printer(QPrinter::HighResolution);
        // Preselects the whole report as the range; ReportPainter::print turns the 1-based range
        // chosen here into page indexes.
        printer.setFromTo(1, m_doc->pageCount());
        const ModalReturn back;
        QPrintDialog dialog(&printer, this);
        dialog.setMinMax(1, m_doc->pageCount());
        if (dialog.exec() != QDialog::Accepted)
            return false;
        ok = ReportPainter::print(*m_doc, printer);
    }
    // Only a failed job is reported to the user; a cancelled dialog has already returned above.
    if (!ok)
        MsgBox(QStringLiteral("The report could not be printed."), Vb::Exclamation | Vb::OKOnly);
    return ok;
}
