#pragma once

#include "EntryLists.h"
#include "RecordControls.h"
#include "RecordDates.h"
#include "platform/fields/ChartGroup.h"
#include "platform/fields/FieldRules.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/Controls.h"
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

// A record window's fields, one row each, in the order Tab takes them: from the table the
// record window lays the fields out with their captions, binds each to its column, walks
// Enter along them (each row to the next one, the last to Save), guards the mandatory
// ones, installs each kind's keys and its rules on leaving and at Save, and sets the Tab
// order. A field added is one row; nothing else in the window names it.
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
    Beside,   // a box beside a field, shown by it (the chart boxes): bound and laid out, its
              // keys and rules its group's, and while entering it waits for every mandatory
              // field
    Value,    // a label that shows a value of the record (its ID), never typed in
    TabPlace, // a control the window made (a button among the fields): its Tab place only
};

// The chart boxes (ChartGroup): the chart position, a field, and the boxes beside it that
// show the date of the highest position, or its week and year, one display at a time, with
// the button that turns the display over. Enter goes from the position through the display
// shown to the field after the position's row, or to Save from the last field.
enum class Chart { None, Position, Date, Week, Year, Toggle };

// Where a row stands: on the next line of its column, on the line of the row before it, or
// at a top of its own, taking no line.
enum class Line { Next, Same, Off };

enum class Enter {
    Next, // to the next field, the last one to Save
    Save,
    Own, // the window's own step
};

// Where the rows stand, in twips. The rows stand on lines, in their order: each row that
// makes a control, or captions one the window made (or puts it onItsLine), goes on the next line of its column, a
// line's height below the one before, so that a row put between others moves those below
// it. A column is a run of lines; a second one stands beside the first or below it. A box's
// caption stands `captionDrop` below the box's top, any other control's level with it.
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

// A row's caption (none: no caption; a left of 0: no further left than its text needs) and
// its control's left and width, in twips.
// A left alone captions the row as its column's description calls the column.
inline constexpr char ofColumn[] = "";
QString columnCaption(const QString *column);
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

