#pragma once

#include "EntryLists.h"
#include "RecordControls.h"
#include "RecordDates.h"
#include "platform/fields/ChartGroup.h"
#include "platform/fields/FieldRules.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/Controls.h"
#include "platform/forms/ElidedLabel.h"
#include "platform/forms/MemberName.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QString>

#include <array>
#include <cstddef>
#include <optional>

class DataControl;

// A record window's fields, one row each, in Tab order: from the table the record window
// lays them out, binds them, walks Enter along them, guards the mandatory ones, installs
// each kind's keys and rules and sets the Tab order. A field added is one row; nothing else
// in the window names it.
namespace RecordFields {

enum class Kind {
    Text,   // Enter never reaches the text; blanks around go when it is left
    Number, // digits only, one number or nothing at Save; blanks around go when left
    Money,  // the same with a decimal point
    Date,   // typed day first, completed from today, refused when no date or after today
    Year,   // four digits or nothing; the years its range holds where it has one
    List,   // a box shows the value; during an entry a type-ahead list stands in its place
};

enum class Role {
    Field,    // an entry field of the row's kind
    Beside,   // a box shown by a field (the chart boxes): its keys and rules its group's;
              // while entering it waits for every mandatory field
    Value,    // a label that shows a value of the record (its ID), never typed in
    TabPlace, // a control the window made (a button among the fields): its Tab place only
};

// The chart boxes (ChartGroup): the position, the boxes beside it that show the date of the
// highest position or its week and year, and the button that turns the display over.
enum class Chart { None, Position, Date, Week, Year, Toggle };

enum class Line { Next, Same, Off }; // Off: at a top of its own, taking no line

enum class Enter {
    Next, // to the next field, the last one to Save
    Save,
    Own, // the window's own step
};

// Where the rows stand, in twips: each row that makes a control, or captions one the window
// made (or puts it onItsLine), takes the next line of its column, so that a row put between
// others moves those below it. A box's caption stands `captionDrop` below the box's top, any
// other control's level with it.
struct Lines
{
    int top = 0;    // the first line's
    int height = 0; // from one line's top to the next one's
};
struct Layout
{
    Lines column = {};
    Lines secondColumn = {};
    int captionDrop = 0;
    Controls::CaptionStyle captions = {};
};

// A caption's left of 0: no further left than its text needs; a left alone captions the row
// as its column's description calls the column.
inline constexpr char ofColumn[] = "";
struct Caption
{
    constexpr Caption(const char *captionText = nullptr, int captionLeft = 0) : text(captionText), left(captionLeft) {}
    constexpr Caption(int captionLeft) : text(ofColumn), left(captionLeft) {}
    const char *text;
    int left;
};
struct Place
{
    int left = 0;
    int width = 0;
};

// What a row says that names no member of the window: a field as laid out refers to it.
struct FieldRow
{
    Caption caption = {};
    Role role = Role::Field;
    const char *name = nullptr; // the name of a control the table makes
    Place place = {};
    const QString *column = nullptr;
    const QString *describedBy = nullptr; // the column whose description the field takes
    Kind kind = Kind::Text;
    bool kindOfColumn = false; // the box's kind is its column's, not the row's
    bool guards = true;        // a blank mandatory field holds the focus back from the fields after it
    const char *tip = nullptr;
    bool figures = false;
    bool trimmed = true;
    const char *listName = nullptr;
    int listWidth = 0;
    EntryLists::Choices choices = EntryLists::Choices::Categories;
    EntryLists::Opens opens = EntryLists::Opens::Matching;
    const char *said = nullptr;
    Enter enter = Enter::Next;
    bool ownCalendar = false;
    bool f2FillsToday = false;
    QString (*stored)(const QString &) = nullptr;
    bool quiet = false;
    const char *captionName = nullptr;
    int captionIndex = -1;
    bool ownKeys = false;
    Chart chartPart = Chart::None;
    std::optional<FieldRules::Range> ranged = {};
    Line onLine = Line::Next;
    bool second = false;  // on the second column's lines
    int top = 0;          // Off: its own top
    int captionTop = -1;  // -1: its line's
    int captionDrop = -1; // -1: the layout's
    bool lined = false;   // a control the window made, on its line
};

// One row, made by a maker for its kind and given the rest by the steps after it. Places
// are in twips; a box is 315 high, a value label 195.
template<class Window> struct Field : FieldRow
{
    using Box = QLineEdit *Window::*;

    // ---- the makers ------------------------------------------------------------------
    // Each names its control by the window's member, which names the control too: a member
    // the window does not have does not compile.
    //
    // A text box bound to the column (none: shown by the window), of the column's kind and
    // length.
    template<auto Member>
    static constexpr Field entry(Caption caption, Place place, const QString *column, const char *tip)
    {
        Field f;
        f.caption = caption, f.box = Member, f.name = MemberName::of<Member>(), f.place = place, f.column = column;
        f.tip = tip, f.describedBy = column, f.kindOfColumn = true;
        return f;
    }
    // A box that shows the value; the list (the second member, made at the box's place)
    // stands in for it during an entry, and what is chosen there is stored.
    template<auto Member, auto List>
    static constexpr Field list(Caption caption, Place place, const QString *column, const char *tip, int listWidth,
                                EntryLists::Choices choices)
    {
        Field f = entry<Member>(caption, place, column, tip);
        f.kind = Kind::List, f.kindOfColumn = false;
        f.chooser = List, f.listName = MemberName::of<List>(), f.listWidth = listWidth, f.choices = choices;
        return f;
    }
    template<auto Member>
    static constexpr Field value(Caption caption, Place place, const QString *column, Kind kind, const char *tip)
    {
        Field f;
        f.caption = caption, f.label = Member, f.name = MemberName::of<Member>(), f.place = place, f.column = column;
        f.kind = kind, f.tip = tip, f.role = Role::Value;
        return f;
    }
    // The rows below name a control the window made itself.
    //
    // An entry field (a text of several lines) bound to the column (none: shown by the
    // window).
    template<auto Member> static constexpr Field made(const QString *column)
    {
        return Field().with(&Field::control, &controlOf<Member>).with(&Field::column, column).storedIn(column);
    }
    // A control in its Tab place among the fields; with a caption, it stands on its line as
    // the rows do (its left and size the window's).
    template<auto Member> static constexpr Field tabPlace(Caption caption = {})
    {
        return made<Member>(nullptr).with(&Field::role, Role::TabPlace).with(&Field::caption, caption);
    }
    // An entry field whose keys and rules, and what it shows, are the window's.
    template<auto Member> static constexpr Field made() { return made<Member>(nullptr).ownKeysAndRules(); }
    // A label that shows a value of the record, bound to the column.
    template<auto Member> static constexpr Field madeValue(const QString *column, Kind kind)
    {
        Field f;
        f.role = Role::Value, f.control = &controlOf<Member>, f.column = column, f.kind = kind;
        return f;
    }
    // A caption alone, at `top`, of a control the window places itself at `left`.
    static constexpr Field captionOf(Caption caption, int left, int top)
    {
        return Field().with(&Field::caption, caption).with(&Field::place, Place{left, 0}).with(&Field::captionTop, top);
    }

    // ---- the steps after -------------------------------------------------------------
    constexpr Field sameLine() const { return with(&Field::onLine, Line::Same); }
    constexpr Field inSecondColumn() const { return with(&Field::second, true); }
    constexpr Field at(int ownTop) const { return with(&Field::onLine, Line::Off).with(&Field::top, ownTop); }
    // A control the window made and captions itself, on its line as the rows are.
    constexpr Field onItsLine() const { return with(&Field::lined, true); }
    // Where the layout's caption drop is not its own (a list's caption beside its first entry).
    constexpr Field captionDropped(int drop) const { return with(&Field::captionDrop, drop); }
    // A field the window stores itself, bound to none: that column's description says
    // what it takes and whether a record needs it.
    constexpr Field storedIn(const QString *itsColumn) const { return with(&Field::describedBy, itsColumn); }
    // A needed field the window fills in from the fields after it: Save alone asks for it.
    constexpr Field neededAtSaveOnly() const { return with(&Field::guards, false); }
    // The messages name it so, not as its caption does.
    constexpr Field named(const char *words) const { return with(&Field::said, words); }
    // A part of the chart boxes, whose Enter, keys and rules are theirs; the boxes and the
    // toggle stand on the position's line.
    constexpr Field chart(Chart part) const
    {
        Field f = with(&Field::chartPart, part);
        if (part == Chart::Position)
            f.enter = Enter::Own;
        if (part == Chart::Date || part == Chart::Week || part == Chart::Year)
            f.role = Role::Beside;
        return f;
    }
    constexpr Field rightAligned() const { return with(&Field::figures, true); }
    // Text stored as typed, blanks around it too.
    constexpr Field keepsBlanks() const { return with(&Field::trimmed, false); }
    // Enter goes there, to Save, or the window's way, not to the next field.
    constexpr Field enterTo(Box to) const { return with(&Field::enterBox, to); }
    constexpr Field enterSaves() const { return with(&Field::enter, Enter::Save); }
    constexpr Field enterOwn() const { return with(&Field::enter, Enter::Own); }
    // Number, Money and Year: the values allowed, both ends included (a number or
    // FieldRules::ThisYear); a value outside is refused on leaving and at Save, and a Year's
    // keys type none.
    constexpr Field range(FieldRules::Bound lowest, FieldRules::Bound highest) const
    {
        return with(&Field::ranged, FieldRules::Range{lowest, highest});
    }
    // Date and Year: where the focus goes once the whole value is typed.
    constexpr Field wholeMovesTo(Box to) const { return with(&Field::movesOnTo, to); }
    // Date: a calendar of its own, whose date its leave rule waits for; F2 fills in today.
    constexpr Field calendar() const { return with(&Field::ownCalendar, true); }
    constexpr Field f2Today() const { return with(&Field::f2FillsToday, true); }
    // Its keys and leave rules are the window's (still bound, walked and guarded).
    constexpr Field ownKeysAndRules() const { return with(&Field::ownKeys, true); }
    constexpr Field storedAs(QString (*rule)(const QString &)) const { return with(&Field::stored, rule); }
    constexpr Field opensAsStored() const { return with(&Field::opens, EntryLists::Opens::AsStored); }
    // While the first mandatory field is blank, it hands the focus back there silently.
    constexpr Field quietGuard() const { return with(&Field::quiet, true); }
    // The caption kept in that member; or the window's Label_<index>.
    template<auto Member> constexpr Field captionKept() const
    {
        return with(&Field::captionBox, Member).with(&Field::captionName, MemberName::of<Member>());
    }
    constexpr Field captionIndexed(int index) const { return with(&Field::captionIndex, index); }

    Box box = nullptr;
    QLabel *Window::*label = nullptr;
    QWidget *(*control)(Window *) = nullptr; // a control the window made
    TypeAheadCombo *Window::*chooser = nullptr;
    Box enterBox = nullptr;
    Box movesOnTo = nullptr;
    QLabel *Window::*captionBox = nullptr;

private:
    template<auto Member> static QWidget *controlOf(Window *window) { return window->*Member; }
    template<class Member, class Value> constexpr Field with(Member member, Value set) const
    {
        Field f = *this;
        f.*member = set;
        return f;
    }
};

// The row's caption, its column's where it takes that.
QString captionText(const FieldRow &row);

// A row as the record window uses it, its controls made.
struct Placed
{
    const FieldRow *row = nullptr;
    int number = 0;                 // in the table, counted from 1
    QWidget *control = nullptr;     // the box, the label or the control in its Tab place
    TypeAheadCombo *list = nullptr; // List: stands in for the box during an entry
    QWidget *enterTo = nullptr;
    QWidget *movesOnTo = nullptr;
    QLabel *caption = nullptr; // the caption the table made for it
    Kind kind = Kind::Text;    // its own, or its column's
    bool mandatory = false;

