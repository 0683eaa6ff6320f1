// How a grid keeps its headings, numbers, dates and whole values from being cut.
#include "FlexGrid.h"

#include <QResizeEvent>
#include <QStyle>
#include <QTimer>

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
    // A taller grid shows more rows.
    if (event->size().height() > event->oldSize().height())
        requestFit();
}

int FlexGrid::textNeed(const QString &text) const
{
    if (text.isEmpty())
        return 0;
    int widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = qMax(widest, fontMetrics().horizontalAdvance(line));
    // The cell draws its text inside a margin on either side, and its grid line on the right.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return widest + 2 * margin + 1;
}

void FlexGrid::fitColumnsToText()
{
    const int first = rowAt(0);
    int last = rowAt(viewport()->height() - 1);
    if (last < 0)
        last = rows() - 1;
    for (int c = 0; c < cols(); ++c) {
        const int width = columnWidth(c);
        if (width <= 0 || isColumnHidden(c))
            continue; // a column hidden on purpose stays hidden
        int need = 0;
        for (int r = 0; r < shownFixedRows(); ++r)
            need = qMax(need, textNeed(textMatrix(r, c)));
        const bool whole = colShowsWhole(c);
        for (int r = qMax(first, fixedRows()); first >= 0 && r <= last; ++r) {
            if (isRowHidden(r))
                continue;
            const QString text = textMatrix(r, c);
            if (whole || isFigure(text))
                need = qMax(need, textNeed(text));
        }
        if (need > width)
            setColumnWidth(c, need);
    }
}