// One row, made by one of the makers below for its kind and given what else it needs by
// the steps after it ("Row::text(...).required()"). Places are in twips; a box is 315 high,
// a value label 195. A row stands on its line (Layout); the steps sameLine(), at() and
// captionAt() place it otherwise where the form does.
template<class Window> struct Field : FieldRow
{
    using Box = QLineEdit *Window::*;
    using Caption = RecordFields::Caption;
    using Place = RecordFields::Place;

    // ---- the makers ------------------------------------------------------------------
    // Each names the control it makes by the window's member, which gives the control its
    // name too (Row::entry<&frmArtists::txtName>(...) makes txtName): a member the window
    // does not have does not compile.
    //
    // An entry field: a text box with its caption, bound to the column (none: shown by the
    // window), of the column's kind and taking as many characters as the column is
    // described to take.
    template<auto Member>
    static constexpr Field entry(Caption caption, Place place, const QString *column, const char *tip)
    {
        Field f;
        f.caption = caption, f.box = Member, f.name = MemberName::of<Member>(), f.place = place, f.column = column;
        f.tip = tip, f.describedBy = column, f.kindOfColumn = true;
        return f;
    }
    // A List: the box shows the value; the list (the second member, made at the box's
    // place, `listWidth` wide) stands in for it during an entry, filled with the choices,
    // and what is chosen there is stored. It takes as many characters as the column.
    template<auto Member, auto List>
    static constexpr Field list(Caption caption, Place place, const QString *column, const char *tip, int listWidth,
                                EntryLists::Choices choices)
    {
        Field f = entry<Member>(caption, place, column, tip);
        f.kind = Kind::List, f.kindOfColumn = false;
        f.chooser = List, f.listName = MemberName::of<List>(), f.listWidth = listWidth, f.choices = choices;
        return f;
    }
    // A label that shows a value of the record, never typed in.
    template<auto Member>
    static constexpr Field value(Caption caption, Place place, const QString *column, Kind kind, const char *tip)
    {
        Field f;
        f.caption = caption, f.label = Member, f.name = MemberName::of<Member>(), f.place = place, f.column = column;
        f.kind = kind, f.tip = tip, f.role = Role::Value;
        return f;
    }
    // The rows below name a control the window made itself (Row::tabPlace<&frmArtists::
    // cmdConfirm>()).
    //
    // An entry field the window made itself (a text of several lines), entered, guarded
    // and walked as the others are, bound to the column (none: shown by the window).
    template<auto Member> static constexpr Field made(const QString *column)
    {
        Field f;
        f.control = &controlOf<Member>, f.column = column, f.describedBy = column;
        return f;
    }
    // A control the window made (on it, or in a frame of it), in its Tab place among the
    // fields; with a caption, it stands on its line as the rows do (its left and size the
    // window's).
    template<auto Member> static constexpr Field tabPlace(Caption caption = {})
    {
        Field f;
        f.role = Role::TabPlace, f.control = &controlOf<Member>, f.caption = caption;
        return f;
    }
    // An entry field the window made itself (a box of many lines): walked, guarded and in
    // its Tab place as any field; its keys and rules, and what it shows, are the window's.
    template<auto Member> static constexpr Field made()
    {
        Field f;
        f.control = &controlOf<Member>, f.ownKeys = true;
        return f;
    }
    // A label the window made itself (in a panel of its own) that shows a value of the
    // record, bound to the column.
    template<auto Member> static constexpr Field madeValue(const QString *column, Kind kind)
    {
        Field f;
        f.role = Role::Value, f.control = &controlOf<Member>, f.column = column, f.kind = kind;
        return f;
    }
    // A caption alone, at `top`, of a control the window places itself at `left`.
    static constexpr Field captionOf(Caption caption, int left, int top)
    {
        Field f;
        f.caption = caption, f.place = {left, 0}, f.captionTop = top;
        return f;
    }

    // ---- the steps after -------------------------------------------------------------
    // Where the row stands: on the line of the row before it in its column (further right),
    // on the lines of the layout's second column, at a top of its own (taking no line), and
    // its caption at a top of its own.
    constexpr Field sameLine() const
    {
        return with([](Field &f) { f.onLine = Line::Same; });
    }
    constexpr Field inSecondColumn() const
    {
        return with([](Field &f) { f.second = true; });
    }
    constexpr Field at(int ownTop) const
    {
        return with([ownTop](Field &f) { f.onLine = Line::Off, f.top = ownTop; });
    }
    // A control the window made, without a caption of the table's, that stands on its line
    // as the rows do (its left and size the window's).
    constexpr Field onItsLine() const
    {
        return with([](Field &f) { f.lined = true; });
    }
    constexpr Field captionAt(int ownTop) const
    {
        return with([ownTop](Field &f) { f.captionTop = ownTop; });
    }
    // Its caption that far below the top of its line, where the layout's drop is not its own
    // (a list's caption beside its first entry).
    constexpr Field captionDropped(int drop) const
    {
        return with([drop](Field &f) { f.captionDrop = drop; });
    }
    // A field the window fills and stores itself, bound to none: the layout's description
    // of that column, where the window stores it, says what the field takes and whether a
    // record is saved without it.
    constexpr Field storedIn(const QString *itsColumn) const
    {
        return with([itsColumn](Field &f) { f.describedBy = itsColumn; });
    }
    // Where its column is one a record needs: the fields after it take the focus while it
    // is blank (the window fills it in as they do), and Save alone asks for it.
    constexpr Field neededAtSaveOnly() const
    {
        return with([](Field &f) { f.guards = false; });
    }
    // The messages name it so, not as its caption does.
    constexpr Field named(const char *words) const
    {
        return with([words](Field &f) { f.said = words; });
    }
    // A part of the chart boxes: the position (its Enter is the chart boxes'), a box beside
    // it (its keys and rules are the chart boxes'), or the toggle's Tab place. The boxes and
    // the toggle stand on the position's line.
    constexpr Field chart(Chart part) const
    {
        return with([part](Field &f) {
            f.chartPart = part;
            if (part == Chart::Position)
                f.enter = Enter::Own;
            if (part == Chart::Date || part == Chart::Week || part == Chart::Year)
                f.role = Role::Beside;
        });
    }
    constexpr Field rightAligned() const
    {
        return with([](Field &f) { f.figures = true; });
    }
    // Text: the blanks around it stay when it is left, and at Save (it is stored as typed).
    constexpr Field keepsBlanks() const
    {
        return with([](Field &f) { f.trimmed = false; });
    }
    // Enter goes there, or to Save, or the way the window says, instead of to the next field.
    constexpr Field enterTo(Box to) const
    {
        return with([to](Field &f) { f.enterBox = to; });
    }
    constexpr Field enterSaves() const
    {
        return with([](Field &f) { f.enter = Enter::Save; });
    }
    constexpr Field enterOwn() const
    {
        return with([](Field &f) { f.enter = Enter::Own; });
    }
    // Number, Money and Year: the values from lowest to highest, both included, either of
    // them a number or FieldRules::ThisYear. A value outside is refused as the field is
    // left and at Save, in the words every ranged field says; a Year's keys type no year
    // outside it.
    constexpr Field range(FieldRules::Bound lowest, FieldRules::Bound highest) const
    {
        return with([lowest, highest](Field &f) { f.ranged = FieldRules::Range{lowest, highest}; });
    }
    // Date and Year: the focus moves there once the whole value is typed, not to the next
    // field.
    constexpr Field wholeMovesTo(Box to) const
    {
        return with([to](Field &f) { f.movesOnTo = to; });
    }
    // Date: the calendar of the field's own, whose date its leave rule waits for (a date
    // field without one is checked by its window); F2 fills in today and moves on.
    constexpr Field calendar() const
    {
        return with([](Field &f) { f.ownCalendar = true; });
    }
    constexpr Field f2Today() const
    {
        return with([](Field &f) { f.f2FillsToday = true; });
    }
    // The field's keys and its rules on leaving are the window's own, not its kind's (it is
    // still bound, walked and guarded as its kind's).
    constexpr Field ownKeysAndRules() const
    {
        return with([](Field &f) { f.ownKeys = true; });
    }
    // Bound to another data control of the window than the one of the record shown (a
    // row read beside it).
    constexpr Field boundIn(DataControl *Window::*data) const
    {
        return with([data](Field &f) { f.source = data; });
    }
    // How a typed text is stored, where not as it stands.
    constexpr Field storedAs(QString (*rule)(const QString &)) const
    {
        return with([rule](Field &f) { f.stored = rule; });
    }
    // List: an edit opens the list on the value as stored (EntryLists::Opens::AsStored).
    constexpr Field opensAsStored() const
    {
        return with([](Field &f) { f.opens = EntryLists::Opens::AsStored; });
    }
    // While the first mandatory field is blank, this one hands the focus back to it
    // without a word (the warning waits for a later field).
    constexpr Field quietGuard() const
    {
        return with([](Field &f) { f.quiet = true; });
    }
    // The caption kept in that member, under the member's name; or the window's
    // Label_<index>.
    template<auto Member> constexpr Field captionKept() const
    {
        return with([](Field &f) { f.captionBox = Member, f.captionName = MemberName::of<Member>(); });
    }
    constexpr Field captionIndexed(int index) const
    {
        return with([index](Field &f) { f.captionIndex = index; });
    }

    Box box = nullptr;
    QLabel *Window::*label = nullptr;
    QWidget *(*control)(Window *) = nullptr; // a control the window made
    TypeAheadCombo *Window::*chooser = nullptr;
    Box enterBox = nullptr;
    Box movesOnTo = nullptr;
    QLabel *Window::*captionBox = nullptr;
    DataControl *Window::*source = nullptr;

private:
    template<auto Member> static QWidget *controlOf(Window *window) { return window->*Member; }
    template<class Step> constexpr Field with(Step step) const
    {
        Field f = *this;
        step(f);
        return f;
    }
};

