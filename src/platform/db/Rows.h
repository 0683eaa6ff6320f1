#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

#include <utility>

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

// The values of one row by column, in the order they were given: what a window collected
// of an entry, and what a store writes of it (NULL as an invalid QVariant).
using ColumnValues = QList<std::pair<QString, QVariant>>;
