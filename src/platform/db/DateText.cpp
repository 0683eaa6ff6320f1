/*
 * Converts dates between stored ISO text and the shown day-first short form, and keeps a day that
 * tests can set as today. Stored text is parsed by hand through isoDate, a template over
 * QStringView and QByteArrayView, so the engine's UTF-8 is read without a copy. Shown text is
 * parsed by a regular expression, whose one- and two-digit years go through expandYear. isoToShort
 * and shortToIso join the two directions and pass blank text through as empty.
 */
#include "DateText.h"

#include <QRegularExpression>

namespace DateText {

namespace {
// A function-local static, built at first use; its default, an invalid date, means no day is set.
QDate &injectedToday()
{
    static QDate day;
    return day;
}
} // namespace

QString toIso(const QDate &date) { return date.isValid() ? date.toString(Qt::ISODate) : QString(); }

namespace {

// Read by hand: reports and grids turn a million stored dates at a time. Blanks around
// the date are allowed; anything but "yyyy-mm-dd" in ASCII digits is no date.
char16_t code(QChar c) { return c.unicode(); }
// Bytes are widened unsigned, so a byte above 127 can never compare equal to a digit or a dash.
char16_t code(char c) { return char16_t(uchar(c)); }

template<typename View> QDate isoDate(View text)
{
    text = text.trimmed();
    // Exactly ten characters, with dashes at positions 4 and 7; every other position must then be
    // a digit.
    if (text.size() != 10 || code(text[4]) != u'-' || code(text[7]) != u'-')
        return {};
    int parts[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8};
    const int lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p) {
        for (int i = starts[p]; i < starts[p] + lengths[p]; ++i) {
            const char16_t c = code(text[i]);
            if (c < u'0' || c > u'9')
                return {};
            // Digits accumulate left to right, e.g. "2024" gives 2, 20, 202, 2024.
            parts[p] = parts[p] * 10 + int(c - u'0');
        }
    }
    // Digits alone do not make a date: QDate is invalid for a month or day out of range, e.g.
    // 2023-02-30.
    return QDate(parts[0], parts[1], parts[2]);
}

} // namespace

QDate fromIso(const QString &iso) { return isoDate(QStringView(iso)); }

QDate fromIso(QByteArrayView iso) { return isoDate(iso); }

QString toShort(const QDate &date)
{
    if (!date.isValid())
        return QString();
    // The digit-by-digit text below has room for four year digits only, so years outside 1..9999
    // use QDate's own formatting.
    if (date.year() < 1 || date.year() > 9999)
        return date.toString(QStringLiteral("dd/MM/yyyy"));
    const int d = date.day(), m = date.month(), y = date.year();
    // E.g. 5 March 2024 gives d=5, m=3, and the text "05/03/2024".
    const char text[10] = {char('0' + d / 10),   char('0' + d % 10),       '/',
                           char('0' + m / 10),   char('0' + m % 10),       '/',
                           char('0' + y / 1000), char('0' + y / 100 % 10), char('0' + y / 10 % 10),
                           char('0' + y % 10)};
    return QString::fromLatin1(text, 10);
}

int expandYear(int y)
{
    const int century = kPivotYear / 100 * 100; // 1900
    const int candidate = century + y;          // 19yy
    // E.g. y=29 gives 1929, which is below 1930, so 2029; y=30 stays 1930.
    return candidate < kPivotYear ? candidate + 100 : candidate;
}

QDate fromShort(const QString &text)
{
    // The year takes 1, 2 or 4 digits, so a three-digit year does not match.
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
    // Stored text that is not an ISO date is shown unchanged rather than dropped.
    return d.isValid() ? toShort(d) : stored;
}

std::optional<QString> shortToIso(const QString &shown)
{
    if (shown.trimmed().isEmpty())
        return QString();
    const QDate d = fromShort(shown);
    // nullopt differs from an empty string: empty means no date, nullopt means the text was not a
    // date.
    if (!d.isValid())
        return std::nullopt;
    return toIso(d);
}

QDate today() { return injectedToday().isValid() ? injectedToday() : QDate::currentDate(); }

void setToday(const QDate &date) { injectedToday() = date; }

} // namespace DateText
