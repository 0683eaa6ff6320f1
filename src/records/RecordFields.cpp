/*
 * Turns a window's table of field rows into placed, checked and bound controls. standRows gives
 * each row its top in twips from one cursor per column, described and checkRows stop the program
 * on any row the schema or the table contradicts, and bind hooks each field to the data control,
 * the window's groups and its kind's rules. Schema columns are found by the address of their name
 * string, so a row must point at the schema's own QString.
 */
#include "RecordFields.h"

#include "platform/fields/EntryFields.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Twips.h"
#include "stores/Schema.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSet>
#include <QWidget>
#include <QtGlobal>

namespace RecordFields {

void refuseRow(const QWidget *window, int row, const char *why)
{
    // qFatal ends the program, which is what lets the declaration promise no return and callers go
    // on without one.
    qFatal("%s, field row %d: %s", qPrintable(window->objectName()), row, why);
}

// The control keeps its own left; only its top moves, converted from twips.
void standAt(QWidget *control, int top) { control->move(control->x(), Twips::toPx(top)); }

QList<Stands> standRows(const QWidget *window, const Layout &layout, const QList<Spot> &spots, int &end)
{
    // Each column's next line, and the top of the line last taken in it.
    std::array<int, 2> next{layout.column.top, layout.secondColumn.top};
    // -1 until a column's first lined row; a Same row before that is refused, having no line to
    // share.
    std::array<int, 2> last{-1, -1};
    const std::array<int, 2> height{layout.column.height, layout.secondColumn.height};
    // Top of the chart position's row: every other chart part is put there, so the position must
    // come first.
    int chartLine = -1;
    QList<Stands> stands;
    for (qsizetype i = 0; i < spots.size(); ++i) {
        const Spot &spot = spots.at(i);
        const FieldRow &asks = *spot.row;
        const int row = int(i) + 1;
        const std::size_t column = asks.second ? 1 : 0;
        // A row that is not lined, not Off and no chart part keeps top -1: the table does not
        // place its control, and no column's cursor moves.
        Stands at;
        if (asks.chartPart != Chart::None && asks.chartPart != Chart::Position) {
            if (chartLine < 0)
                refuseRow(window, row, "a part of the chart boxes before the chart position");
            at.top = chartLine;
        } else if (asks.onLine == Line::Off) {
            at.top = asks.top;
        } else if (spot.lined && asks.onLine == Line::Same) {
            if (last[column] < 0)
                refuseRow(window, row, "on the line before it, where there is none");
            at.top = last[column];
        } else if (spot.lined) {
            // Takes the column's next line and advances it by one height: with top 100 and height
            // 400, the first lined row stands at 100, the next at 500, while a Same row between
            // them stays at 100.
            at.top = last[column] = next[column];
            next[column] += height[column];
        }
        if (asks.chartPart == Chart::Position)
            chartLine = at.top;
        if (asks.caption.text && asks.captionTop < 0 && at.top < 0)
            refuseRow(window, row, "a caption that stands nowhere");
        // The row's own drop wins, then the layout's for a box; other controls get 0 and a level
        // caption: a box at 720 with layout drop 60 captions at 780.
        const int drop = asks.captionDrop >= 0 ? asks.captionDrop : spot.box ? layout.captionDrop : 0;
        at.captionTop = asks.captionTop >= 0 ? asks.captionTop : at.top + drop;
        stands << at;
    }
    // The next free line of whichever column reaches lower; with no lined row it is the larger of
    // the two tops.
    end = qMax(next[0], next[1]);
    return stands;
}

namespace {

// Every description of that column, in whichever file and table has it.
QList<const Schema::Column *> descriptionsOf(const QString *column)
{
    // Matches by address, not text: only descriptions whose name() is the very string the row
    // points to are found.
    QList<const Schema::Column *> found;
    for (const Schema::File file : {Schema::File::Catalog, Schema::File::Quiz})
        for (const Schema::Table &table : Schema::tables(file))
            for (const Schema::Column &c : table.columns)
                if (&c.name() == column)
                    found << &c;
    return found;
}

} // namespace

QString captionText(const FieldRow &row)
{
    // Compared by address: only ofColumn itself, as Caption(int) sets it, takes the column's
    // caption; any other text, whatever its characters, is shown as written.
    if (row.caption.text != ofColumn)
        return QString::fromUtf8(row.caption.text);
    const QList<const Schema::Column *> found = descriptionsOf(row.column);
    // The first description found, catalog tables before quiz ones; a column with none gets an
    // empty caption.
    return found.isEmpty() ? QString() : found.constFirst()->caption();
}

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
    // Every description must agree on length, kind and mandatory, so the field holds one rule
    // wherever it is stored.
    for (const Schema::Column *other : found)
        if (other->length != c.length || other->kind != c.kind || other->mandatory != c.mandatory)
            refuseRow(window, row, "its column is described unlike in two tables");
    // A field the window stores itself is treated as text, keeping only its column's length and
    // whether it is mandatory.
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
    // Reached for Key, Flag, Long and File columns; refuseRow never returns, so no value is
    // returned here.
    refuseRow(window, row, "a box on a column that is not typed on one line");
}

