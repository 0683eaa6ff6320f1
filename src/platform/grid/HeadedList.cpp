/*
 * Sizes each grid column from its heading, then places the grid and buttons in twips and fixes the
 * window's client size around them.
 */
#include "HeadedList.h"

#include "FlexGrid.h"
#include "platform/forms/Form.h"
#include "platform/forms/Twips.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

namespace HeadedList {

void lay(Form *window, FlexGrid *grid, const QList<Heading> &headings, const QList<QPushButton *> &buttons, int rows)
{
    const QFontMetrics metrics(grid->font());
    const int margin = 2 * metrics.averageCharWidth();
    QStringList texts;
    QList<int> widths;
    QList<Qt::Alignment> alignments;
    // The width starts with both frame edges and the vertical scroll bar's width.
    int gridWidth = 2 * grid->frameWidth() + grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
    for (const Heading &h : headings) {
        // The wider of the heading text and `chars` average characters, plus two characters of
        // margin: at 7 px a character, a counted "Tracks" 40 px wide gives max(40, 42) + 14 = 56
        // px.
        const int px = qMax(metrics.horizontalAdvance(h.text), metrics.averageCharWidth() * h.chars) + margin;
        gridWidth += px;
        texts << h.text;
        widths << Twips::textFromPx(px, grid->font());
        alignments << (h.alignment | Qt::AlignVCenter);
    }
    grid->resetHeadings(texts, widths, alignments);
    // One row more for the heading row.
    const int gridHeight = (rows + 1) * grid->verticalHeader()->defaultSectionSize() + 2 * grid->frameWidth();
    // Twips as the window's places are given: the grid and the buttons a gap from the edges.
    const int gap = 75;
    const int button = 360;
    // The window is as wide as the grid or as the row of buttons (each 1455 twips plus a gap),
    // whichever is wider.
    const int width = qMax(Twips::fromPx(gridWidth), int(buttons.size()) * (1455 + gap));
    const int height = Twips::fromPx(gridHeight);
    Form::place(grid, gap, gap, width, height);
    int left = gap + width;
    // Buttons go right to left from the grid's right edge, so the last one sits flush right.
    for (qsizetype i = buttons.size() - 1; i >= 0; --i) {
        left -= 1455;
        Form::place(buttons.at(i), left, 2 * gap + height, 1455, button);
        left -= gap;
    }
    // Gaps on both sides; heightwise the gaps above the grid, between grid and buttons, and below.
    window->setFixedClientSizeTwips(width + 2 * gap, height + button + 3 * gap);
}

} // namespace HeadedList
