#pragma once

#include <QLabel>

// A label whose text may be wider than the label: it is drawn cut, with "…" where the cut
// is, so that the part that matters stays in view. A name keeps its start (cut at its end
// in reading order, so a name that begins right to left keeps its first words, laid out
// right to left); a path keeps its start and its file's name (cut in the middle).
// text() keeps the whole text, which other windows read by the label's name.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(Qt::TextElideMode mode, QWidget *parent = nullptr);

    // The text as it is drawn: the whole text when it fits.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textRect() const;

    Qt::TextElideMode m_mode;
};