void checkRows(const QWidget *window, const QList<Placed> &placed)
{
    // Every row's control, used first to catch one control placed twice and then to confirm that
    // Enter and move-on targets belong to the table.
    QSet<const QWidget *> controls;
    // The chart boxes come whole or not at all, each part once.
    QList<Chart> chart;
    for (const Placed &p : placed) {
        if (!p.control)
            refuseRow(window, p.number, "its control is not made");
        if (controls.contains(p.control))
            refuseRow(window, p.number, "its control has a Tab place already");
        controls.insert(p.control);
        if (p.row->ownCalendar && p.kind != Kind::Date)
            refuseRow(window, p.number, "a calendar on a field that is not a Date");
        // A range needs a numeric kind in a plain line edit whose keys the table installs.
        const bool ranges = p.kind == Kind::Number || p.kind == Kind::Money || p.kind == Kind::Year;
        if (p.row->ranged
            && (!ranges || p.row->ownKeys || p.row->role != Role::Field || !qobject_cast<QLineEdit *>(p.control)))
            refuseRow(window, p.number, "a range on a field that holds no number of its kind's");
        const Chart part = p.row->chartPart;
        if (part == Chart::None)
            continue;
        if (chart.contains(part))
            refuseRow(window, p.number, "a second part of the chart boxes alike");
        if (part == Chart::Toggle ? !qobject_cast<QAbstractButton *>(p.control) : !qobject_cast<QLineEdit *>(p.control))
            refuseRow(window, p.number, "a part of the chart boxes of another kind");
        chart << part;
    }
    // Any chart part demands all five, Position, Date, Week, Year and Toggle, each seen once; the
    // failure is reported against the first row.
    if (!chart.isEmpty() && chart.size() != 5)
        refuseRow(window, placed.isEmpty() ? 0 : placed.constFirst().number, "the chart boxes without all their parts");
    // A second pass, since a row may send the focus to a control placed after it.
    for (const Placed &p : placed) {
        if (p.enterTo && !controls.contains(p.enterTo))
            refuseRow(window, p.number, "Enter goes to a control outside the table");
        if (p.movesOnTo && !controls.contains(p.movesOnTo))
            refuseRow(window, p.number, "a whole value moves on to a control outside the table");
    }
}

