#pragma once

#include "ROTATEFONT.h"

#include <QColor>
#include <QPoint>
#include <QWidget>

#include <optional>

// The CD designer's own drawing surface, laid over the inlay and under the controls: it
// holds the spine text as it was drawn, with the font and colours of that moment, so that
// a repaint of the window (or its print) shows it again until the surface is cleared. The
// text stands on its own background colour, as text drawn on a window does.
class SpineLayer : public QWidget
{
    Q_OBJECT

public:
    explicit SpineLayer(QWidget *window);

    void draw(const ROTATEFONT &font, const QString &text, const QPoint &at, const QColor &colour,
              const QColor &background);
    void clear();
    bool isEmpty() const { return !m_drawn; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Drawn
    {
        ROTATEFONT font;
        QString text;
        QPoint at;
        QColor colour;
        QColor background;
    };
    std::optional<Drawn> m_drawn;
};
