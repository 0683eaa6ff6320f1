/*
 * Lays out legend entries down each column and on into the next. setEntries measures the widest
 * entry to get one column width for all. columnsFor and rowsFor derive the grid from a width, and
 * entryRect places each entry in that grid. heightForWidth and fitHeight keep the minimum height
 * equal to the rows needed, rerun on every resize, so no row is cut off.
 */
#include "GraphLegend.h"

#include <QPainter>

namespace {

constexpr int kMargin = 6;
constexpr int kGap = 16; // between a column's longest entry and the next column
constexpr int kSwatchGap = 6;

} // namespace

GraphLegend::GraphLegend(QWidget *parent) : QWidget(parent)
{
    // Height-for-width makes layouts ask heightForWidth rather than use a fixed height.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void GraphLegend::setEntries(const QList<Entry> &entries)
{
    m_entries = entries;
    m_columnWidth = 0;
    const QFontMetrics metrics(font());
    for (const Entry &e : m_entries)
        m_columnWidth = qMax(m_columnWidth, lineHeight() + kSwatchGap + metrics.horizontalAdvance(e.text) + kGap);
    updateGeometry();
    fitHeight();
    update();
}

int GraphLegend::lineHeight() const { return QFontMetrics(font()).height() + 4; }

// Never below 1, so that columnsFor never divides by zero, even with no entries.
int GraphLegend::columnWidth() const { return qMax(1, m_columnWidth); }

int GraphLegend::columnsFor(int width) const
{
    if (m_entries.isEmpty())
        return 0;
    // Example: a width of 300 and a column width of 90 give (300 - 12) / 90 = 3 columns. The
    // result is bounded to at least 1 and at most the entry count, so a narrow width still gets
    // one column.
    return int(qBound(qsizetype(1), qsizetype((width - 2 * kMargin) / columnWidth()), m_entries.size()));
}

int GraphLegend::rowsFor(int width) const
{
    const int columns = columnsFor(width);
    // Rounded up: 7 entries in 3 columns need 3 rows.
    return columns == 0 ? 0 : int((m_entries.size() + columns - 1) / columns);
}

int GraphLegend::heightForWidth(int width) const
{
    return m_entries.isEmpty() ? 0 : rowsFor(width) * lineHeight() + 2 * kMargin;
}

QSize GraphLegend::sizeHint() const
{
    // The preferred width holds two columns, or one when there is a single entry.
    const int width = columnWidth() * int(qMin<qsizetype>(2, m_entries.size())) + 2 * kMargin;
    return QSize(width, heightForWidth(width));
}

QSize GraphLegend::minimumSizeHint() const
{
    const int width = columnWidth() + 2 * kMargin;
    return QSize(width, heightForWidth(width));
}

QRect GraphLegend::entryRect(int i) const
{
    const int rows = rowsFor(width());
    if (i < 0 || i >= m_entries.size() || rows == 0)
        return {};
    // For example, with 3 rows, entry 4 stands in column 1, row 1. The width leaves out kGap, so
    // the gap stays empty.
    return QRect(kMargin + (i / rows) * columnWidth(), kMargin + (i % rows) * lineHeight(), columnWidth() - kGap,
                 lineHeight());
}

QRect GraphLegend::swatchRect(int i) const
{
    const QRect entry = entryRect(i);
    // The swatch is 6 pixels shorter than the line, leaving 3 pixels above and below it.
    const int side = lineHeight() - 6;
    return QRect(entry.left() + 1, entry.top() + 3, side, side);
}

void GraphLegend::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    for (int i = 0; i < m_entries.size(); ++i) {
        const QRect swatch = swatchRect(i);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(m_entries[i].color);
        p.drawRect(swatch);
        const QRect entry = entryRect(i);
        p.drawText(entry.adjusted(swatch.width() + kSwatchGap + 2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   m_entries[i].text);
    }
}

void GraphLegend::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitHeight();
}

// Every row in view: the legend asks for the height its present width needs.
void GraphLegend::fitHeight()
{
    const int needed = heightForWidth(width());
    // The height is compared first, so an unchanged height is not set again.
    if (minimumHeight() != needed)
        setMinimumHeight(needed);
}
