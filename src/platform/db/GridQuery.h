#pragma once

#include "RecordSource.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The rows a grid shows, given by the store that owns their table in their parts: the
// columns, a condition with the values of its "?" marks, and an order. The grid composes
// its statement from them once; nobody reads a statement back to learn what it selects,
// and a column is found by its name, never by where a SELECT written elsewhere put it.
struct GridQuery
{
    // One column as the grid shows it.
    struct Column
    {
        QString column;    // the table's column
        QString name = {}; // the name the grid heads it with ("Album" for AlbumTitle); empty: the column's
        bool date = false; // a stored date, shown day-first

        const QString &heading() const { return name.isEmpty() ? column : name; }
    };
    // A column the rows are ordered by, upwards or not.
    struct Term
    {
        QString column;
        bool ascending = true;

        bool operator==(const Term &) const = default;
    };
    // A condition without the word WHERE, with a "?" for every value; every row when empty.
    struct Criteria
    {
        QString where;
        QVariantList params;

        bool isEmpty() const { return where.isEmpty(); }
    };

    QString table = {};
    QList<Column> columns = {};
    Criteria criteria = {};
    QList<Term> order = {};
    // The orders the table's indexes read its rows in, as its description gives them
    // (RecordSource::indexes).
    QList<QStringList> indexes = {};

    // The place of the column headed so, or of the table's column so named; -1 when the
    // grid has no such column.
    int columnOf(const QString &nameOrColumn) const;
    // The names of the columns that hold dates.
    QStringList dateColumns() const;
    // The rows in their parts, for reading a page at a time: an order term that names a
    // heading orders by the column it heads.
    RecordSource source() const;

    // "SELECT a, b As Name FROM table".
    QString selectText() const;
    // " WHERE …", or empty.
    QString whereText() const;
    // " ORDER BY a, b Desc", or empty.
    QString orderText() const;
    // The statement: selectText, whereText and orderText.
    QString sql() const;

    GridQuery with(Criteria c) const;
    GridQuery orderedBy(QList<Term> terms) const;

    // " ORDER BY a, b Desc" for the terms; empty for none.
    static QString orderText(const QList<Term> &terms, const QString &words = QStringLiteral("ORDER BY"));
};
