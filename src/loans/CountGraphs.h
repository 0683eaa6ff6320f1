#pragma once

#include <QList>
#include <QString>

#include "platform/db/Result.h"

class Database;

// The count graphs of the open catalogue: artists by category and role, albums by category
// and medium, tracks by their album's category and medium. Each table's pair is offered
// only when the table holds a row.
namespace CountGraphs {

struct Graph
{
    QString title;
    QString sql;
    QString valueField;
    QString labelField;
};

// The six graphs, in the order they are handed over.
const QList<Graph> &all();

// The pairs of the tables that are not empty, artists first, then albums, then tracks; the
// engine's error when a table cannot be read (never taken for an empty one).
Result<QList<Graph>> offered(const Database &db);

// Graph > Show Graph: the offered graphs handed to the graph component, or the message
// that there is nothing to show.
void showGraphs(const Database &db);

} // namespace CountGraphs
