#include "RecordFace.h"

#include "platform/db/DateText.h"
#include "records/RecordFields.h" // with the boxes' class, which the field rules name
#include "records/RecordWindow.h"

#include "platform/fields/EntryFields.h"

#include <QWidget>

namespace {

// The description of the column a field stores in, wherever it is described.
const Schema::Column *descriptionOf(const QString *column)
{
    if (column)
        for (const Schema::File file : {Schema::File::Catalog, Schema::File::Quiz})
            for (const Schema::Table &table : Schema::tables(file))
                for (const Schema::Column &described : table.columns)
                    if (&described.name() == column)
                        return &described;
    return nullptr;
}

// What the user types into that box, and what it then holds, by what the field stores.
TypedField typedAs(const RecordFields::FieldRow &row, const QString &name)
{
    using RecordFields::Chart;
    const Schema::Column *column = descriptionOf(row.describedBy);
    // A box that stores in no column of a length (a text of many lines) takes any length: a
    // long text typed, it holds all of it.
    if (!column || column->kind == Schema::Kind::Long) {
        const QString text(300, u'x');
        return {name, text, text};
    }
    // The chart date takes eight digits, with the separators its mask puts in: a whole date
    // with its four-digit year, whatever more is typed.
    if (row.chartPart == Chart::Date)
        return {name, QStringLiteral("010319991"), QStringLiteral("01-03-1999")};
    // Any other date is whole once typed, completed as the focus moves on by itself.
    if (column->kind == Schema::Kind::Date)
        return {name, QStringLiteral("01031999"), QStringLiteral("01/03/1999")};
    // The chart year takes digits into a text column, as many as the column takes.
    if (row.chartPart == Chart::Year)
        return {name, QString(column->length + 3, u'9'), QString(column->length, u'9')};
    return {name, {}, {}, column};
}

} // namespace

QList<TypedField> typedFields(const RecordWindow &window)
{
    using RecordFields::Chart;
    using RecordFields::Role;
    QString toggle; // the chart display's: the week box shows once it is pressed
    for (const RecordFields::Placed &placed : window.placedFields())
        if (placed.row->chartPart == Chart::Toggle)
            toggle = placed.control->objectName();
    QList<TypedField> typed;
    for (const RecordFields::Placed &placed : window.placedFields()) {
        const RecordFields::FieldRow &row = *placed.row;
        if ((row.role != Role::Field && row.role != Role::Beside) || placed.list)
            continue;
        if (row.chartPart == Chart::Week && !toggle.isEmpty())
            typed << TypedField{toggle, {}, {}};
        typed << typedAs(row, placed.control->objectName());
    }
    return typed;
}

TypedField typedInto(const TypedField &field, const QWidget *box)
{
    if (!field.stores)
        return field;
    const Schema::Column &column = *field.stores;
    const bool figures = column.kind == Schema::Kind::Number || column.kind == Schema::Kind::Money
                         || column.kind == Schema::Kind::Year;
    if (!figures)
        return {field.name, QString(column.length + 3, u'x'), QString(column.length, u'x'), field.stores};
    qint64 least = 1; // the least number of the column's length, and the most
    for (int i = 1; i < column.length; ++i)
        least *= 10;
    qint64 most = least * 10 - 1;
    qint64 value = least;
    if (const std::optional<FieldRules::Range> range = EntryFields::rangeOf(box)) {
        const QDate today = DateText::today();
        const qint64 lowest = range->lowest.on(today);
        most = qMin(most, range->highest.on(today));
        value = qMax(least, lowest);
        if (value > most)
            value = lowest;
    }
    const QString holds = QString::number(value);
    const QString more = holds.size() >= column.length ? QStringLiteral("111") : QString();
    return {field.name, holds + more, holds, field.stores};
}

namespace RecordFaces {

namespace {
QList<RecordFace> &faces()
{
    static QList<RecordFace> registered;
    return registered;
}
} // namespace

void add(const RecordFace &face) { faces().append(face); }
const QList<RecordFace> &all() { return faces(); }

} // namespace RecordFaces
