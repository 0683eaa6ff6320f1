#pragma once

#include "DbError.h"

#include <QList>
#include <QStringList>
#include <QVariant>

// Rows read in one pass: the column names and every row's values (NULL as an invalid
// QVariant, integers as qint64, reals as double, text as QString).
struct QueryResult
{
    QStringList columns;
    QList<QVariantList> rows;
    DbError error;

    bool ok() const { return !error.isError(); }
    bool isEmpty() const { return rows.isEmpty(); }
    int columnIndex(const QString &name) const;
};
