#include "GraphComponent.h"

#include "GraphWindow.h"

#include "platform/db/Database.h"
#include "platform/forms/Busy.h"

#include <QEventLoop>
#include <QPointer>

#include <thread>

namespace {

int columnNamed(const QStringList &columns, const QString &name)
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

GraphData readGraph(const Database &db, const QString &title, const QString &sql, const QString &valueField,
                    const QString &labelField, const QString &note)
{
    GraphData graph{title, note, {}, {}};
    const Result<Rows> rows = db.query(sql);
    if (!rows.ok()) {
        graph.error = rows.error().text;
        return graph;
    }
    const int value = columnNamed(rows->columns, valueField);
    const int label = columnNamed(rows->columns, labelField);
    if (value < 0 || label < 0) {
        graph.error = QStringLiteral("The rows have no field \"%1\".").arg(value < 0 ? valueField : labelField);
        return graph;
    }
    // The rows of no value, of an empty one and of blanks are one group to the user, who
    // sees nothing in any of them: one slice, named.
    qsizetype blank = -1;
    for (const QVariantList &row : rows->rows) {
        const QString name = row.value(label).toString();
        const double count = row.value(value).toDouble();
        if (!name.trimmed().isEmpty()) {
            graph.points.append({name, count});
        } else if (blank >= 0) {
            graph.points[blank].second += count;
        } else {
            blank = graph.points.size();
            graph.points.append({QStringLiteral("(none)"), count});
        }
    }
    return graph;
}

QColor basicColor(int number)
{
    // Black, blue, green, cyan, red, magenta, yellow, light grey; then their bright forms
    // from dark grey to white.
    static const QRgb colors[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
                                    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    if (number < 0 || number > 15)
        return QColor(Qt::white);
    return QColor(colors[number]);
}

GraphWindow *GraphComponent::showGraph(const QStringList &titles, const QStringList &sqlTexts,
                                       const QStringList &valueFields, const QStringList &labelFields,
                                       const QStringList &notes)
{
    const qsizetype n = titles.size();
    if (n == 0 || sqlTexts.size() != n || valueFields.size() != n || labelFields.size() != n)
        return nullptr;
    // A reader of its own, used by the counting thread alone: the window shows at once and
    // each graph is drawn here as its counts arrive, the window painted all the while, so
    // that drawing one graph overlaps counting the next.
    const Result<Database> reader = Database::openReader(m_databaseName);
    if (!reader)
        return nullptr;
    const Database db = *reader;
    const WaitCursor wait;
    QList<GraphData> graphs;
    for (qsizetype i = 0; i < n; ++i)
        graphs.append(GraphData{titles[i], notes.value(i), {}, {}});
    QPointer<GraphWindow> window = new GraphWindow(
        graphs, GraphWindow::Style{m_showLegend, m_multiGraphs, basicColor(m_background)});
    window->Show();
    QEventLoop drawing;
    std::thread counting([&] {
        for (qsizetype i = 0; i < n; ++i) {
            GraphData graph = readGraph(db, titles[i], sqlTexts[i], valueFields[i], labelFields[i], notes.value(i));
            QMetaObject::invokeMethod(
                &drawing,
                [&window, i, graph = std::move(graph)] {
                    if (window) // the window may have gone while the counts were read
                        window->setGraph(int(i), graph);
                },
                Qt::QueuedConnection);
        }
        QMetaObject::invokeMethod(&drawing, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // The user's input waits: nothing may change the window under the graphs being drawn.
    drawing.exec(QEventLoop::ExcludeUserInputEvents);
    counting.join();
    KeepPainted(); // the last graph's layout and paint, asked for as it was drawn
    return window;
}
