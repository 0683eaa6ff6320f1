/*
 * Pure rules behind the entry fields: each takes the text, key or value, and today's date, and
 * returns what the field should do or say, with no widgets involved. The date key mask may rewrite
 * the text it is handed before judging the key, so the caller must keep that rewritten text. Typed
 * dates are completed from today and then checked, and years and ranged numbers are judged against
 * range bounds worked out for today.
 */
#include "FieldRules.h"

#include "platform/db/DateText.h"

#include <algorithm>

namespace FieldRules {

namespace {
bool isDigit(int key) { return key >= '0' && key <= '9'; }
bool allDigits(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}
constexpr int kYearLength = 4;
} // namespace

// The second flag is set only on the key that makes the date whole; every other accepted key
// leaves it clear.
KeyOutcome dateMask(QString &t, int key)
{
    const KeyOutcome accept{true, false};
    const KeyOutcome discard{false, false};
    if (key == kEnter)
        return discard;
    if (key == kBackspace)
        return accept;
    if (key == '-' || key == '/')
        return discard;
    if (t.isEmpty())
        return isDigit(key) ? accept : discard;
    if (t.size() == 1) {
        const QChar c = t.at(0);
        if (c == u'0' || c == u'1' || c == u'2')
            return isDigit(key) ? accept : discard;
        if (c == u'3')
            return (key == '0' || key == '1') ? accept : discard;
        // A first digit above 3 can only be a whole day. For "7" then '5': t becomes "07", a dash
        // is added, and below the 5 turns into month "05".
        t = QStringLiteral("0") + t; // a day of 4 to 9
    }
    if (t.size() == 2)
        t += u'-';
    if (t.size() == 3) {
        if (!isDigit(key))
            return discard;
        if (key == '0' || key == '1')
            return accept;
        // A month digit above 1 is padded the same way, so '4' after "07-" gives "07-04".
        t += u'0'; // a month of 2 to 9
    }
    // A month begun with 1 takes only 0, 1 or 2 next.
    if (t.size() == 4 && t.endsWith(u'1') && !(key == '0' || key == '1' || key == '2'))
        return discard;
    if (t.size() == 5)
        t += u'-';
    if (!isDigit(key) || t.size() >= kDateLength)
        return discard; // a whole four-digit-year date takes no more
    // This key fills the last place, so the outcome marks the date as finished.
    if (t.size() == kDateLength - 1)
        return {true, true};
    return accept;
}

QString completeDate(const QString &s, const QDate &today)
{
    QString text = s;
    // A single day is padded first, so "5" is handled like "05".
    if (text.size() == 1)
        text.prepend(u'0');
    const QString monthYear = today.toString(QStringLiteral("MM/yyyy"));
    const QString year = today.toString(QStringLiteral("yyyy"));
    // Only a day was typed, bare or followed by its separator, and the current month and year are
    // added to it.
    if (text.size() == 2 || text.size() == 3) {
        text += (text.size() == 2 ? QStringLiteral("/") : QString()) + monthYear;
        const QDate d = DateText::fromShort(text);
        // A day still to come this month means the same day of last month.
        if (d.isValid() && d > today)
            text = DateText::toShort(d.addMonths(-1));
        return text;
    }
    if (text.size() == 5)
        return text + u'/' + year;
    if (text.size() == 6)
        return text + year;
    return text;
}

DateVerdict checkDate(const QString &completed, const QDate &today, QDate *date)
{
    const QDate d = DateText::fromShort(completed);
    // The parsed date is handed back even when the verdict is a refusal.
    if (date)
        *date = d;
    if (!d.isValid())
        return DateVerdict::NotADate;
    if (d > today)
        return DateVerdict::AfterToday;
    return DateVerdict::Accepted;
}

QString notADateMessage(const QString &fieldName, const QString &completed)
{
    return QStringLiteral("The value entered into the %1 field - \"%2\" - is not a valid date.\nPlease re-enter.")
        .arg(fieldName, completed);
}

QString afterTodayMessage(const QString &fieldName, const QString &completed)
{
    return QStringLiteral("The date entered into the %1 field - \"%2\" - is later than the current date.\n"
                          "Please re-enter a date that is not later than the current date.")
        .arg(fieldName, completed);
}

NumberKey numberKey(int key, bool allowPoint)
{
    if (isDigit(key) || key == kBackspace || (allowPoint && key == '.'))
        return NumberKey::Accept;
    // Enter is dropped without a message, while Refuse asks the caller to show numberRefusal.
    if (key == kEnter)
        return NumberKey::Discard;
    return NumberKey::Refuse;
}

QString numberRefusal(const QString &fieldName, bool allowPoint)
{
    return QStringLiteral("The %1 field accepts only numerical characters\n%2")
        .arg(fieldName, allowPoint ? QStringLiteral("(Figures 1 to 9 inclusive and the decimal point).")
                                   : QStringLiteral("(Figures 1 to 9)."));
}

QString notANumberMessage(const QString &fieldName, const QString &text)
{
    return QStringLiteral("The value entered into the %1 field - \"%2\" - is not a valid number.\nPlease re-enter.")
        .arg(fieldName, text);
}

QString notAYearMessage(const QString &text)
{
    return text + QStringLiteral(" is not a valid year.  Please re-enter.");
}

KeyOutcome yearKey(const QString &t, int key, const std::optional<Range> &range, const QDate &today)
{
    const KeyOutcome accept{true, false};
    const KeyOutcome discard{false, false};
    if (key == kBackspace)
        return accept;
    if (!isDigit(key))
        return discard; // Enter among them
    if (t.size() >= kYearLength)
        return {true, t.size() > kYearLength};
    const QString made = t + QChar(key);
    // Without a range, or when the text is not all digits, a digit is accepted with no range
    // check.
    if (!range || !allDigits(made))
        return accept;
    // The years that begin with what the key makes, against the range.
    qint64 span = 1;
    for (qsizetype i = made.size(); i < kYearLength; ++i)
        span *= 10;
    const qint64 first = made.toLongLong() * span;
    return first <= range->highest.on(today) && first + span - 1 >= range->lowest.on(today) ? accept : discard;
}

bool yearAccepted(const QString &trimmed)
{
    return trimmed.isEmpty() || (trimmed.size() == kYearLength && allDigits(trimmed));
}

std::optional<double> rangedValue(const QString &trimmed, bool year, bool allowPoint)
{
    // An empty text, or a year that is not four digits, has no value. A decimal point is never
    // allowed in a year.
    if (trimmed.isEmpty() || (year && !yearAccepted(trimmed)))
        return std::nullopt;
    const std::optional<QVariant> value = numberValue(trimmed, allowPoint && !year);
    if (!value || value->isNull())
        return std::nullopt;
    return value->toDouble();
}

bool inRange(double value, const Range &range, const QDate &today)
{
    // Both bounds are inclusive and worked out for today, so a bound that moves with the date is
    // evaluated afresh on each call.
    return value >= double(range.lowest.on(today)) && value <= double(range.highest.on(today));
}

QString outOfRangeMessage(const QString &fieldName, const QString &text, const Range &range, const QDate &today)
{
    return QStringLiteral("The value entered into the %1 field - \"%2\" - is not between %3 and %4.\nPlease re-enter.")
        .arg(fieldName, text)
        .arg(range.lowest.on(today))
        .arg(range.highest.on(today));
}

} // namespace FieldRules
