#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// The rows a record set or a lazy list reads, given in their parts: the rows of one table
// that meet a condition, in an order. The parts are the program's own SQL, written by the
// store that owns the table, with a "?" for every outside value; nobody reads them back
// out of a statement to learn what the rows are.
struct RecordSource
{
    // The table; with an alias ("Tracks t") where the columns or the joins name it so.
    QString table;
    // A condition on the table's columns, without the word WHERE; every row when empty.
    QString where = QString();
    // The values of the condition's "?" marks, in their order.
    QVariantList params = QVariantList();
    // The ORDER BY terms ("Title", "ChartDate DESC"); the table's own row-id order when
    // empty.
    QStringList order = QStringList();
    // The columns as a SELECT lists them; every column of the table when empty.
    QString columns = QString();
    // LEFT JOINs on a key of another table: more columns, never more rows.
    QString joins = QString();

    // What a SELECT lists, and what it reads them from.
    QString columnList() const { return columns.isEmpty() ? QStringLiteral("*") : columns; }
    QString from() const { return joins.isEmpty() ? table : table + u' ' + joins.trimmed(); }
    // Whether the rows are one table's own, each reached by its row id: no join, no alias.
    bool isOneTable() const { return joins.isEmpty() && !table.trimmed().contains(u' '); }
    // " WHERE ..." of the rows that also meet `extra` (a condition whose values come before
    // the source's own); empty for every row.
    QString filter(const QString &extra = QString()) const
    {
        QStringList parts;
        if (!extra.isEmpty())
            parts << extra;
        if (!where.isEmpty())
            parts << u'(' + where + u')';
        return parts.isEmpty() ? QString() : QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
    }
};
