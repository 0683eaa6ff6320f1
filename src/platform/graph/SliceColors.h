#pragma once

#include <QColor>
#include <QList>

// The colours of a graph's slices, in order. No two slices of a graph share a colour: each
// new slice takes, of a range of lively colours, the one that stands farthest from every
// colour given before it, and never one close to the slice beside it (the last one's
// neighbours being the one before it and the first), so that a pie of forty groups still
// shows where one ends and the next begins and each legend entry names one slice alone.
QList<QColor> sliceColors(int count);

// How far apart two colours look: their distance in CIE L*a*b* (about 2.3 is the least
// difference an eye sees side by side).
double colourDistance(const QColor &a, const QColor &b);
