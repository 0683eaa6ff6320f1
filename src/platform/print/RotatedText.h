#pragma once

#include <QPoint>
#include <QString>

class QPainter;

// Draws one line of text in the painter's current font, pen and background mode, its base
// line turned counter-clockwise by the angle (in tenths of a degree, as the screen's y axis
// runs down), from its reference point: the upper left corner of the text before turning.
// The painter leaves with its transform as it came.
void drawRotatedText(QPainter &painter, const QPoint &reference, int tenthsOfDegree, const QString &text);
