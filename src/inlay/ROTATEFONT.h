#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

class QFont;
class QPainter;

// Draws one line of text at an angle. It keeps a font description (height, angle, weight,
// face ...) and, for each call of dispText, makes a font from it, draws the text with that
// font and gives the painter its own font back, so nothing of the call outlives it.
class ROTATEFONT
{
public:
    // The description, field for field as the system's logical font takes it.
    struct LogFont
    {
        std::int32_t lfHeight = 10; // character height in the surface's units (pixels)
        std::int32_t lfWidth = 0;
        std::int32_t lfEscapement = 0; // tenths of a degree, counter-clockwise
        std::int32_t lfOrientation = 0;
        std::int32_t lfWeight = 400;
        std::uint8_t lfItalic = 0;
        std::uint8_t lfUnderline = 0;
        std::uint8_t lfStrikeOut = 0;
        std::uint8_t lfCharSet = 0;
        std::uint8_t lfOutPrecision = 0;
        std::uint8_t lfClipPrecision = 0;
        std::uint8_t lfQuality = 2;
        std::uint8_t lfPitchAndFamily = 48;
        QByteArray lfFaceName = QByteArray("MS Sans Serif").leftJustified(32, ' '); // 32 characters, no end mark
    };

    ROTATEFONT() = default;

    // The height goes unchanged to the font: a height in the surface's units, not points.
    void setPointSize(std::int32_t size);
    // Whole degrees, counter-clockwise; an angle whose tenfold does not fit in 32 bits
    // throws std::overflow_error and leaves the angle as it was.
    void setAngle(std::int32_t angle);
    // Draws the text once with its reference point (its upper left corner before turning)
    // at x, y, in the painter's pen; the painter keeps its font.
    void dispText(QPainter *dc, const QString &text, std::int32_t x, std::int32_t y) const;

    const LogFont &logFont() const { return m_font; }
    // The font that one call of dispText makes from the description.
    QFont makeFont() const;

private:
    LogFont m_font;
};
