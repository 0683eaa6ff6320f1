#pragma once

#include <QRect>
#include <QSize>

#include <cmath>

class QFont;

// Sizes and positions are given in twips (1/1440 inch) and converted here only: 15 twips
// to a pixel, as at 96 dots per inch.
namespace Twips {

inline constexpr int kPerPixel = 15;

inline int toPx(int twips) { return int(std::lround(double(twips) / kPerPixel)); }
inline int fromPx(int px) { return px * kPerPixel; }
inline QRect rect(int left, int top, int width, int height)
{
    return QRect(toPx(left), toPx(top), toPx(width), toPx(height));
}
inline QSize size(int width, int height) { return QSize(toPx(width), toPx(height)); }

// The layouts' widths for text (grid columns) were measured in a narrower font than the
// ones found here: a width for text, given in twips, in pixels of this font, so that what
// fitted the layout's font fits this one.
int textToPx(int twips, const QFont &font);
// The twips of the layout's measure that come out as px pixels of this font.
int textFromPx(int px, const QFont &font);

} // namespace Twips
