#pragma once

#include <QLabel>

// A label that shows a file's path. A path wider than the label is shortened in the middle
// with "…", so that both its start and its end, the file's name, stay in view; text()
// keeps the whole path, which other windows read by the label's name.
class PathLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PathLabel(QWidget *parent = nullptr);

    // The text as it is drawn: the whole path when it fits.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textRect() const;
};
