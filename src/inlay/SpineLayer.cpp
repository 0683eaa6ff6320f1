#include "SpineLayer.h"

#include <QPainter>

SpineLayer::SpineLayer(QWidget *window) : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Large enough for the window at any face; the window clips it.
    setGeometry(0, 0, 4000, 4000);
}

void SpineLayer::draw(const ROTATEFONT &font, const QString &text, const QPoint &at, const QColor &colour,
                      const QColor &background)
{
    m_drawn = Drawn{font, text, at, colour, background};
    update();
}

void SpineLayer::clear()
{
    m_drawn.reset();
    update();
}

void SpineLayer::paintEvent(QPaintEvent *)
{
    if (!m_drawn)
        return;
    QPainter painter(this);
    // A painter on the printer lays each text out in the direction of its first letter; the
    // surface's own direction, which the screen's painter takes, makes the print read the same.
    painter.setLayoutDirection(layoutDirection());
    painter.setPen(m_drawn->colour);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(m_drawn->background);
    m_drawn->font.dispText(&painter, m_drawn->text, m_drawn->at.x(), m_drawn->at.y());
}