// A row as the record window uses it, its controls made: what the row says it refers to.
struct Placed
{
    const FieldRow *row = nullptr;
    QWidget *control = nullptr;     // the box, the label or the control in its Tab place
    TypeAheadCombo *list = nullptr; // List: stands in for the box during an entry
    QWidget *enterTo = nullptr;
    QWidget *movesOnTo = nullptr;
    DataControl *source = nullptr; // none: the data control of the record shown
    QLabel *caption = nullptr;     // the caption the table made for it
    Kind kind = Kind::Text;        // its own, or its column's
    bool mandatory = false;
    QString said; // the name the messages give it

    // The control typed in during an entry.
    QWidget *entry() const { return list ? static_cast<QWidget *>(list) : control; }
};

// A control the window made, moved to the top of its line.
void standAt(QWidget *control, int top);

// The row's list, made hidden at the box's place.
TypeAheadCombo *makeList(QWidget *window, const char *name, int left, int top, int width);

// Stops the program, naming the window and the row (counted from 1), when the table asks
// what cannot be: a row is laid out in every build, and every record window is built by
// the tests, so a wrong row never ships.
[[noreturn]] void refuseRow(const QWidget *window, int row, const char *why);

// What the layout describes of the column a field stores in (Column::Albums::Title is the
// albums' title; Column::Notes::Title is every notes table's): the most characters typed,
// its kind and whether a record needs it. Stops the program, naming the window and the
// row, when the column is not described, is described unlike in two tables, or, for a
// box, is no value typed on one line.
struct Described
{
    int length = 0; // 0: no limit of its own
    Kind kind = Kind::Text;
    bool mandatory = false; // a record is not saved without it
};
Described described(const QWidget *window, int row, const QString *column, bool box);
// Stops the program when a row binds a column the layout does not describe.
void checkDescribed(const QWidget *window, int row, const QString *column);

