#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

// The behaviours of entry fields, wired to a window's controls: date fields, number
// fields, the release year, Enter chains and trimming. Each window gives what differs.
namespace EntryFields {

// A date field: typed day first through the key mask, completed from today when left
// while a record is added or edited, refused with a message when it is no date or lies
// after today, and written back as dd/MM/yyyy. A double-click opens the calendar.
class DateField : public QObject
{
public:
    struct Spec
    {
        QString fieldName;             // as the messages name it
        int advanceLength = 8;         // the focus moves on when the text is longer
        int typedLimit = 8;            // characters that can be typed (the box holds more)
        QPointer<QWidget> next;        // where the focus moves on
        QString calendarTag;           // the field's tag for the calendar
        std::function<bool()> editing; // a record is being added or edited
        std::function<QString()> callerTag;
        std::function<void()> doubleClickWhileEditing;
        std::function<void()> doubleClickWhileBrowsing;
        std::function<void()> f2; // F2 (the purchase date fills in today)
    };

    // Lives as long as the field it serves.
    DateField(QLineEdit *field, Spec spec);
    // The leave rule; false when the text was refused (the field is emptied and has the
    // focus back). A save runs it on a field still holding the typed text.
    bool leave();
    // The text is a finished date, or empty: nothing is left for the leave rule to do.
    bool isSettled() const;
    QLineEdit *field() const { return m_field; }

private:
    QPointer<QLineEdit> m_field;
    Spec m_spec;
};

// Digits and Backspace only (and the decimal point in money fields); Enter is dropped
// silently; any other key is refused with a box titled "Sondrilla" naming the field.
void attachNumberField(QLineEdit *field, const QString &fieldName, bool allowPoint);

// The release year: 1900 to 2099 can be typed; leaving it with one to three characters
// while editing sends the focus back (that return is no new gain of focus).
void attachReleaseYear(QLineEdit *field, QWidget *next, std::function<bool()> editing);

// Leaving the field removes the blanks at both ends.
void trimOnLeave(QLineEdit *field);
// Enter never becomes part of the text.
void discardEnter(QLineEdit *field);
// Enter (any Shift state) moves the focus to the control the function gives.
void enterMovesTo(QWidget *from, std::function<QWidget *()> next);

// The look that tells entry from browsing, fields being never locked: the highlighted-text
// colour and the text cursor while a record is entered, the button face and the arrow
// while browsing.
void setEntryLook(QWidget *field, bool entry);

} // namespace EntryFields
