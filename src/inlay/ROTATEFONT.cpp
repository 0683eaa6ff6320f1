#include "ROTATEFONT.h"

#include "platform/print/RotatedText.h"

#include <QFont>
#include <QPainter>

#include <limits>
#include <stdexcept>

void ROTATEFONT::setPointSize(std::int32_t size) { m_font.lfHeight = size; }

void ROTATEFONT::setAngle(std::int32_t angle)
{
    const std::int64_t tenths = std::int64_t(angle) * 10;
    if (tenths > std::numeric_limits<std::int32_t>::max() || tenths < std::numeric_limits<std::int32_t>::min())
        throw std::overflow_error("ROTATEFONT::setAngle: angle out of range");
    m_font.lfEscapement = std::int32_t(tenths);
}

QFont ROTATEFONT::makeFont() const
{
    QFont font(QString::fromLatin1(m_font.lfFaceName).trimmed());
    // A positive height asks for that character height, a negative one for the height of
    // the characters without their leading; here both come to the size in pixels. Zero
    // leaves the default size.
    if (m_font.lfHeight != 0)
        font.setPixelSize(qAbs(m_font.lfHeight));
    // Weights run from 1 to 1000 on both sides; 0 asks for the default.
    font.setWeight(m_font.lfWeight == 0 ? QFont::Normal : QFont::Weight(qBound(1, int(m_font.lfWeight), 1000)));
    font.setItalic(m_font.lfItalic != 0);
    font.setUnderline(m_font.lfUnderline != 0);
    font.setStrikeOut(m_font.lfStrikeOut != 0);
    return font;
}

void ROTATEFONT::dispText(QPainter *dc, const QString &text, std::int32_t x, std::int32_t y) const
{
    if (!dc)
        return;
    const QFont before = dc->font();
    dc->setFont(makeFont());
    drawRotatedText(*dc, QPoint(x, y), m_font.lfEscapement, text);
    dc->setFont(before);
}
