#include "DateText.h"

#include <QRegularExpression>

namespace DateText {

namespace {
QDate &injectedToday()
{
    static QDate day;
    return day;
}
} // namespace

QString toIso(const QDate &date) { return date.isValid() ? date.toString(Qt::ISODate) : QString(); }

QDate fromIso(const QString &iso)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const auto m = re.match(iso.trimmed());
    if (!m.hasMatch())
        return {};
    return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}

QString toShort(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

int expandYear(int y)
{
    const int century = kPivotYear / 100 * 100;      // 1900
    const int candidate = century + y;               // 19yy
    return candidate < kPivotYear ? candidate + 100 : candidate;
}

QDate fromShort(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{1,2}|\\d{4})$"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return {};
    int year = m.captured(3).toInt();
    if (m.captured(3).size() <= 2)
        year = expandYear(year);
    return QDate(year, m.captured(2).toInt(), m.captured(1).toInt());
}

QString isoToShort(const QString &stored)
{
    if (stored.trimmed().isEmpty())
        return QString();
    const QDate d = fromIso(stored);
    return d.isValid() ? toShort(d) : stored;
}

std::optional<QString> shortToIso(const QString &shown)
{
    if (shown.trimmed().isEmpty())
        return QString();
    const QDate d = fromShort(shown);
    if (!d.isValid())
        return std::nullopt;
    return toIso(d);
}

QDate today() { return injectedToday().isValid() ? injectedToday() : QDate::currentDate(); }

void setToday(const QDate &date) { injectedToday() = date; }

} // namespace DateText
