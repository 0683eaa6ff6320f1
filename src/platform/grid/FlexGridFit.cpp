// How a grid keeps its headings, numbers, dates and whole values from being cut.
#include "FlexGrid.h"

#include "platform/forms/Twips.h"

#include <QFontMetricsF>
#include <QResizeEvent>
#include <QStyle>
#include <QTimer>

#include <cmath>

namespace {

// A number or a date: digits with the marks that separate them, and nothing else.
bool isFigure(const QString &text)
{
    static const QString separators = QStringLiteral(" .,/:-+%");
    bool digit = false;
    for (const QChar ch : text) {
        if (ch.isDigit())
            digit = true;
        else if (!separators.contains(ch))
            return false;
    }
    return digit;
}

} // namespace

void FlexGrid::setColShowsWhole(int col, bool whole)
{
    if (whole)
        m_wholeCols.insert(col);
    else
        m_wholeCols.erase(col);
    requestFit();
}

void FlexGrid::requestFit() { m_fitTimer->start(); }

void FlexGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    // A taller grid shows more rows, a narrower one less room for its columns.
    requestFit();
}

int FlexGrid::textNeed(const QString &text) const
{
    if (text.isEmpty())
        return 0;
    // The cell cuts a text a fraction of a pixel wider than its room.
    const QFontMetricsF metrics(font());
    int widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = qMax(widest, int(std::ceil(metrics.horizontalAdvance(line))));
    // The cell draws its text inside a margin on either side, and its grid line on the right.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return widest + 2 * margin + 1;
}

void FlexGrid::fitColumnsToText()
{
    // A grid out of sight fits its columns once it is shown: they are laid out for the
    // rows it shows then.
    if (!isVisible())
        return;
    const int first = rowAt(0);
    int last = rowAt(viewport()->height() - 1);
    if (last < 0)
        last = shownRows() - 1;
    std::vector<int> needs(size_t(qMax(0, cols())), 0);
    const QFontMetricsF metrics(font());
    int widestFigure = 0;
    for (const QChar ch : QStringLiteral("0123456789 .,/:-+%"))
        widestFigure = qMax(widestFigure, int(std::ceil(metrics.horizontalAdvance(ch))));
    const int margins = textNeed(QStringLiteral(" ")) - int(std::ceil(metrics.horizontalAdvance(u' ')));
    for (int c = 0; c < cols(); ++c) {
        const int width = columnWidth(c);
        if (width <= 0 || isColumnHidden(c))
            continue; // a column hidden on purpose stays hidden
        int &need = needs[size_t(c)];
        for (int r = 0; r < shownFixedRows(); ++r)
            need = qMax(need, textNeed(textMatrix(r, c)));
        const bool whole = colShowsWhole(c);
        for (int r = qMax(first, fixedRows()); first >= 0 && r <= last; ++r) {
            if (isRowHidden(r))
                continue;
            const QString text = textMatrix(r, c);
            // A figure of a few digits fits where the widest digits would: it need not be
            // measured (most cells of a column of numbers).
            if (whole || (isFigure(text) && text.size() * widestFigure + margins > qMax(need, width)))
                need = qMax(need, textNeed(text));
        }
        if (need > width)
            setColumnWidth(c, need);
    }
    keepLaidOutColumnsInView(needs);
}

void FlexGrid::keepLaidOutColumnsInView(const std::vector<int> &needs)
{
    // Columns laid out to fit the grid's width fit it still, or a wider font would push the
    // last of them out of view; a layout wider than the grid keeps the width it takes in the
    // font in use, which the user scrolls along. What a whole value or a whole date takes
    // beyond that is given back by the columns of free text (titles, names), each in
    // proportion to what it holds beyond its heading and figures.
    int total = 0;
    int laidOut = 0; // in the layout's own font
    int scaled = 0;  // in the font in use
    int spare = 0;
    for (int c = 0; c < cols(); ++c) {
        const int width = columnWidth(c);
        if (width <= 0 || isColumnHidden(c))
            continue;
        const auto layout = m_laidOutTwips.find(c);
        if (layout == m_laidOutTwips.end())
            return; // a column of a width of its own: nothing to measure the layout by
        total += width;
        laidOut += Twips::toPx(layout->second);
        scaled += Twips::textToPx(layout->second, font());
        if (!colShowsWhole(c))
            spare += qMax(0, width - needs[size_t(c)]);
    }
    const int view = viewport()->width();
    const int room = laidOut <= view ? view : scaled;
    if (total <= room || spare <= 0)
        return;
    const int excess = qMin(total - room, spare);
    int given = 0;
    for (int c = 0; c < cols() && given < excess; ++c) {
        const int width = columnWidth(c);
        if (width <= 0 || isColumnHidden(c) || colShowsWhole(c))
            continue;
        const int own = qMax(0, width - needs[size_t(c)]);
        // Rounded up, so that the last pixels are given too; never more than is left.
        const int give = qMin(excess - given, int((qint64(excess) * own + spare - 1) / spare));
        setColumnWidth(c, width - give);
        given += give;
    }
}
