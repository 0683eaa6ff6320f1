#pragma once

#include "GraphComponent.h"

#include "platform/forms/Form.h"

#include <QColor>
#include <QList>

class GraphLegend;
class QChart;
class QChartView;
class QPushButton;

// The window the graph component draws in: for each graph a pie chart over its legend, all
// of them side by side or one at a time under tabs. It opens with the graphs' titles and
// draws each graph as soon as its counts are read.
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

    // Draws graph i from its counts.
    void setGraph(int index, const GraphData &graph);

    const QList<GraphData> &graphs() const { return m_graphs; }
    QList<QChart *> charts() const;
    QList<GraphLegend *> legends() const;
    // Each graph, its chart over its legend: what is printed, one to a page.
    QList<QWidget *> panels() const { return m_panels; }

    // Every graph on the printer (or the PDF file a test names), one to a page, as it
    // shows. A job that cannot start is reported.
    void printGraphs();

    QPushButton *cmdPrint = nullptr;

    // The size the window was given, which it keeps when it first opens.
    QSize sizeHint() const override { return size(); }

private:
    QWidget *panelOf(const GraphData &graph);
    void draw(int index);

    QList<GraphData> m_graphs;
    Style m_style;
    QList<QWidget *> m_panels;
    QList<QChartView *> m_views;
    QList<GraphLegend *> m_legends;
};
