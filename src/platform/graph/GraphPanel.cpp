#include "GraphPanel.h"

#include "GraphLegend.h"
#include "SliceColors.h"

#include "platform/forms/Twips.h"
#include "platform/text/BidiText.h"

#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QPieSeries>
#include <QPieSlice>
#include <QVBoxLayout>

GraphPanel::GraphPanel(const QColor &background, bool legend)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    setPalette(palette);
    auto *column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetMinimumSize); // room for every row of its legend
    auto *chart = new QChart;
    chart->setBackgroundBrush(background);
    chart->setMargins(QMargins(2, 2, 2, 2));
    // The chart's own legend shows only the entries that fit beside the pie: ours shows
    // them all.
    chart->legend()->setVisible(false);
    m_view = new QChartView(chart);
    m_view->setRenderHint(QPainter::Antialiasing);
    // A graph is a picture: the keys scroll the area that holds the graphs, the one stop
    // Tab makes past the window's buttons.
    m_view->setFocusPolicy(Qt::NoFocus);
    m_view->setMinimumSize(Twips::size(5400, 3900));
    m_legend = new GraphLegend;
    m_legend->setVisible(legend);
    column->addWidget(m_view);
    column->addWidget(m_legend);
}

QChart *GraphPanel::chart() const { return m_view->chart(); }

void GraphPanel::setGraph(const GraphData &graph)
{
    QString title = graph.note.isEmpty() ? graph.title : graph.title + u'\n' + graph.note;
    if (!graph.error.isEmpty())
        title += QStringLiteral("\n(") + graph.error + u')';
    chart()->setTitle(title);
    chart()->removeAllSeries();
    if (graph.points.isEmpty()) {
        m_legend->setEntries({});
        return;
    }
    const QList<QColor> colors = sliceColors(int(graph.points.size()));
    auto *series = new QPieSeries;
    series->setPieSize(0.9);
    QList<GraphLegend::Entry> entries;
    for (int i = 0; i < graph.points.size(); ++i) {
        const auto &[label, value] = graph.points[i];
        // The slice's own label would only feed the chart's hidden legend, which lays out
        // every text it is given: the names live in our legend.
        QPieSlice *slice = series->append(QString(), value);
        slice->setBrush(colors[i]);
        // The white border parts one slice from the next. The one slice of a graph of one
        // group borders on none: white, its edge would be a radius drawn from the centre.
        slice->setBorderColor(graph.points.size() == 1 ? colors[i] : QColor(Qt::white));
        entries << GraphLegend::Entry{QStringLiteral("%1 (%2)").arg(BidiText::isolated(label)).arg(value), colors[i]};
    }
    chart()->addSeries(series);
    m_legend->setEntries(entries);
}

void GraphPanel::layOutAt(int width)
{
    const QMargins margins = layout()->contentsMargins();
    const int inner = width - margins.left() - margins.right();
    const int legendHeight = m_legend->isVisibleTo(this) ? m_legend->heightForWidth(inner) : 0;
    m_legend->setMinimumHeight(legendHeight);
    resize(width, margins.top() + m_view->minimumHeight() + layout()->spacing() + legendHeight + margins.bottom());
    layout()->activate();
}
