#include "GraphWindow.h"

#include "platform/forms/Twips.h"

#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QLegend>
#include <QPieSeries>
#include <QPieSlice>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

GraphWindow::GraphWindow(const QList<GraphData> &graphs, Style style)
    : Form(QString::fromLatin1(kName)), m_graphs(graphs), m_style(style)
{
    setCaption(QStringLiteral(" Graphs"));
    setClientSizeTwips(12000, 8400);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_style.several) {
        // Two charts to a row; the window scrolls when they do not fit.
        auto *scroll = new QScrollArea(this);
        scroll->setWidgetResizable(true);
        auto *sheet = new QWidget;
        auto *grid = new QGridLayout(sheet);
        for (int i = 0; i < m_graphs.size(); ++i) {
            QChartView *view = chartOf(m_graphs[i]);
            view->setMinimumSize(Twips::size(5400, 4200));
            grid->addWidget(view, i / 2, i % 2);
            m_views << view;
        }
        scroll->setWidget(sheet);
        layout->addWidget(scroll);
    } else {
        auto *tabs = new QTabWidget(this);
        for (const GraphData &graph : std::as_const(m_graphs)) {
            QChartView *view = chartOf(graph);
            tabs->addTab(view, graph.title);
            m_views << view;
        }
        layout->addWidget(tabs);
    }
}

QChartView *GraphWindow::chartOf(const GraphData &graph) const
{
    auto *chart = new QChart;
    chart->setTitle(graph.note.isEmpty() ? graph.title : graph.title + u'\n' + graph.note);
    chart->setBackgroundBrush(m_style.background);
    auto *series = new QPieSeries;
    for (const auto &[label, value] : graph.points)
        series->append(QStringLiteral("%1 (%2)").arg(label).arg(value), value);
    chart->addSeries(series);
    chart->legend()->setVisible(m_style.legend && !graph.points.isEmpty());
    chart->legend()->setAlignment(Qt::AlignRight);
    if (!graph.error.isEmpty())
        chart->setTitle(chart->title() + QStringLiteral("\n(") + graph.error + u')');
    auto *view = new QChartView(chart);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

QList<QChart *> GraphWindow::charts() const
{
    QList<QChart *> out;
    for (QChartView *view : m_views)
        out << view->chart();
    return out;
}
