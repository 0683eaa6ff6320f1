#pragma once

#include <QLabel>

// A label that shows a text wider than itself cut where the mode says (ElideRight: its
// start stays in view), with "…" in place of what is left out; text() keeps the whole
// text, which other windows read by the label's name. The text is plain, never markup, and
// laid out in its own direction: one that begins right to left keeps its first words, read
// right to left.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget *parent = nullptr, Qt::TextElideMode mode = Qt::ElideRight);

    // The text as it is drawn: the whole text when it fits.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textRect() const;

    Qt::TextElideMode m_mode;
};
