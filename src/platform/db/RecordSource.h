#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// A column the rows are ordered by ("Title", "t.Title" behind its table's alias), and its
// sense. Always a column, or an expression of columns in brackets that an index of its own
// reads (with its collation after them): a reader may hide its index behind a unary plus,
// or test it for NULL, without taking any text apart.
struct OrderTerm
{
    QString column;
    bool descending = false;

    // The term as an ORDER BY lists it: "Title", "ChartDate Desc".
    QString text() const { return descending ? column + QStringLiteral(" Desc") : column; }
    bool operator==(const OrderTerm &) const = default;
};

// The rows a record set or a lazy list reads, given in their parts: the rows of one table
// that meet a condition, in an order. The parts are the program's own SQL, written by the
// store that owns the table, with a "?" for every outside value; nobody reads them back
// out of a statement to learn what the rows are.
struct RecordSource
{
    // The table, by its own name.
    QString table;
    // The name the columns and the joins give the table ("t" for "t.Title"); empty where they
    // use its own.
    QString alias = QString();
    // A condition on the table's columns, without the word WHERE; every row when empty.
    QString where = QString();
    // The values of the condition's "?" marks, in their order.
    QVariantList params = QVariantList();
    // The columns the rows are ordered by; the table's own row-id order when empty.
    QList<OrderTerm> order = QList<OrderTerm>();
    // The columns as a SELECT lists them; every column of the table when empty.
    QString columns = QString();
    // LEFT JOINs on a key of another table: more columns, never more rows.
    QString joins = QString();
    // The columns of each index of the table, in their order, as the table's description
    // lists them: rows in an order an index begins with are read along it, a part at a time,
    // without sorting the table. None known: every order is taken for one the engine sorts.
    QList<QStringList> indexes = QList<QStringList>();

    // The order's terms as an ORDER BY lists them, without those words.
    QString orderList() const
    {
        QStringList terms;
        for (const OrderTerm &term : order)
            terms << term.text();
        return terms.join(QStringLiteral(", "));
    }
    // What a SELECT lists, and what it reads them from.
    QString columnList() const { return columns.isEmpty() ? QStringLiteral("*") : columns; }
    QString from() const { return joins.isEmpty() ? tableAs() : tableAs() + u' ' + joins.trimmed(); }
    // The table under its alias, as a FROM names it ("Tracks t").
    QString tableAs() const { return alias.isEmpty() ? table : table + u' ' + alias; }
    // Whether the rows are one table's own, each reached by its row id: no join, no alias.
    bool isOneTable() const { return joins.isEmpty() && alias.isEmpty(); }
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
