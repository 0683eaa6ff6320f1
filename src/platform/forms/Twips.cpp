#include "Twips.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>

namespace Twips {

// How much wider this font sets the same text than the layout's, never less than 1.
static double textScale(const QFont &font)
{
    // The layouts were measured in 8.25-point "MS Sans Serif", whose letters average 6
    // pixels on an em of 11 pixels at 96 dots per inch: the base unit its dialogs were
    // sized by. The same average of this font, on its own em, gives the ratio.
    static constexpr double kLayoutLetterPerEm = 6.0 / 11.0;
    static const QString kLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const double em = QFontInfo(font).pixelSize();
    if (em <= 0)
        return 1.0;
    const double letter = QFontMetricsF(font).horizontalAdvance(kLetters) / kLetters.size();
    return qMax(1.0, letter / (kLayoutLetterPerEm * em));
}

int textToPx(int twips, const QFont &font) { return int(std::lround(twips * textScale(font) / kPerPixel)); }

int textFromPx(int px, const QFont &font) { return int(std::lround(fromPx(px) / textScale(font))); }

} // namespace Twips
