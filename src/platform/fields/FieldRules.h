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

// A bound of a field's range: a number, or this year (DateText::today()'s), so that a range
// that ends now moves on with the calendar.
struct Bound
{
    qint64 value = 0;
    bool thisYear = false;
    constexpr Bound() = default;
    constexpr Bound(int v) : value(v) {} // a number stands for itself: .range(20, 300)
    static constexpr Bound currentYear()
    {
        Bound b(0);
        b.thisYear = true;
        return b;
    }
    qint64 on(const QDate &today) const { return thisYear ? today.year() : value; }
};
inline constexpr Bound ThisYear = Bound::currentYear();

// The values a number or year field takes, both bounds included.
struct Range
{
    Bound lowest;
    Bound highest;
};

// The value a range holds a field's text to: one number (a year's four digits); none for an
// empty text or one that the field's kind refuses itself, which its own rule says.
std::optional<double> rangedValue(const QString &trimmed, bool year, bool allowPoint);
bool inRange(double value, const Range &range, const QDate &today);
// What every field with a range says of a value outside it.
QString outOfRangeMessage(const QString &fieldName, const QString &text, const Range &range, const QDate &today);

// A year field's keys: digits and Backspace; Enter and any other key are dropped without a
// word. With a range, a digit goes in only while some year of the range begins with the text
// it makes, so no year outside it can be typed: 1900 to 2099 take 1 or 2 first, then 9 after
// 1 and 0 after 2. A text already longer than a year (read from the catalogue) moves the
// focus on with the next digit.
KeyOutcome yearKey(const QString &text, int key, const std::optional<Range> &range, const QDate &today);
// A year that may be kept as it is left or saved: none, or four digits.
bool yearAccepted(const QString &trimmed);
QString notAYearMessage(const QString &text);

} // namespace FieldRules
