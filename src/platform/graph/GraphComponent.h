#pragma once

#include <QColor>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class Database;
class GraphWindow;

// One graph as read from the catalogue: a label and a value per row of its SQL.
struct GraphData
{
    QString title;
    QString note; // shown under the title when not empty
    QList<QPair<QString, double>> points;
    QString error; // why the SQL gave nothing, when it failed
};

// Runs a graph's SQL: every row gives a point named by the label field worth the value
// field; the rows whose label is NULL, empty or blanks give one point, "(none)".
GraphData readGraph(const Database &db, const QString &title, const QString &sql, const QString &valueField,
                    const QString &labelField, const QString &note = QString());

// The sixteen basic colours by number (0 black ... 7 light grey ... 15 white); any other
// number gives white.
QColor basicColor(int number);

// The graph component: told where the catalogue is and how to draw, then handed graphs as
// parallel lists (titles, SQL texts, value fields, label fields, notes) and asked to show
// them. It opens the catalogue itself, runs each SQL text and draws one chart per graph in
// a child window of the main window, which stays after the component is gone.
class GraphComponent
{
public:
    void setDatabaseName(const QString &path) { m_databaseName = path; }
    QString databaseName() const { return m_databaseName; }
    void setShowLegend(bool on) { m_showLegend = on; }
    // Several graphs at once, side by side; otherwise one at a time, chosen by tabs.
    void setMultiGraphs(bool on) { m_multiGraphs = on; }
    // The background: a basic colour by number.
    void setGraphBackGround(qint16 color) { m_background = color; }

    // Shows the graphs; nullptr when there is none, when the lists differ in length or
    // when the catalogue cannot be opened.
    GraphWindow *showGraph(const QStringList &titles, const QStringList &sqlTexts, const QStringList &valueFields,
                           const QStringList &labelFields, const QStringList &notes);

private:
    QString m_databaseName;
    bool m_showLegend = false;
    bool m_multiGraphs = false;
    qint16 m_background = 15;
};
