/*
 * Builds the graphs window by making one GraphPanel per graph, either in a scrolling two-column
 * grid or one per tab, with a Print button wired to printGraphs. m_graphs and m_panels are built
 * in the same order, so index i names the same graph in both; setGraph, charts and legends rely on
 * that pairing. Printing builds separate panels from m_graphs at kPageWidth instead of reusing the
 * window's panels.
 */
#include "GraphWindow.h"

#include "GraphLegend.h"
#include "GraphPanel.h"

#include "platform/forms/Controls.h"
#include "platform/forms/MessageService.h"
#include "platform/print/PrintWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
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
    Controls::make<&GraphWindow::cmdPrint>(this, {}, QStringLiteral("&Print"));
    cmdPrint->setToolTip(QStringLiteral(" Print the graphs, one to a page "));
    bar->addWidget(cmdPrint);
    bar->addStretch();
    layout->addLayout(bar);
    connect(cmdPrint, &QPushButton::clicked, this, &GraphWindow::printGraphs);

    for (const GraphData &graph : std::as_const(m_graphs)) {
        auto *panel = new GraphPanel(m_style.background, m_style.legend);
        panel->setGraph(graph);
        m_panels << panel;
    }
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
            // Tab i holds m_panels[i] and carries m_graphs[i]'s title, because both lists were
            // filled in the same loop order.
            tabs->addTab(scroll, m_graphs[i].title);
        }
        layout->addWidget(tabs);
    }
}

void GraphWindow::keyPressEvent(QKeyEvent *event)
{
    // Only a bare Esc closes the window; Esc with a modifier falls through to Form's handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Unload();
        return;
    }
    Form::keyPressEvent(event);
}

void GraphWindow::setGraph(int index, const GraphData &graph)
{
    // An out-of-range index is ignored; in range, both lists are indexed safely because the
    // constructor made one panel per graph.
    if (index < 0 || index >= m_graphs.size())
        return;
    m_graphs[index] = graph;
    m_panels[index]->setGraph(graph);
}

QList<QChart *> GraphWindow::charts() const
{
    QList<QChart *> out;
    for (GraphPanel *panel : m_panels)
        out << panel->chart();
    return out;
}

QList<GraphLegend *> GraphWindow::legends() const
{
    QList<GraphLegend *> out;
    for (GraphPanel *panel : m_panels)
        out << panel->legend();
    return out;
}

QList<std::shared_ptr<GraphPanel>> GraphWindow::pagePanels() const
{
    // A page is wider than a graph's place in the window: the legend spreads over more
    // columns there, and the graph stays large enough to read when it fills the page.
    QList<std::shared_ptr<GraphPanel>> pages;
    for (const GraphData &graph : m_graphs) {
        auto page = std::make_shared<GraphPanel>(m_style.background, m_style.legend);
        page->setGraph(graph);
        page->layOutAt(kPageWidth);
        pages << page;
    }
    return pages;
}

void GraphWindow::printGraphs()
{
    // pages holds the owning pointers, keeping every page panel alive while PrintPages works on
    // the raw pointers in widgets; they are freed when printGraphs returns.
    const QList<std::shared_ptr<GraphPanel>> pages = pagePanels();
    QList<QWidget *> widgets;
    for (const auto &page : pages)
        widgets << page.get();
    if (!Printing::PrintPages(widgets))
        MsgBox(QStringLiteral("The graphs could not be printed."), Vb::Exclamation | Vb::OKOnly);
}
