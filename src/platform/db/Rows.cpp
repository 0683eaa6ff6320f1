/*
 * Finds a column by name, letter case aside, and takes the first match: an index in Rows, or a
 * RowRead value.
 */
#include "Rows.h"

int Rows::columnIndex(const QString &name) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant RowRead::value(const QString &column) const
{
    for (const auto &[name, value] : values)
        if (name.compare(column, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}
