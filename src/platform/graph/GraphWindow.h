#pragma once

#include "GraphComponent.h"

#include "platform/forms/Form.h"

#include <QColor>
#include <QList>

class QChart;
class QChartView;

// The window the graph component draws in: one pie chart per graph, all of them side by
// side or one at a time under tabs.
class GraphWindow : public Form
{
    Q_OBJECT

public:
    static constexpr const char *kName = "GraphWindow";
    struct Style
    {
        bool legend = true;
        bool several = true;
        QColor background = Qt::white;
    };

    GraphWindow(const QList<GraphData> &graphs, Style style);

    const QList<GraphData> &graphs() const { return m_graphs; }
    QList<QChart *> charts() const;

    // The size the window was given, which it keeps when it first opens.
    QSize sizeHint() const override { return size(); }

private:
    QChartView *chartOf(const GraphData &graph) const;

    QList<GraphData> m_graphs;
    Style m_style;
    QList<QChartView *> m_views;
};
