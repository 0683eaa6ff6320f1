/*
 * Converts between dates and chart weeks, and checks what a save makes of the chart boxes.
 * checkEntry reads only the display shown and reduces either form to the first day of its chart
 * week, through firstDayOf or firstDayOfWeek. textsOf then gives all three texts from that day,
 * and any refusal carries the box to focus with its message.
 */
#include "ChartWeek.h"

#include "FieldRules.h"
#include "platform/db/DateText.h"

namespace ChartWeek {

QDate firstDayOf(const QDate &date)
{
    if (!date.isValid())
        return {};
    // Counted from 1 January of the date's own year, whatever century it lies in.
    return QDate(date.year(), 1, 1).addDays(7 * ((date.dayOfYear() - 1) / 7));
}

// Day of the year divided by seven: 8 January (day 8) gives 7/7+1 = 2, 31 December of a leap year
// (day 366) gives 53, and an invalid date gives 0.
int weekOf(const QDate &date) { return date.isValid() ? (date.dayOfYear() - 1) / 7 + 1 : 0; }

int leadingNumber(const QString &text)
{
    int n = 0;
    for (const QChar c : text) {
        if (!c.isDigit())
            break;
        n = n * 10 + c.digitValue();
        // Stops before a long run of digits can overflow: "1234567" stops at 123456, which the
        // week check still refuses.
        if (n > 100000)
            break;
    }
    return n;
}

QDate firstDayOfWeek(int week, const QString &yearText)
{
    const QString t = yearText.trimmed();
    // Only one or two digits pass: "7a" has leading number 7 but toInt 0, and "+5" has toInt 5 but
    // leading number 0, so both are refused.
    if (t.isEmpty() || t.size() > 2 || leadingNumber(t) != t.toInt() || !t.at(0).isDigit())
        return {};
    const QDate january(DateText::expandYear(t.toInt()), 1, 1);
    // Week 53 of 2021 lands on 1 January plus 364 days, which is 31 December.
    return january.addDays(7 * (week - 1));
}

Texts textsOf(const QDate &firstDay)
{
    // The year is padded to two digits: 2005 gives "05".
    return {DateText::toShort(firstDay), QString::number(weekOf(firstDay)),
            QStringLiteral("%1").arg(firstDay.year() % 100, 2, 10, QLatin1Char('0'))};
}

Entry checkEntry(bool weekDisplay, const QString &dateText, const QString &weekText, const QString &yearText)
{
    auto refuse = [](Entry::Box box, const QString &message) {
        Entry e;
        e.refused = box;
        e.message = message;
        return e;
    };
    const QString again = QStringLiteral("\nPlease re-enter.");
    if (!weekDisplay) {
        if (dateText.trimmed().isEmpty())
            return {};
        const QDate date = DateText::fromShort(dateText);
        if (!date.isValid())
            return refuse(Entry::Date, QStringLiteral("The value entered into the Chart Date field ('%1') is not an "
                                                      "acceptable date.")
                                               .arg(dateText)
                                           + again);
        // A typed 10 January is stored as 8 January, week 2.
        return {Entry::None, QString(), textsOf(firstDayOf(date))};
    }
    if (!weekText.trimmed().isEmpty()) {
        const int week = leadingNumber(weekText.trimmed());
        if (week < 1 || week > 53)
            return refuse(Entry::Week, QStringLiteral("The value entered into the Chart Week field ('%1') is not an "
                                                      "acceptable week.")
                                               .arg(weekText)
                                           + again);
        if (yearText.trimmed().isEmpty())
            return refuse(Entry::Year, QStringLiteral("The Year must be entered into the Chart Year field (if you "
                                                      "wish to enter the Week Number)."));
        const QDate first = firstDayOfWeek(week, yearText);
        if (!first.isValid())
            return refuse(Entry::Year, QStringLiteral("The Year must be entered into the Chart Year field (if you "
                                                      "wish to enter the Week Number)."));
        // The week gives a chart date, which is held to the chart date's own rule, in its words.
        if (first > DateText::today())
            return refuse(Entry::Week,
                          FieldRules::afterTodayMessage(QStringLiteral("Chart Date"), DateText::toShort(first)));
        return {Entry::None, QString(), textsOf(first)};
    }
    // A year with no week is refused on the week box.
    if (!yearText.trimmed().isEmpty())
        return refuse(Entry::Week, QStringLiteral("The Week Number must be entered into the Chart Week field (if you "
                                                  "wish to enter the Chart Year)."));
    // Both week boxes empty: no chart date.
    return {};
}

} // namespace ChartWeek
