#include "RecordFace.h"

#include "platform/db/DateText.h"
#include "records/RecordFields.h" // with the boxes' class, which the field rules name

#include "platform/fields/EntryFields.h"

#include <QWidget>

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
