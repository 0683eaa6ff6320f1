#include "GraphLegend.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr int kMargin = 6;
constexpr int kGap = 16; // between a column's longest entry and the next column
constexpr int kSwatchGap = 6;

// The steps round the colour wheel from one slice to the next: the golden angle, so that
// neighbours stand far apart and no two of many slices meet on the same hue; lightness
// turns too, so that hues that come close again differ in shade.
QColor sliceColor(int i, double hueShift = 0)
{
    static const double kLightness[] = {0.45, 0.62, 0.33};
    const double hue = std::fmod(i * 137.508 + hueShift, 360.0);
    return QColor::fromHslF(float(hue / 360.0), 0.72f, float(kLightness[i % 3]));
}

// How far apart two colours look, roughly as the eye weighs red, green and blue.
double apart(const QColor &a, const QColor &b)
{
    const double r = (a.red() + b.red()) / 2.0;
    const double dr = a.red() - b.red(), dg = a.green() - b.green(), db = a.blue() - b.blue();
    return std::sqrt((2 + r / 256) * dr * dr + 4 * dg * dg + (2 + (255 - r) / 256) * db * db);
}

} // namespace

QList<QColor> sliceColors(int count)
{
    QList<QColor> colors;
    for (int i = 0; i < count; ++i)
        colors << sliceColor(i);
    // The last slice meets the first as well: of a few turns of its hue, it takes the one
    // that stands farthest from both of its neighbours.
    if (count > 2) {
        const int last = count - 1;
        double best = -1;
        for (double shift = 0; shift < 360; shift += 30) {
            const QColor candidate = sliceColor(last, shift);
            const double gap = qMin(apart(candidate, colors[last - 1]), apart(candidate, colors[0]));
            if (gap > best) {
                best = gap;
                colors[last] = candidate;
            }
        }
    }
    return colors;
}

GraphLegend::GraphLegend(QWidget *parent) : QWidget(parent)
{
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

int GraphLegend::columnWidth() const { return qMax(1, m_columnWidth); }

int GraphLegend::columnsFor(int width) const
{
    if (m_entries.isEmpty())
        return 0;
    return int(qBound(qsizetype(1), qsizetype((width - 2 * kMargin) / columnWidth()), m_entries.size()));
}

int GraphLegend::rowsFor(int width) const
{
    const int columns = columnsFor(width);
    return columns == 0 ? 0 : int((m_entries.size() + columns - 1) / columns);
}

int GraphLegend::heightForWidth(int width) const
{
    return m_entries.isEmpty() ? 0 : rowsFor(width) * lineHeight() + 2 * kMargin;
}

QSize GraphLegend::sizeHint() const
{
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
    return QRect(kMargin + (i / rows) * columnWidth(), kMargin + (i % rows) * lineHeight(), columnWidth() - kGap,
                 lineHeight());
}

QRect GraphLegend::swatchRect(int i) const
{
    const QRect entry = entryRect(i);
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
    if (minimumHeight() != needed)
        setMinimumHeight(needed);
}
