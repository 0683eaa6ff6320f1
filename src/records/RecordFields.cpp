#include "RecordFields.h"

#include "ChartGroup.h"

#include "platform/forms/Form.h"
#include "platform/forms/Twips.h"
#include "stores/Schema.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSet>
#include <QWidget>
#include <QtGlobal>

namespace RecordFields {

TypeAheadCombo *makeList(QWidget *window, const char *name, int left, int top, int width)
{
    auto *list = new TypeAheadCombo(window);
    list->setObjectName(QString::fromLatin1(name));
    Form::place(list, left, top, width, 315);
    list->hide();
    return list;
}

void refuseRow(const QWidget *window, int row, const char *why)
{
    qFatal("%s, field row %d: %s", qPrintable(window->objectName()), row, why);
}

void standAt(QWidget *control, int top) { control->move(control->x(), Twips::toPx(top)); }

QList<Stands> standRows(const QWidget *window, const Layout &layout, const QList<Spot> &spots, int &end)
{
    // Each column's next line, and the top of the line last taken in it.
    std::array<int, 2> next{layout.column.top, layout.secondColumn.top};
    std::array<int, 2> last{-1, -1};
    const std::array<int, 2> height{layout.column.height, layout.secondColumn.height};
    int chartLine = -1;
    QList<Stands> stands;
    for (qsizetype i = 0; i < spots.size(); ++i) {
        const Spot &spot = spots.at(i);
        const int row = int(i) + 1;
        const std::size_t column = spot.second ? 1 : 0;
        Stands at;
        if (spot.chart != Chart::None && spot.chart != Chart::Position) {
            if (chartLine < 0)
                refuseRow(window, row, "a part of the chart boxes before the chart position");
            at.top = chartLine;
        } else if (spot.onLine == Line::Off) {
            at.top = spot.top;
        } else if (spot.lined && spot.onLine == Line::Same) {
            if (last[column] < 0)
                refuseRow(window, row, "on the line before it, where there is none");
            at.top = last[column];
        } else if (spot.lined) {
            at.top = last[column] = next[column];
            next[column] += height[column];
        }
        if (spot.chart == Chart::Position)
            chartLine = at.top;
        if (spot.captioned && spot.captionTop < 0 && at.top < 0)
            refuseRow(window, row, "a caption that stands nowhere");
        const int drop = spot.captionDrop >= 0 ? spot.captionDrop : spot.box ? layout.captionDrop : 0;
        at.captionTop = spot.captionTop >= 0 ? spot.captionTop : at.top + drop;
        stands << at;
    }
    end = qMax(next[0], next[1]);
    return stands;
}

namespace {

// Every description of that column, in whichever file and table has it.
QList<const Schema::Column *> descriptionsOf(const QString *column)
{
    QList<const Schema::Column *> found;
    for (const Schema::File file : {Schema::File::Catalog, Schema::File::Quiz})
        for (const Schema::Table &table : Schema::tables(file))
            for (const Schema::Column &c : table.columns)
                if (&c.name() == column)
                    found << &c;
    return found;
}

} // namespace

void checkDescribed(const QWidget *window, int row, const QString *column)
{
    if (descriptionsOf(column).isEmpty())
        refuseRow(window, row, "its column is not described");
}

Described described(const QWidget *window, int row, const QString *column, bool box)
{
    if (!column)
        refuseRow(window, row, "a box that names no column");
    const QList<const Schema::Column *> found = descriptionsOf(column);
    if (found.isEmpty())
        refuseRow(window, row, "its column is not described");
    const Schema::Column &c = *found.constFirst();
    for (const Schema::Column *other : found)
        if (other->length != c.length || other->kind != c.kind || other->mandatory != c.mandatory)
            refuseRow(window, row, "its column is described unlike in two tables");
    if (!box)
        return {c.length, Kind::Text, c.mandatory};
    switch (c.kind) {
    case Schema::Kind::Text: return {c.length, Kind::Text, c.mandatory};
    case Schema::Kind::Number: return {c.length, Kind::Number, c.mandatory};
    case Schema::Kind::Money: return {c.length, Kind::Money, c.mandatory};
    case Schema::Kind::Date: return {c.length, Kind::Date, c.mandatory};
    case Schema::Kind::Year: return {c.length, Kind::Year, c.mandatory};
    case Schema::Kind::Key:
    case Schema::Kind::Flag:
    case Schema::Kind::Long:
    case Schema::Kind::File: break;
    }
    refuseRow(window, row, "a box on a column that is not typed on one line");
}

void checkRows(const QWidget *window, const QList<Placed> &placed, const QList<int> &rows)
{
    QSet<const QWidget *> controls;
    for (qsizetype i = 0; i < placed.size(); ++i) {
        const Placed &p = placed.at(i);
        if (!p.control)
            refuseRow(window, rows.at(i), "its control is not made");
        if (controls.contains(p.control))
            refuseRow(window, rows.at(i), "its control has a Tab place already");
        controls.insert(p.control);
        if (p.ownCalendar && p.kind != Kind::Date)
            refuseRow(window, rows.at(i), "a calendar on a field that is not a Date");
        const bool ranges = p.kind == Kind::Number || p.kind == Kind::Money || p.kind == Kind::Year;
        if (p.range && (!ranges || p.ownKeys || p.role != Role::Field || !qobject_cast<QLineEdit *>(p.control)))
            refuseRow(window, rows.at(i), "a range on a field that holds no number of its kind's");
    }
    // The chart boxes come whole or not at all, each part once.
    QList<Chart> chart;
    for (qsizetype i = 0; i < placed.size(); ++i) {
        const Chart part = placed.at(i).chart;
        if (part == Chart::None)
            continue;
        if (chart.contains(part))
            refuseRow(window, rows.at(i), "a second part of the chart boxes alike");
        if (part == Chart::Toggle ? !qobject_cast<QAbstractButton *>(placed.at(i).control)
                                  : !qobject_cast<QLineEdit *>(placed.at(i).control))
            refuseRow(window, rows.at(i), "a part of the chart boxes of another kind");
        chart << part;
    }
    if (!chart.isEmpty() && chart.size() != 5)
        refuseRow(window, rows.value(0), "the chart boxes without all their parts");
    for (qsizetype i = 0; i < placed.size(); ++i) {
        const Placed &p = placed.at(i);
        if (p.enterTo && !controls.contains(p.enterTo))
            refuseRow(window, rows.at(i), "Enter goes to a control outside the table");
        if (p.movesOnTo && !controls.contains(p.movesOnTo))
            refuseRow(window, rows.at(i), "a whole value moves on to a control outside the table");
    }
}

ChartGroup::Controls chartBoxes(const QList<Placed> &fields, QAbstractButton *save)
{
    ChartGroup::Controls chart;
    bool afterPosition = false;
    for (const Placed &field : fields) {
        auto *box = qobject_cast<QLineEdit *>(field.control);
        switch (field.chart) {
        case Chart::None:
            if (afterPosition && !chart.after && field.role == Role::Field)
                chart.after = field.entry();
            break;
        case Chart::Position:
            chart.position = box;
            afterPosition = true;
            break;
        case Chart::Date: chart.date = box, chart.dateCaption = field.caption; break;
        case Chart::Week: chart.week = box, chart.weekCaption = field.caption; break;
        case Chart::Year: chart.year = box, chart.yearCaption = field.caption; break;
        case Chart::Toggle: chart.toggle = qobject_cast<QAbstractButton *>(field.control); break;
        }
    }
    if (chart.position && !chart.after)
        chart.after = save;
    return chart;
}

} // namespace RecordFields
