/*
 * Draws the outline views' button pictures at run time rather than loading them. letterStrip
 * paints 78 letter cells and allStrip paints two "ALL" cells, each through drawCell, which centres
 * bold text of one pixel size and colour in a cell.
 */
#include "LetterPictures.h"

#include <QPainter>

namespace {

const QColor kBackground(192, 192, 192);

void drawCell(QPainter &p, const QRect &cell, const QString &text, const QColor &colour, int pixelSize)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setBold(true);
    font.setPixelSize(pixelSize);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(cell, Qt::AlignCenter, text);
}

} // namespace

QPixmap letterStrip()
{
    QPixmap strip(390, 180);
    strip.fill(kBackground);
    QPainter p(&strip);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor colours[] = {Qt::black, QColor(128, 128, 128), QColor(0, 0, 255)};
    // The cell sets its place, letter and colour: cell 27 is column 1 of row 2, so at (30, 60);
    // its letter is 'A' + 27 % 26, "B"; its colour is colours[27 / 26], the grey.
    for (int cell = 0; cell < 78; ++cell) {
        const QRect r((cell % 13) * 30, (cell / 13) * 30, 30, 30);
        drawCell(p, r, QString(QChar(u'A' + cell % 26)), colours[cell / 26], 18);
    }
    return strip;
}

QPixmap allStrip()
{
    QPixmap strip(120, 60);
    strip.fill(kBackground);
    QPainter p(&strip);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawCell(p, QRect(0, 0, 60, 60), QStringLiteral("ALL"), Qt::black, 20);
    drawCell(p, QRect(60, 0, 60, 60), QStringLiteral("ALL"), QColor(0, 0, 255), 20);
    return strip;
}
