#pragma once

#include <QString>
#include <QStringList>

// A file's layout as the engine reads it: each table (with "counter" when its key never
// gives a deleted row's ID again), its columns ("Table.Column", declared type, not null,
// default, key, collation), then each index (name, table, unique, its columns). A file that
// was given its columns over the years has them in another order than one made at once:
// read by name, the two compare.
enum class ColumnOrder { AsDeclared, ByName };
QStringList layoutOf(const QString &path, ColumnOrder order = ColumnOrder::AsDeclared);
