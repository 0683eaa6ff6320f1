#include "CountGraphs.h"

#include "platform/db/Database.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/graph/GraphComponent.h"
#include "platform/graph/GraphWindow.h"
#include "shell/AppState.h"

namespace CountGraphs {

const QList<Graph> &all()
{
    static const QList<Graph> graphs{
        {QStringLiteral("Artists by Category"),
         QStringLiteral("SELECT COUNT(Artist) AS TotalArtist, PrimaryCategory FROM Artists GROUP BY PrimaryCategory"),
         QStringLiteral("TotalArtist"), QStringLiteral("PrimaryCategory")},
        {QStringLiteral("Artists by Role"),
         QStringLiteral("SELECT COUNT(Artist) AS TotalArtist, PrimaryRole FROM Artists GROUP BY PrimaryRole"),
         QStringLiteral("TotalArtist"), QStringLiteral("PrimaryRole")},
        {QStringLiteral("Albums by Category"),
         QStringLiteral("SELECT COUNT(ID) AS TotalAlbum, Category FROM Albums GROUP BY Category"),
         QStringLiteral("TotalAlbum"), QStringLiteral("Category")},
        {QStringLiteral("Albums by Medium"),
         QStringLiteral("SELECT COUNT(ID) AS TotalAlbum, Medium FROM Albums GROUP BY Medium"),
         QStringLiteral("TotalAlbum"), QStringLiteral("Medium")},
        {QStringLiteral("Tracks by Category"),
         QStringLiteral("SELECT COUNT(Tracks.ID) AS TotalTracks, Albums.Category FROM Tracks INNER JOIN Albums ON "
                        "Tracks.Album = Albums.ID GROUP BY Albums.Category"),
         QStringLiteral("TotalTracks"), QStringLiteral("Category")},
        {QStringLiteral("Tracks by Medium"),
         QStringLiteral("SELECT COUNT(Tracks.ID) AS TotalTracks, Albums.Medium FROM Tracks INNER JOIN Albums ON "
                        "Tracks.Album = Albums.ID GROUP BY Albums.Medium"),
         QStringLiteral("TotalTracks"), QStringLiteral("Medium")},
    };
    return graphs;
}

Result<QList<Graph>> offered(const Database &db)
{
    // One probe per table, each reading at most one row.
    static const char *const probes[] = {"SELECT Artist FROM Artists LIMIT 1", "SELECT ID FROM Albums LIMIT 1",
                                         "SELECT ID FROM TRACKS LIMIT 1"};
    QList<Graph> out;
    for (int table = 0; table < 3; ++table) {
        const QueryResult r = db.query(QString::fromLatin1(probes[table]));
        if (!r.ok())
            return r.error;
        if (!r.rows.isEmpty())
            out << all()[table * 2] << all()[table * 2 + 1];
    }
    return out;
}

void mnuShowGraph_Click()
{
    const Result<QList<Graph>> read = offered(App().CatalogDatabase);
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
    QObject::connect(&Forms::runtime(), &Forms::activeChildChanged, shown, [shown](Form *active) {
        if (active == shown)
            Forms::runtime().showWindowMenus(true);
    });
    QObject::connect(shown, &QObject::destroyed, [] { Forms::runtime().showWindowMenus(false); });
}

} // namespace CountGraphs