    // The control typed in during an entry.
    QWidget *entry() const { return list ? static_cast<QWidget *>(list) : control; }
    // The name the messages give it.
    QString said() const { return row->said ? QString::fromUtf8(row->said) : captionText(*row); }
};

// A control the window made, moved to the top of its line.
void standAt(QWidget *control, int top);

// Stops the program, naming the window and the row: a row is laid out in every build, and
// every record window is built by the tests, so a wrong row never ships.
[[noreturn]] void refuseRow(const QWidget *window, int row, const char *why);

// What the layout describes of the column a field stores in. Stops the program when the
// column is not described, is described unlike in two tables, or, for a box, is no value
// typed on one line.
struct Described
{
    int length = 0; // 0: no limit of its own
    Kind kind = Kind::Text;
    bool mandatory = false; // a record is not saved without it
};
Described described(const QWidget *window, int row, const QString *column, bool box);
void checkDescribed(const QWidget *window, int row, const QString *column);

// What every laid-out row must hold: a control made, a calendar only on a Date, a range
// only on a Number, Money or Year whose rules are its kind's, Enter and a whole value sent
// only to a control of the table, and no control in two Tab places.
void checkRows(const QWidget *window, const QList<Placed> &placed);

// A row as it asks to stand.
struct Spot
{
    const FieldRow *row = nullptr;
    bool lined = false; // it makes a control, or captions one the window made
    bool box = false;
};
struct Stands
{
    int top = -1; // -1: not placed by the table
    int captionTop = 0;
};
// The rows' places, and `end`: the top of the line after the last of either column.
QList<Stands> standRows(const QWidget *window, const Layout &layout, const QList<Spot> &spots, int &end);

// The rows as bound: each bound field by the name the messages give it, the boxes typed in,
// the date fields, and each list with its field's name by the column what is chosen there
// is stored in.
struct Bound
{
    QList<Placed> placed;
    QHash<const QWidget *, QString> names;
    QList<QLineEdit *> typedBoxes;
    QList<QPointer<EntryFields::DateField>> dates;
    QHash<QString, std::pair<QWidget *, QString>> chosenIn;
    bool declared = false; // the fields are declared in a field table
};
struct BindingTo
{
    DataControl *data = nullptr; // of the record shown
    EntryLists &lists;
    RecordDates &dates;
    RecordControls &controls;
    std::function<bool()> entering;
};
// Binds each row to its column, puts the fields, the boxes beside them, the mandatory ones,
// the lists and the Enter steps into `groups`, installs each kind's keys and rules, and
// gives the Tab order of the table's controls.
Bound bind(QList<Placed> placed, RecordControls::Groups &groups, const BindingTo &to, QList<QWidget *> &tabOrder);

// Enter goes on from the chart boxes to the field after the position's row, or to Save.
ChartGroup::Controls chartBoxes(const QList<Placed> &fields, QAbstractButton *save);

// Makes the rows' controls in their order, each caption before its control, into the
// window's members and its Label array; `end`: the top of the line after the last.
template<class Window, std::size_t N>
QList<Placed> lay(Window *window, const Field<Window> (&rows)[N], const Layout &layout, QList<QLabel *> &labels,
                  int &end)
{
    // The fields' lengths, kinds and whether a record needs them, from what the layout
    // describes of their columns (a value shown or a box beside a field is never needed).
    std::array<Described, N> typed{};
    QList<Spot> spots;
    for (std::size_t i = 0; i < N; ++i) {
        const Field<Window> &row = rows[i];
        if (row.column)
            checkDescribed(window, int(i) + 1, row.column);
        if (row.box || row.describedBy)
            typed[i] = described(window, int(i) + 1, row.describedBy, row.box != nullptr);
        if (!row.kindOfColumn)
            typed[i].kind = row.kind;
        const bool lined = row.box || row.label || (row.caption.text && row.control) || row.chartPart == Chart::Toggle
                           || (row.lined && row.control);
        spots << Spot{&row, lined, row.box != nullptr};
    }
    std::array<QLabel *, N> captions{};
    const QList<Stands> stands = standRows(window, layout, spots, end);
    for (const Field<Window> &row : rows) {
        const Stands &at = stands.at(&row - rows);
        if (row.caption.text) {
            QLabel *l = Controls::caption(window, captionText(row).toUtf8().constData(), row.caption.left,
                                          at.captionTop, row.place.left, layout.captions, row.captionName,
                                          row.captionIndex, labels);
            if (row.captionBox)
                window->*row.captionBox = l;
            captions[std::size_t(&row - rows)] = l;
        }
        const Controls::Where place{row.place.left, at.top, row.place.width, 315};
        if (row.box) {
            window->*row.box = Controls::takes(Controls::make<QLineEdit>(window, row.name, place),
                                               typed[&row - rows].length, QString::fromUtf8(row.tip));
            if (row.figures)
                (window->*row.box)->setAlignment(Qt::AlignRight);
        } else if (row.label) {
            window->*row.label = Controls::showsValue(
                Controls::make<ElidedLabel>(window, row.name, {place.left, place.top, place.width, 195}),
                QString::fromUtf8(row.tip));
        } else if (row.control && at.top >= 0)
            standAt(row.control(window), at.top);
        if (row.chooser)
            (window->*row.chooser = Controls::make<TypeAheadCombo>(window, row.listName,
                                                                   {place.left, place.top, row.listWidth, 315}))
                ->hide();
    }
    // Every control is made: a row may send the focus to one made after it.
    const auto control = [window](QLineEdit *Window::*member) -> QWidget * {
        return member ? window->*member : nullptr;
    };
    QList<Placed> placed;
    for (const Field<Window> &row : rows) {
        if (!row.name && !row.control)
            continue;
        const int number = int(&row - rows) + 1;
        const Kind kind = typed[&row - rows].kind;
        if (kind == Kind::List && row.role == Role::Field && (!row.chooser || row.listWidth <= 0))
            refuseRow(window, number, "a List without its list or the list's width");
        QWidget *made = row.box ? control(row.box) : row.label ? window->*row.label : row.control(window);
        placed << Placed{.row = &row,
                         .number = number,
                         .control = made,
                         .list = row.chooser ? window->*row.chooser : nullptr,
                         .enterTo = control(row.enterBox),
                         .movesOnTo = control(row.movesOnTo),
                         .caption = captions[std::size_t(&row - rows)],
                         .kind = kind,
                         .mandatory = row.role == Role::Field && typed[&row - rows].mandatory};
    }
    checkRows(window, placed);
    return placed;
}

} // namespace RecordFields
