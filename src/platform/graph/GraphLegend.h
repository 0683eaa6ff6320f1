#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

// A graph's legend: every group with its colour, its name and its count, none left out.
// The entries run down a column and on into the next, as many columns side by side as the
// width holds; the legend grows as tall as its rows need.
class GraphLegend : public QWidget
{
    Q_OBJECT

public:
    struct Entry
    {
        QString text;
        QColor color;
    };

    explicit GraphLegend(QWidget *parent = nullptr);

    void setEntries(const QList<Entry> &entries);
    const QList<Entry> &entries() const { return m_entries; }

    int columnsFor(int width) const;
    int rowsFor(int width) const;
    // Where entry i stands at the legend's present width, and its colour sample within it.
    QRect entryRect(int i) const;
    QRect swatchRect(int i) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int lineHeight() const;
    int columnWidth() const;
    void fitHeight();

    QList<Entry> m_entries;
    int m_columnWidth = 0;
};
