#pragma once

#include <QFrame>
#include <QPointer>

class QRubberBand;

// A bar the user drags with the mouse to another control: a line follows the mouse while
// it is held, and letting go reports where, in the bar's own coordinates; the window
// decides what the control under that point does with it.
class DragBar : public QFrame
{
    Q_OBJECT

public:
    explicit DragBar(QWidget *parent = nullptr);

signals:
    void dropped(const QPoint &position);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_dragging = false;
    QPointer<QRubberBand> m_line;
};