ChartGroup::Controls chartBoxes(const QList<Placed> &fields, QAbstractButton *save)
{
    ChartGroup::Controls chart;
    // Set once the position is seen; Beside and TabPlace rows after it are passed over, so with
    // position, date, week, year and toggle followed by a notes field, after is the notes field's
    // entry control.
    bool afterPosition = false;
    for (const Placed &field : fields) {
        auto *box = qobject_cast<QLineEdit *>(field.control);
        switch (field.row->chartPart) {
        case Chart::None:
            if (afterPosition && !chart.after && field.row->role == Role::Field)
                chart.after = field.entry();
            break;
        case Chart::Position:
            chart.position = box;
            afterPosition = true;
            break;
        // The comma operator sets both the box and the caption the table made for it.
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

namespace {

// How a field of a kind shows its column, and how what is typed in it is stored.
DataControl::Kind boundAs(Kind kind)
{
    // A list's chosen value is stored as text, and a Year, like Number and Money, as a number.
    switch (kind) {
    case Kind::Text:
    case Kind::List: return DataControl::Kind::Text;
    case Kind::Date: return DataControl::Kind::Date;
    case Kind::Number:
    case Kind::Money:
    case Kind::Year: break;
    }
    return DataControl::Kind::Number;
}

// A box's keys and its rules on leaving and at Save, as its kind has them.
void installKindRules(const Placed &field, QWidget *next, const BindingTo &to, Bound &bound)
{
    auto *box = qobject_cast<QLineEdit *>(field.control);
    if (!box)
        return;
    const FieldRow &row = *field.row;
    // A row's own move-on target wins; otherwise the focus moves to the next Field-role row, or
    // nowhere after the last.
    QWidget *movesOn = field.movesOnTo ? field.movesOnTo : next;
    switch (field.kind) {
    case Kind::Text:
        EntryFields::discardEnter(box);
        if (row.trimmed)
            EntryFields::trimOnLeave(box);
        return;
    case Kind::Number:
    case Kind::Money:
    case Kind::Year: {
        const bool money = field.kind == Kind::Money;
        const bool year = field.kind == Kind::Year;
        if (year) {
            // A Year's rules come from attachYear alone; Number and Money trim on leaving before
            // their number rules attach.
            EntryFields::attachYear(box, movesOn, to.entering, row.ranged);
        } else {
            EntryFields::trimOnLeave(box);
            EntryFields::attachNumberField(box, field.said(), money);
        }
        // An amount the program stored (adjusted to the cent) may have more figures than
        // the user types: it is shown, and kept, whole.
        if (money)
            EntryFields::holdWhole(box, FieldRules::kMoneyLength);
        // The range is checked once the kind's own rules have passed the value.
        if (row.ranged)
            EntryFields::holdWithin(box, field.said(), *row.ranged, year, money, to.entering);
        return;
    }
    case Kind::Date:
        // A field without a calendar of its own (a chart date, which its window's chart
        // boxes check) has its leave rule wait unless the calendar is up for a field.
        if (!row.ownCalendar)
            to.dates.shareCalendar(box);
        // Kept in bound.dates through a QPointer, which reads null once that DateField is
        // destroyed.
        bound.dates << new EntryFields::DateField(box, to.dates, {field.said(), movesOn, false, row.f2FillsToday});
        return;
    case Kind::List: return;
    }
}

} // namespace

Bound bind(QList<Placed> placed, RecordControls::Groups &groups, const BindingTo &to, QList<QWidget *> &tabOrder)
{
    Bound bound;
    bound.placed = std::move(placed);
    bound.declared = true;
    QList<const Placed *> entered;
    for (const Placed &field : std::as_const(bound.placed)) {
        const FieldRow &row = *field.row;
        // Value labels take no Tab place; a list follows its box directly, so the pair tabs
        // together in table order.
        if (row.role != Role::Value)
            tabOrder << field.control;
        if (field.list)
            tabOrder << field.list;
        // Bound only when the row has a column and the window a data control; the last flag is off
        // where entries add a row hanging on the record shown.
        if (row.column && to.data) {
            to.data->bind(field.control, *row.column, boundAs(field.kind),
                          {field.list, row.stored, !groups.entry.addsToShown});
            bound.names.insert(field.control, field.said());
        }
        // Value and TabPlace rows stop here: they join no group and get no rules.
        if (row.role != Role::Field && row.role != Role::Beside)
            continue;
        QWidget *entry = field.entry();
        (row.role == Role::Field ? groups.fields : groups.beside) << entry;
        if (auto *box = qobject_cast<QLineEdit *>(field.control))
            bound.typedBoxes << box;
        if (field.list) {
            if (row.describedBy)
                bound.chosenIn.insert(*row.describedBy, {field.list, field.said()});
            groups.swaps << std::pair{field.control, static_cast<QWidget *>(field.list)};
            to.lists.add(field.list, field.control, row.choices, row.opens);
        }
        if (field.mandatory)
            groups.mandatory << Mandatory::Field{entry, field.said()};
        // A mandatory row marked neededAtSaveOnly does not guard the fields after it and is asked
        // for only at Save.
        if (field.mandatory && !row.guards)
            to.controls.addSaveOnly(entry);
        if (row.quiet)
            to.controls.addQuietGuard(entry);
        // Browsing from the start: the boxes a state does not set keep this look until an
        // entry first changes it.
        EntryFields::setEntryLook(field.control, false);
        if (row.role == Role::Field)
            entered << &field;
    }
    // A second pass over Field-role rows only, so next skips Beside, Value and TabPlace rows; the
    // last field gets no next.
    for (qsizetype i = 0; i < entered.size(); ++i) {
        const Placed &field = *entered.at(i);
        QWidget *next = i + 1 < entered.size() ? entered.at(i + 1)->entry() : nullptr;
        if (!field.row->ownKeys)
            installKindRules(field, next, to, bound);
        switch (field.row->enter) {
        case Enter::Next:
            // Next adds a step only for an explicit target; without one this field adds none here.
            if (QWidget *step = field.enterTo)
                groups.enterSteps << std::pair{field.entry(), step};
            break;
        case Enter::Save: groups.enterSteps << std::pair{field.entry(), static_cast<QWidget *>(groups.confirm)}; break;
        case Enter::Own: groups.enterSteps << std::pair{field.entry(), static_cast<QWidget *>(nullptr)};
        }
    }
    return bound;
}

} // namespace RecordFields
