/*
 * Draws each picture with QPainter onto a new transparent pixmap of its own size, so nothing is
 * loaded from files. The helpers share one geometry: every medal is 43 by 64, with its ribbon in
 * the top 30 rows and its emblem centred at (21.5, 45) below them. medal() picks the ribbon colour
 * and the emblem for each kind. The tick, the cross and the star are drawn with no shared state.
 */
#include "QuizPictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace QuizPictures {

namespace {

QPixmap blank(int width, int height)
{
    QPixmap p(width, height);
    // A new QPixmap's contents are undefined, so it is cleared first and only the drawn shapes
    // show.
    p.fill(Qt::transparent);
    return p;
}

// A star of five points around a centre, as a closed path.
QPainterPath starPath(QPointF centre, double outer, double inner)
{
    QPainterPath path;
    // Ten corners alternate between the outer radius (the points) and the inner one (the notches),
    // 36 degrees apart and starting straight up at -90 degrees; for example, i = 2 is a point at
    // -18 degrees.
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        i == 0 ? path.moveTo(point) : path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

// The ribbon: two bands that meet in a V above the medal.
void drawRibbon(QPainter &p, const QColor &colour)
{
    const QColor edge = colour.darker(150);
    p.setPen(QPen(edge, 1));
    p.setBrush(colour);
    // The two bands slope inwards from the top corners and share their bottom edge from x 17 to
    // 26, which is centred on 21.5 like the emblem.
    p.drawPolygon(QPolygonF{{6, 0}, {20, 0}, {26, 30}, {17, 30}});
    p.drawPolygon(QPolygonF{{23, 0}, {37, 0}, {26, 30}, {17, 30}});
    p.setPen(QPen(edge.darker(120), 1));
    p.drawLine(QPointF(21.5, 0), QPointF(21.5, 28));
}

void drawMetalDisc(QPainter &p, const QColor &metal, double radius)
{
    const QPointF centre(21.5, 45);
    // The gradient's focus sits up and to the left by a third of the radius, and it spreads over
    // 1.4 radii, so the disc is lit from the top left.
    QRadialGradient shine(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
    shine.setColorAt(0, metal.lighter(160));
    shine.setColorAt(1, metal.darker(130));
    p.setPen(QPen(metal.darker(170), 1.2));
    p.setBrush(shine);
    p.drawEllipse(centre, radius, radius);
}

} // namespace

QPixmap medal(QuizRules::Medal kind)
{
    if (kind == QuizRules::NoMedal)
        return QPixmap();
    QPixmap picture = blank(kMedalWidth, kMedalHeight);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // 21.5 is the middle of the 43-pixel width. For gold, the star's top point at 45 - 17 = 28
    // reaches just over the ribbon's bottom at 30.
    const QPointF centre(21.5, 45);
    switch (kind) {
    case QuizRules::Gold: {
        drawRibbon(p, QColor(200, 20, 30));
        const QColor gold(230, 180, 30);
        p.setPen(QPen(gold.darker(160), 1.2));
        p.setBrush(gold);
        p.drawPath(starPath(centre, 17, 7.5));
        break;
    }
    case QuizRules::Silver: {
        drawRibbon(p, QColor(245, 245, 245));
        const QColor silver(190, 195, 205);
        p.setPen(QPen(silver.darker(170), 1.2));
        p.setBrush(silver);
        QPainterPath cross;
        cross.addRect(centre.x() - 5, centre.y() - 16, 10, 32);
        cross.addRect(centre.x() - 16, centre.y() - 5, 32, 10);
        // With the path's default odd-even fill, the square where the two bars overlap would be
        // left empty; simplified() merges them into one outline.
        p.drawPath(cross.simplified());
        break;
    }
    case QuizRules::Bronze:
        drawRibbon(p, QColor(30, 140, 60));
        drawMetalDisc(p, QColor(185, 110, 50), 15);
        break;
    // NoMedal has already returned above; the case is here only so that the switch names every
    // kind.
    case QuizRules::NoMedal: break;
    }
    return picture;
}

QPixmap tick()
{
    QPixmap picture = blank(16, 16);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 200), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF{{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}});
    return picture;
}

QPixmap cross()
{
    QPixmap picture = blank(16, 16);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(220, 0, 0), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3, 3), QPointF(13, 13));
    p.drawLine(QPointF(13, 3), QPointF(3, 13));
    return picture;
}

QPixmap star()
{
    QPixmap picture = blank(24, 24);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor yellow(250, 200, 0);
    p.setPen(QPen(yellow.darker(170), 1));
    p.setBrush(yellow);
    // With its centre at 12.5, the top point lands at y 1.5 and the lower points at about 12.5 +
    // 11 × 0.81 ≈ 21.4.
    p.drawPath(starPath(QPointF(12, 12.5), 11, 4.8));
    return picture;
}

} // namespace QuizPictures
