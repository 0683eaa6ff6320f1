#pragma once

#include "GraphComponent.h"

#include "platform/forms/Form.h"

#include <QColor>
#include <QList>

#include <memory>

class GraphLegend;
class GraphPanel;
class QChart;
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
    // Each graph, its chart over its legend, as the window shows it.
    QList<GraphPanel *> panels() const { return m_panels; }

    // Every graph on the printer (or the PDF file a test names), one to a page: the same
    // chart, colours and legend, laid out at a page's width. A job that cannot start is
    // reported.
    void printGraphs();
    // The graphs as they go on paper, one panel to a page.
    QList<std::shared_ptr<GraphPanel>> pagePanels() const;
    static constexpr int kPageWidth = 720; // pixels: a page's printable width at 96 dpi

    QPushButton *cmdPrint = nullptr;

    // The size the window was given, which it keeps when it first opens.
    QSize sizeHint() const override { return size(); }

protected:
    // Esc closes the window, as it closes every window with a Close button.
    void keyPressEvent(QKeyEvent *event) override;

private:
    QList<GraphData> m_graphs;
    Style m_style;
    QList<GraphPanel *> m_panels;
};
