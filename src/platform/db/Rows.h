#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

// Rows read in one pass: the column names and every row's values (NULL as an invalid
// QVariant, integers as qint64, reals as double, text as QString).
struct Rows
{
    QStringList columns;
    QList<QVariantList> rows;

    bool isEmpty() const { return rows.isEmpty(); }
    // The column of that name, letter case aside; -1 when the rows have none.
    int columnIndex(const QString &name) const;
};
