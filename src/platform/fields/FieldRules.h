#pragma once

#include "platform/db/NumberText.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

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

// A date field takes the date as it shows it: day, month and a four-digit year with their
// two separators ("15-03-1998"). A two-digit year ("15-03-98") is a whole date as well,
// but only a full one moves the focus on, so that the last two digits of a four-digit
// year never land in the next field.
inline constexpr int kDateLength = 10;

// The date key mask. The text may be changed (a leading "0", the "-" separators); the
// outcome says whether the typed character then goes in, and whether the focus moves on
// (the character completes the four-digit year).
KeyOutcome dateMask(QString &text, int key);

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

// The number field's text as a value, and a stored number as the field shows it (NumberText.h).
using NumberText::numberText;
using NumberText::numberValue;

// What a money field holds: numberText of every whole number the catalogue keeps as an
// integer (nineteen digits and a sign) and of every other number from a thousandth up to
// 10^21, which takes in every amount the program stores (the value adjuster's, to the
// cent) whole.
inline constexpr int kMoneyLength = 22;
QString notANumberMessage(const QString &fieldName, const QString &text);

// The release year: years 1900 to 2099 can be typed, nothing else; no message.
KeyOutcome releaseYearKey(const QString &text, int key);
// A year that may be kept as it is left or saved: none, or four digits.
bool releaseYearAccepted(const QString &trimmed);
QString notAYearMessage(const QString &text);

} // namespace FieldRules
