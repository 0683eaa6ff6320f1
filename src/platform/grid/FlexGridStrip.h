#pragma once

#include "FlexGrid.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

// The strip above the scrolled rows that shows the fixed rows. It stands where the table's
// column header would, so it scrolls sideways with the columns and takes their widths; the
// grid paints the cells, and the mouse on them goes on to the grid's cells.
class FlexGrid::FixedRowsStrip : public QHeaderView
{
public:
    explicit FixedRowsStrip(FlexGrid *grid) : QHeaderView(Qt::Horizontal, grid), m_grid(grid)
    {
        setSectionsClickable(false);
        setHighlightSections(false);
        setFocusPolicy(Qt::NoFocus);
    }

    QSize sizeHint() const override { return QSize(QHeaderView::sizeHint().width(), m_grid->fixedRowsHeight()); }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(viewport());
        painter.fillRect(event->rect(), m_grid->palette().brush(QPalette::Base));
        m_grid->paintFixedRows(&painter, this);
    }
    void mousePressEvent(QMouseEvent *event) override { forward(event); }
    void mouseReleaseEvent(QMouseEvent *event) override { forward(event); }
    void mouseMoveEvent(QMouseEvent *event) override { forward(event); }
    void mouseDoubleClickEvent(QMouseEvent *event) override { forward(event); }
    // The wheel scrolls the rows, wherever over the grid it turns.
    void wheelEvent(QWheelEvent *event) override { QCoreApplication::sendEvent(m_grid->viewport(), event); }

private:
    void forward(QMouseEvent *event)
    {
        QWidget *cells = m_grid->viewport();
        const QPointF at = cells->mapFrom(m_grid, viewport()->mapTo(m_grid, event->position().toPoint()));
        QMouseEvent moved(event->type(), at, event->globalPosition(), event->button(), event->buttons(),
                          event->modifiers(), event->pointingDevice());
        QCoreApplication::sendEvent(cells, &moved);
        event->setAccepted(moved.isAccepted());
    }

    FlexGrid *m_grid;
};
