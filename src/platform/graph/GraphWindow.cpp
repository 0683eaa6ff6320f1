#include "GraphWindow.h"

#include "GraphLegend.h"

#include "platform/forms/MessageService.h"
#include "platform/forms/Twips.h"
#include "platform/print/PrintWindow.h"

#include <QChart>
#include <QCoreApplication>
#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLegend>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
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
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(4, 4, 4, 0);
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setToolTip(QStringLiteral(" Print the graphs, one to a page "));
    bar->addWidget(cmdPrint);
    bar->addStretch();
    layout->addLayout(bar);
    connect(cmdPrint, &QPushButton::clicked, this, &GraphWindow::printGraphs);

    for (const GraphData &graph : std::as_const(m_graphs))
        m_panels << panelOf(graph);
    if (m_style.several) {
        // Two graphs to a row; the window scrolls when they do not fit.
        auto *scroll = new QScrollArea(this);
        scroll->setWidgetResizable(true);
        auto *sheet = new QWidget;
        auto *grid = new QGridLayout(sheet);
        // The sheet grows with a legend drawn after the window opened, and the window
        // scrolls to it.
        grid->setSizeConstraint(QLayout::SetMinimumSize);
        for (int i = 0; i < m_panels.size(); ++i)
            grid->addWidget(m_panels[i], i / 2, i % 2, Qt::AlignTop);
        scroll->setWidget(sheet);
        layout->addWidget(scroll);
    } else {
        auto *tabs = new QTabWidget(this);
        for (int i = 0; i < m_panels.size(); ++i) {
            auto *scroll = new QScrollArea;
            scroll->setWidgetResizable(true);
            scroll->setWidget(m_panels[i]);
            tabs->addTab(scroll, m_graphs[i].title);
        }
        layout->addWidget(tabs);
    }
    for (int i = 0; i < m_graphs.size(); ++i)
        draw(i);
}

QWidget *GraphWindow::panelOf(const GraphData &graph)
{
    auto *panel = new QWidget;
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, m_style.background);
    panel->setPalette(palette);
    auto *column = new QVBoxLayout(panel);
    column->setSizeConstraint(QLayout::SetMinimumSize); // room for every row of its legend
    auto *chart = new QChart;
    chart->setBackgroundBrush(m_style.background);
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->setTitle(graph.title);
    // The chart's own legend shows only the entries that fit beside the pie: ours shows
    // them all.
    chart->legend()->setVisible(false);
    auto *view = new QChartView(chart);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(Twips::size(5400, 3900));
    auto *legend = new GraphLegend;
    legend->setVisible(m_style.legend);
    column->addWidget(view);
    column->addWidget(legend);
    m_views << view;
    m_legends << legend;
    return panel;
}

void GraphWindow::setGraph(int index, const GraphData &graph)
{
    if (index < 0 || index >= m_graphs.size())
        return;
    m_graphs[index] = graph;
    draw(index);
}

void GraphWindow::draw(int index)
{
    const GraphData &graph = m_graphs[index];
    QChart *chart = m_views[index]->chart();
    QString title = graph.note.isEmpty() ? graph.title : graph.title + u'\n' + graph.note;
    if (!graph.error.isEmpty())
        title += QStringLiteral("\n(") + graph.error + u')';
    chart->setTitle(title);
    chart->removeAllSeries();
    if (graph.points.isEmpty()) {
        m_legends[index]->setEntries({});
        return;
    }
    const QList<QColor> colors = sliceColors(int(graph.points.size()));
    auto *series = new QPieSeries;
    series->setPieSize(0.9);
    QList<GraphLegend::Entry> entries;
    for (int i = 0; i < graph.points.size(); ++i) {
        const auto &[label, value] = graph.points[i];
        const QString text = QStringLiteral("%1 (%2)").arg(label).arg(value);
        // The slice's own label would only feed the chart's hidden legend, which lays out
        // every text it is given: the names live in our legend.
        QPieSlice *slice = series->append(QString(), value);
        slice->setBrush(colors[i]);
        slice->setBorderColor(Qt::white);
        entries << GraphLegend::Entry{text, colors[i]};
    }
    chart->addSeries(series);
    m_legends[index]->setEntries(entries);
}

QList<QChart *> GraphWindow::charts() const
{
    QList<QChart *> out;
    for (QChartView *view : m_views)
        out << view->chart();
    return out;
}

QList<GraphLegend *> GraphWindow::legends() const { return m_legends; }

void GraphWindow::printGraphs()
{
    // A graph drawn a moment ago may still wait for its legend's room: the page gets the
    // panel as it will show.
    QCoreApplication::sendPostedEvents();
    if (!Printing::PrintPages(m_panels))
        MsgBox(QStringLiteral("The graphs could not be printed."), Vb::Exclamation | Vb::OKOnly,
               QStringLiteral("SONDRILLA"));
}
