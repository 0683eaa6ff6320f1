/*
 * Builds the six count graphs once and hands the ones worth drawing to the graph component. all()
 * pairs each title with the query CountReads gives for its count. offered() keeps the pairs of
 * tables that hold rows. showGraphs() reports a read error or an empty result; otherwise it splits
 * the graphs into the parallel lists the component takes and keeps the Window menu's close items
 * shown while the graph window is active.
 */
#include "CountGraphs.h"

#include "platform/db/Database.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/graph/GraphComponent.h"
#include "platform/graph/GraphWindow.h"
#include "shell/AppState.h"
#include "stores/CountReads.h"

namespace CountGraphs {

const QList<Graph> &all()
{
    // Built on the first call only; every later call returns the same list.
    static const QList<Graph> graphs = [] {
        const auto graph = [](const char *title, CountReads::Count count) {
            const CountReads::Query q = CountReads::query(count);
            return Graph{QString::fromLatin1(title), q.sql, q.valueField, q.labelField};
        };
        using C = CountReads::Count;
        return QList<Graph>{
            graph("Artists by Category", C::ArtistsByCategory), graph("Artists by Role", C::ArtistsByRole),
            graph("Albums by Category", C::AlbumsByCategory),   graph("Albums by Medium", C::AlbumsByMedium),
            graph("Tracks by Category", C::TracksByCategory),   graph("Tracks by Medium", C::TracksByMedium)};
    }();
    return graphs;
}

Result<QList<Graph>> offered(const Database &db)
{
    const auto read = CountReads(db).tablesWithRows();
    if (!read)
        return read.error();
    QList<Graph> out;
    // Pairs are picked by position, table t taking entries 2t and 2t+1, so all() must list each
    // table's two graphs together, in the order of the flags read. If only the second table holds
    // rows, the result is Albums by Category, then Albums by Medium.
    for (int table = 0; table < CountReads::kCounted; ++table)
        if ((*read)[size_t(table)])
            out << all()[table * 2] << all()[table * 2 + 1];
    return out;
}

void showGraphs(const Database &db)
{
    const Result<QList<Graph>> read = offered(db);
    if (!read) {
        TellUnreadable(read.error());
        return;
    }
    const QList<Graph> &graphs = *read;
    if (graphs.isEmpty()) {
        MsgBox(QStringLiteral("There are no records in the current Catalog\nthat can be displayed in the Graph."),
               Vb::Information | Vb::OKOnly);
        return;
    }
    QStringList titles, sqlTexts, valueFields, labelFields, notes;
    for (const Graph &g : graphs) {
        titles << g.title;
        sqlTexts << g.sql;
        valueFields << g.valueField;
        labelFields << g.labelField;
        // Every graph gets an empty note so that the five lists stay the same length.
        notes << QString();
    }
    GraphComponent component;
    component.setDatabaseName(App().CatalogPathAndName);
    component.setShowLegend(true);
    component.setMultiGraphs(true);
    component.setGraphBackGround(7);
    GraphWindow *shown = component.showGraph(titles, sqlTexts, valueFields, labelFields, notes);
    if (!shown)
        return;
    // The graphs' window has no button to close it: while it is the active window the
    // Window menu offers its close items, as it does for the calculator.
    Forms::runtime().showWindowMenus(true);
    // With shown as the context object, this connection is dropped when the window is destroyed.
    QObject::connect(&Forms::runtime(), &Forms::activeChildChanged, shown, [shown](Form *active) {
        if (active == shown)
            Forms::runtime().showWindowMenus(true);
    });
    QObject::connect(shown, &QObject::destroyed, [] { Forms::runtime().showWindowMenus(false); });
}

} // namespace CountGraphs
