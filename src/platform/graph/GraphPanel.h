#pragma once

#include "GraphComponent.h"

#include <QColor>
#include <QWidget>

class GraphLegend;
class QChart;
class QChartView;

// One graph: its pie chart over its legend, on the graphs' background.
class GraphPanel : public QWidget
{
    Q_OBJECT

public:
    GraphPanel(const QColor &background, bool legend);

    // Draws the graph from its counts (or shows its title alone while it has none).
    void setGraph(const GraphData &graph);

    QChart *chart() const;
    GraphLegend *legend() const { return m_legend; }

    // Lays the panel out at that width, as tall as its legend needs: how it goes on paper,
    // where the legend has a page's width to spread its columns over.
    void layOutAt(int width);

private:
    QChartView *m_view = nullptr;
    GraphLegend *m_legend = nullptr;
};