// What every row of a laid-out table must hold: a control made, a calendar only on a
// Date, a range only on a Number, Money or Year whose rules are its kind's, Enter and a whole value sent only to a
// control of the table, and no control in two Tab places. `rows` holds each placed row's number in the table.
void checkRows(const QWidget *window, const QList<Placed> &placed, const QList<int> &rows);

// Where a row asks to stand, and where it stands.
struct Spot
{
    bool lined = false; // it makes a control, or captions one the window made
    Line onLine = Line::Next;
    bool second = false;
    int top = 0;
    Chart chart = Chart::None;
    bool box = false;
    bool captioned = false;
    int captionTop = -1;
    int captionDrop = -1; // -1: the layout's for a box, none for any other control
};
struct Stands
{
    int top = -1; // -1: not placed by the table
    int captionTop = 0;
};
// The rows' places on the layout's lines, and where the lines end: the top of the line
// after the last of either column. Stops the program when a row stands on a chart line
// before the chart position.
QList<Stands> standRows(const QWidget *window, const Layout &layout, const QList<Spot> &spots, int &end);

// The rows as laid out: their controls made and placed.
struct Laid
{
    QList<Placed> placed;
    int end = 0; // the top of the line after the last
};

// The rows as bound: the rows as placed, each bound field by the name the messages give it,
// the data controls that show them, the boxes typed in, the date fields, and each list with
// the name of its field by the column what is chosen there is stored in.
struct Bound
{
    QList<Placed> placed;
    QHash<const QWidget *, QString> names;
    QList<DataControl *> sources;
    QList<QLineEdit *> typedBoxes;
    QList<QPointer<EntryFields::DateField>> dates;
    QHash<QString, std::pair<QWidget *, QString>> chosenIn;
    bool declared = false; // the fields are declared in a field table
};
// What the rows are bound for: the data control of the record shown (a row may name its
// own), the lists an entry chooses from, the window's dates, its controls and whether it is
// entering.
struct BindingTo
{
    DataControl *data = nullptr;
    EntryLists &lists;
    RecordDates &dates;
    RecordControls &controls;
    std::function<bool()> entering;
};
// Binds the rows: each to its column in its data control; the entry fields, the boxes beside
// them, the mandatory ones, the lists and the Enter steps into `groups`; each kind's keys and
// rules installed, the Enter chain walking the rows in their order. What was bound, and the
// Tab order of the table's controls.
Bound bind(QList<Placed> placed, RecordControls::Groups &groups, const BindingTo &to, QList<QWidget *> &tabOrder);

// The chart boxes of the placed rows (none: no chart position), Enter going on from them to
// the field after the position's row, or to Save.
ChartGroup::Controls chartBoxes(const QList<Placed> &fields, QAbstractButton *save);

