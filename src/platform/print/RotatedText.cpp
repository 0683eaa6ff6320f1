#include "RotatedText.h"

#include <QFontMetrics>
#include <QPainter>

void drawRotatedText(QPainter &painter, const QPoint &reference, int tenthsOfDegree, const QString &text)
{
    if (text.isEmpty())
        return;
    const QTransform before = painter.transform();
    painter.translate(reference);
    // Counter-clockwise on the screen is a negative turn for the painter, whose y axis
    // points down.
    painter.rotate(-tenthsOfDegree / 10.0);
    painter.drawText(QPoint(0, painter.fontMetrics().ascent()), text);
    painter.setTransform(before);
}
