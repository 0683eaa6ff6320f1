#include "ChartWeek.h"

#include "platform/db/DateText.h"

namespace ChartWeek {

QDate firstDayOf(const QDate &date)
{
    if (!date.isValid())
        return {};
    // Counted from 1 January of the date's own year, whatever century it lies in.
    return QDate(date.year(), 1, 1).addDays(7 * ((date.dayOfYear() - 1) / 7));
}

int weekOf(const QDate &date) { return date.isValid() ? (date.dayOfYear() - 1) / 7 + 1 : 0; }

int leadingNumber(const QString &text)
{
    int n = 0;
    for (const QChar c : text) {
        if (!c.isDigit())
            break;
        n = n * 10 + c.digitValue();
        if (n > 100000)
            break;
    }
    return n;
}

QDate firstDayOfWeek(int week, const QString &yearText)
{
    const QString t = yearText.trimmed();
    if (t.isEmpty() || t.size() > 2 || leadingNumber(t) != t.toInt() || !t.at(0).isDigit())
        return {};
    const QDate january(DateText::expandYear(t.toInt()), 1, 1);
    return january.addDays(7 * (week - 1));
}

Texts textsOf(const QDate &firstDay)
{
    return {DateText::toShort(firstDay), QString::number(weekOf(firstDay)),
            QStringLiteral("%1").arg(firstDay.year() % 100, 2, 10, QLatin1Char('0'))};
}

} // namespace ChartWeek
