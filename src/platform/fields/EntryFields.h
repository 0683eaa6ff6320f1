#pragma once

#include "FieldRules.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QWidget;

// The behaviours of entry fields, wired to a window's controls: date fields, number
// fields, the release year, Enter chains and trimming. Each window gives what differs.
namespace EntryFields {

// What a date field asks of the window that owns it: each answer is the window's, for
// whichever of its date fields asks.
class DateOwner
{
public:
    // A record is being added or edited, as the field's leave rule and double-click see it.
    virtual bool entersDate(const QLineEdit *field) const = 0;
    // The calendar is picking the field's date: its leave rule waits meanwhile.
    virtual bool calendarPicksDate(const QLineEdit *field) const = 0;
    // A double-click while entering: the calendar opens on the field, the focus going on to
    // `next` once a date is picked.
    virtual void openDateCalendar(QLineEdit *field, QWidget *next) = 0;
    // A double-click while browsing passes the focus on, as any click there does.
    virtual void dateClickedWhileBrowsing(QLineEdit *field) = 0;

    virtual ~DateOwner() = default;
};

// A date field: typed day first through the key mask, completed from today when left
// while a record is added or edited, refused with a message when it is no date or lies
// after today, and written back as dd/MM/yyyy. A double-click opens the calendar.
class DateField : public QObject
{
public:
    struct Spec
    {
        QString fieldName;      // as the messages name it
        QPointer<QWidget> next; // where the focus moves on once the whole date is typed
        // The field completes and checks its date by a leave rule of its own (the loan
        // dates), which its window runs when it is left and when a loan is saved.
        bool ownLeaveRule = false;
        bool f2Today = false; // F2 fills in today and moves on to `next` (the purchase date)
    };

    // Lives as long as the field it serves.
    DateField(QLineEdit *field, DateOwner &owner, Spec spec);
    // The leave rule; false when the text was refused (the field is emptied and has the
    // focus back). A save runs it on a field still holding the typed text.
    bool leave();
    // The text is a finished date, or empty: nothing is left for the leave rule to do.
    bool isSettled() const;
    // The text the field holds now is the record's as shown (an entry begins on it): the
    // leave rule passes it by until it is changed, so that a stored date the user never
    // typed over is kept as it is, never checked into an empty field.
    void holdAsShown();
    // However much is typed, the focus stays in the field until Enter or Tab moves it.
    void keepFocusWhileTyping() { m_movesOn = false; }
    QLineEdit *field() const { return m_field; }

private:
    QPointer<QLineEdit> m_field;
    DateOwner &m_owner;
    Spec m_spec;
    bool m_movesOn = true; // the last digit of a whole date moves the focus to `next`
    QString m_shown;       // the text held as shown (holdAsShown)
};

// The chart boxes of an entry window: the chart date (a date field) and the chart week and
// year, each beside its caption, of which one display shows at a time. What the display
// shown holds is what a save stores; the other display is derived from it.
class ChartBoxes : public QObject
{
public:
    struct Boxes
    {
        DateField *date = nullptr;
        QLabel *dateCaption = nullptr;
        QLineEdit *week = nullptr;
        QLabel *weekCaption = nullptr;
        QLineEdit *year = nullptr;
        QLabel *yearCaption = nullptr;
    };
    // Lives as long as the date field it serves. The chart date keeps the focus while it
    // is typed: the user ends it with Enter or Tab, and a date that moved on by itself
    // sent that Enter past the next field.
    explicit ChartBoxes(const Boxes &boxes) : QObject(boxes.date), m_b(boxes) { m_b.date->keepFocusWhileTyping(); }

    bool showsWeek() const;
    // The save's step. Boxes none of which was typed in since the entry began, or since they
    // last agreed, keep what they hold, whichever display shows: a date is never rebuilt from
    // a two-digit year the user did not type. Otherwise, in the date display a date that has
    // not met the date field's leave rule meets it now (a partly typed "05-03" is completed as
    // leaving the box would complete it); then the display shown is checked and the other
    // one derived from it (an empty display empties all three). A refusal is shown and its
    // box emptied and focused: false.
    bool settle();
    // Shows the week or the date display. While a record is entered the display shown is
    // settled first, so that a typed date becomes its week and year (and back) instead of
    // lying hidden where no save reads it; a refusal keeps the display as it is.
    bool show(bool week, bool entering);

