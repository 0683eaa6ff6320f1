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

// One row as it was read, to be shown: its row id (invalid: no row) and its values by
// column.
struct RowRead
{
    QVariant rowId;
    ColumnValues values{};

    bool isRow() const { return rowId.isValid(); }
    // The value of the column of that name, letter case aside; invalid when the row has none.
    QVariant value(const QString &column) const;
    bool operator==(const RowRead &) const = default;
};
