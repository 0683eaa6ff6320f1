/*
 * Composes a grid's SQL statement, and the RecordSource it reads a page at a time, from a
 * GridQuery's table, columns, criteria and order terms. sql() joins selectText, whereText and
 * orderText in that order, each after-part starting with its own space. with() and orderedBy()
 * return changed copies.
 */
#include "GridQuery.h"

namespace {

QString columnText(const GridQuery::Column &c)
{
    return c.name.isEmpty() ? c.column : c.column + QStringLiteral(" As ") + c.name;
}

} // namespace

// Every heading is tried before any table column name. With columns {Album As Disc} and
// {AlbumTitle As Album}, "Album" gives 1, not 0.
int GridQuery::columnOf(const QString &nameOrColumn) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].heading().compare(nameOrColumn, Qt::CaseInsensitive) == 0)
            return i;
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].column.compare(nameOrColumn, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QStringList GridQuery::dateColumns() const
{
    QStringList dates;
    for (const Column &c : columns)
        if (c.date)
            dates << c.heading();
    return dates;
}

RecordSource GridQuery::source() const
{
    RecordSource s{.table = table, .where = criteria.where, .params = criteria.params, .indexes = indexes};
    QStringList list;
    for (const Column &c : columns)
        list << c.column;
    // Only the bare column names are passed; the As names stay out of the source.
    s.columns = list.join(QStringLiteral(", "));
    // A heading in the order stands for its column, as it does in the whole statement; the
    // rows read by their ids select no headings.
    for (const Term &t : order) {
        // The first column whose name matches, case ignored, gives its column; a term matching no
        // name passes through unchanged.
        QString column = t.column;
        for (const Column &c : columns)
            if (!c.name.isEmpty() && c.name.compare(t.column, Qt::CaseInsensitive) == 0) {
                column = c.column;
                break;
            }
        s.order << OrderTerm{column, !t.ascending};
    }
    return s;
}

QString GridQuery::selectText() const
{
    QStringList list;
    for (const Column &c : columns)
        list << columnText(c);
    return QStringLiteral("SELECT ") + list.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + table;
}

QString GridQuery::whereText() const
{
    // Only where decides emptiness, so params are dropped along with an empty condition.
    return criteria.isEmpty() ? QString() : QStringLiteral(" WHERE ") + criteria.where;
}

QString GridQuery::orderText() const { return orderText(order); }

QString GridQuery::sql() const { return selectText() + whereText() + orderText(); }

GridQuery GridQuery::with(Criteria c) const
{
    GridQuery q = *this;
    q.criteria = std::move(c);
    return q;
}

GridQuery GridQuery::orderedBy(QList<Term> terms) const
{
    GridQuery q = *this;
    q.order = std::move(terms);
    return q;
}

QString GridQuery::orderText(const QList<Term> &terms, const QString &words)
{
    QStringList texts;
    for (const Term &t : terms)
        texts << OrderTerm{t.column, !t.ascending}.text();
    // The leading space lets the text follow whereText directly.
    return texts.isEmpty() ? QString() : u' ' + words + u' ' + texts.join(QStringLiteral(", "));
}