    // The boxes with the chart position they belong to, as an entry form has them: the
    // week and year take digits only; Enter goes from the position to the display shown
    // while it is open, on through its boxes, and then to `after`; while entering, a chart
    // position typed opens the boxes and one emptied closes and empties them.
    void followPosition(QLineEdit *position, QWidget *after, std::function<bool()> entering);
    // The button that turns the display over, kept beside the chart date box, which is as
    // wide as a whole date in the program's font. Called after followPosition.
    void followToggle(QAbstractButton *toggle);
    // Shows the week or the date display, settling the one shown while entering.
    bool showDisplay(bool week) { return show(week, m_entering()); }
    // As an entry starts: an edit opens the boxes, in the entry look only while there is a
    // chart position; an add empties the position, and its boxes wait for one.
    void enter(bool editing);
    // Browsing, the boxes are open and in the browsing look, however an entry left them.
    void browse();

private:
    void setVisibleDisplay(bool week);
    void open(bool opened, bool emptied);
    // What the three boxes hold now is taken as agreed: what the entry began on, or what a
    // settle made of them.
    void holdAsAgreed();
    bool typedSinceAgreed() const;
    Boxes m_b;
    QString m_agreed[3]; // date, week and year as they last agreed
    QPointer<QLineEdit> m_position;
    QPointer<QWidget> m_after;
    std::function<bool()> m_entering;
};

// Digits and Backspace only (and the decimal point in money fields); Enter is dropped
// silently; any other key is refused with a box titled "Sondrilla" naming the field.
// The keys alone cannot keep out "8.5.5", "." or a pasted text: a save takes the field's
// value only when it is one number (or nothing), and otherwise refuses it with a message.
void attachNumberField(QLineEdit *field, const QString &fieldName, bool allowPoint);

// A box that shows whole every value the program puts in it, up to `holds` characters,
// while the user types no more than the box's own length (its maximum length as laid out):
// no change of the user's, typed, pasted or dropped, takes the text past that length, nor
// past the length of a longer value shown (an amount the value adjuster stored).
void holdWhole(QLineEdit *field, int holds);

// A year: four digits or nothing, typed through the year's keys (FieldRules::yearKey), those
// of its range where it has one; leaving it with one to three characters while editing
// sends the focus back (that return is no new gain of focus).
void attachYear(QLineEdit *field, QWidget *next, std::function<bool()> editing,
                const std::optional<FieldRules::Range> &range);
// The year's check as it is left, which a save runs too: the blanks around go; a text that
// is not a four-digit year keeps the user in the field with the caret at the end, and says
// why: false.
bool settleYear(QLineEdit *field);

// A number, amount or year held to a range: a value of its kind outside it is refused as the
// field is left while editing, and at Save, in the words every ranged field says; the user
// stays in the field with the text to put right.
void holdWithin(QLineEdit *field, const QString &fieldName, const FieldRules::Range &range, bool year, bool allowPoint,
                std::function<bool()> editing);
// The range a field is held to (none: no range holds it).
std::optional<FieldRules::Range> rangeOf(const QWidget *field);

// Leaving the field removes the blanks at both ends.
void trimOnLeave(QLineEdit *field);

// The rule a field applies as it is left. A save applies every field's rule itself, since
// the focus may never have left the field (Save from the menu or the toolbar) or never
// have come back to the window after a message box. A rule returns false when it refused
// the value: it has said why and put the focus on the field. A field may have several.
void addSaveRule(QWidget *field, std::function<bool()> rule);
// Applies the save rules of the window's fields that are shown, in the order the rules
// were given, and stops at the first refusal: false.
bool applySaveRules(QWidget *window);

// A box of several lines (a note, lyrics, a quiz question) is typed in only while a record
// is entered. While viewing it takes no keys, no paste and no drop: a key or a gain of
// focus sends the focus to the button that `button` names, as leaving an entry does, or on
// along the tab order when that button is off (Tab and Shift+Tab pass over the box
// instead: ControlEvents::handOn).
void viewOnlyWhileBrowsing(QWidget *box, std::function<bool()> entering, std::function<QWidget *()> button);

// Enter never becomes part of the text.
void discardEnter(QLineEdit *field);
// Enter (any Shift state) moves the focus to the control the function gives.
void enterMovesTo(QWidget *from, std::function<QWidget *()> next);

// A Save button: its click stores the entry, unless that click only took the focus from a
// field whose leave rule refused what it held. The user is then being asked to put the
// field right, and the entry must not be stored with it emptied or half typed; nothing is
// saved and the user stays in the field. Save from the menu or toolbar checks the fields
// itself.
void connectSave(QAbstractButton *button, std::function<void()> save);

// While a window browses no field keeps the focus: one that still holds it (an entry just
// ended, a record moved to) hands it to the button given, so that no key reaches the
// record shown.
void handFocusFromFields(QWidget *window, QWidget *button);

// The look that tells entry from browsing, fields being never locked: the highlighted-text
// colour and the text cursor while a record is entered, the button face and the arrow
// while browsing.
void setEntryLook(QWidget *field, bool entry);

} // namespace EntryFields