// Makes the controls of the rows, in their order, each caption before its control, into
// the window's members and its Label array, on the layout's lines; then the rows as placed.
template<class Window, std::size_t N>
Laid lay(Window *window, const Field<Window> (&rows)[N], const Layout &layout, QList<QLabel *> &labels)
{
    // The fields' lengths, kinds and whether a record needs them, from what the layout
    // describes of their columns (a value shown or a box beside a field is never needed).
    std::array<Described, N> typed{};
    std::array<QByteArray, N> texts{}; // the captions, a row's column's where it takes that
    QList<Spot> spots;
    for (std::size_t i = 0; i < N; ++i) {
        const Field<Window> &row = rows[i];
        texts[i] = row.caption.text == ofColumn ? columnCaption(row.column).toUtf8() : QByteArray(row.caption.text);
        if (row.column)
            checkDescribed(window, int(i) + 1, row.column);
        if (row.box || row.describedBy)
            typed[i] = described(window, int(i) + 1, row.describedBy, row.box != nullptr);
        if (!row.kindOfColumn)
            typed[i].kind = row.kind;
        Spot spot;
        spot.lined = row.box || row.label || (row.caption.text && row.control) || row.chartPart == Chart::Toggle
                     || (row.lined && row.control);
        spot.onLine = row.onLine, spot.second = row.second, spot.top = row.top, spot.chart = row.chartPart;
        spot.box = row.box != nullptr, spot.captioned = row.caption.text != nullptr, spot.captionTop = row.captionTop;
        spot.captionDrop = row.captionDrop;
        spots << spot;
    }
    std::array<QLabel *, N> captions{};
    Laid laid;
    const QList<Stands> stands = standRows(window, layout, spots, laid.end);
    for (const Field<Window> &row : rows) {
        const Stands &at = stands.at(&row - rows);
        if (row.caption.text) {
            QLabel *l = Controls::caption(window, texts[std::size_t(&row - rows)].constData(), row.caption.left,
                                          at.captionTop, row.place.left, layout.captions, row.captionName,
                                          row.captionIndex, labels);
            if (row.captionBox)
                window->*row.captionBox = l;
            captions[std::size_t(&row - rows)] = l;
        }
        if (row.box)
            window->*row.box = Controls::fieldBox(window, row.name, typed[&row - rows].length, row.place.left, at.top,
                                                  row.place.width, row.tip, row.figures);
        else if (row.label)
            window->*row.label = Controls::valueLabel(window, row.name, QString::fromUtf8(row.tip), row.place.left,
                                                      at.top, row.place.width);
        else if (row.control && at.top >= 0)
            standAt(row.control(window), at.top);
        if (row.chooser)
            window->*row.chooser = makeList(window, row.listName, row.place.left, at.top, row.listWidth);
    }
    // Every control is made: a row may send the focus to one made after it.
    const auto control = [window](QLineEdit *Window::*member) -> QWidget * {
        return member ? window->*member : nullptr;
    };
    QList<Placed> &placed = laid.placed;
    QList<int> numbers;
    for (const Field<Window> &row : rows) {
        if (!row.name && !row.control)
            continue;
        numbers << int(&row - rows) + 1;
        const Kind kind = typed[&row - rows].kind;
        if (kind == Kind::List && row.role == Role::Field && (!row.chooser || row.listWidth <= 0))
            refuseRow(window, numbers.last(), "a List without its list or the list's width");
        Placed p;
        p.row = &row;
        p.control = row.box     ? control(row.box)
                    : row.label ? static_cast<QWidget *>(window->*row.label)
                                : row.control(window);
        p.list = row.chooser ? window->*row.chooser : nullptr;
        p.kind = kind;
        p.mandatory = row.role == Role::Field && typed[&row - rows].mandatory;
        p.said = QString::fromUtf8(row.said ? row.said : texts[std::size_t(&row - rows)].constData());
        p.enterTo = control(row.enterBox);
        p.movesOnTo = control(row.movesOnTo);
        p.source = row.source ? window->*row.source : nullptr;
        p.caption = captions[std::size_t(&row - rows)];
        placed << p;
    }
    checkRows(window, placed, numbers);
    return laid;
}

} // namespace RecordFields
