#pragma once

#include <QDate>
#include <QString>

// The rules of the entry fields, without a window: what a key does to a date, number or
// year field, how a typed date is completed and checked. The windows wire them to their
// controls (EntryFields.h).
namespace FieldRules {

// Character codes as the key handlers see them.
inline constexpr int kBackspace = 8;
inline constexpr int kEnter = 13;

struct KeyOutcome
{
    bool accept = false;    // the character goes into the text at the caret
    bool moveFocus = false; // the focus moves on to the field's next control
};

// The date key mask. The text may be changed (a leading "0", the "-" separators); the
// outcome says whether the typed character then goes in, and whether the focus moves on
// (the text was already longer than the field's advance length).
KeyOutcome dateMask(QString &text, int key, int advanceLength);

// A date field's text as the leave rule completes it from today: a lone digit becomes a
// day, a day gets this month and year (a month earlier when that lies after today), a day
// and month get this year. Anything else is returned as it is.
QString completeDate(const QString &trimmed, const QDate &today);

enum class DateVerdict { Accepted, NotADate, AfterToday };
// Reads a completed text as a day-first date; today itself is accepted.
DateVerdict checkDate(const QString &completed, const QDate &today, QDate *date = nullptr);
QString notADateMessage(const QString &fieldName, const QString &completed);
QString afterTodayMessage(const QString &fieldName, const QString &completed);

enum class NumberKey { Accept, Discard, Refuse };
// Digits and Backspace pass (and the decimal point when allowed), Enter is discarded
// silently, any other character is refused with a message.
NumberKey numberKey(int key, bool allowPoint);
QString numberRefusal(const QString &fieldName, bool allowPoint);

// The release year: years 1900 to 2099 can be typed, nothing else; no message.
KeyOutcome releaseYearKey(const QString &text, int key);
// Leaving the year: one to three characters send the focus back.
bool releaseYearIncomplete(const QString &trimmed);

} // namespace FieldRules
