/*
 * Paints a label's plain text cut to fit its width, shortened in the middle, inside its frame and
 * margins, with the label's own alignment, palette and enabled state.
 */
#include "PathLabel.h"

#include <QPainter>
#include <QStyle>

PathLabel::PathLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText); // a path is never markup, whatever characters it holds
}

QRect PathLabel::textRect() const
{
    // Eliding and drawing both use this rect, so the cut text fits where it is drawn.
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

QString PathLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, textRect().width());
}

void PathLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, textRect(), int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                          isEnabled(), shownText(), foregroundRole());
}
