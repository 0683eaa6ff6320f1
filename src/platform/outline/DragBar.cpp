/*
 * A left press starts a drag and makes the line in the parent once; moves place it, the bar's
 * width and height, centred on the mouse in parent coordinates; the left release hides it and
 * emits dropped in the bar's coordinates.
 */
#include "DragBar.h"

#include <QMouseEvent>
#include <QRubberBand>

DragBar::DragBar(QWidget *parent) : QFrame(parent) { setCursor(Qt::SizeHorCursor); }

void DragBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QFrame::mousePressEvent(event);
    m_dragging = true;
    if (parentWidget() && !m_line)
        m_line = new QRubberBand(QRubberBand::Line, parentWidget());
}

void DragBar::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging || !m_line)
        return QFrame::mouseMoveEvent(event);
    const QPoint at = mapToParent(event->position().toPoint());
    m_line->setGeometry(at.x() - width() / 2, y(), width(), height());
    m_line->show();
}

void DragBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging || event->button() != Qt::LeftButton)
        return QFrame::mouseReleaseEvent(event);
    m_dragging = false;
    if (m_line)
        m_line->hide();
    emit dropped(event->position().toPoint());
}
