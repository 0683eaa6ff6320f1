#include "NumberText.h"

#include <QLocale>

#include <cmath>

namespace NumberText {

std::optional<QVariant> numberValue(const QString &text, bool allowPoint)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QVariant();
    int digits = 0;
    int points = 0;
    for (const QChar c : t) {
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (c == u'.' && allowPoint)
            ++points;
        else
            return std::nullopt;
    }
    if (digits == 0 || points > 1)
        return std::nullopt;
    bool whole = false;
    const qint64 integer = points == 0 ? t.toLongLong(&whole) : 0;
    if (whole)
        return QVariant(integer);
    bool ok = false;
    const double value = t.toDouble(&ok); // "8." and ".5" read as 8 and 0.5
    return ok ? std::optional<QVariant>(QVariant(value)) : std::nullopt;
}

QString numberText(const QVariant &stored)
{
    if (stored.typeId() != QMetaType::Double || !std::isfinite(stored.toDouble()))
        return stored.toString();
    // The shortest text that reads back as the stored number: an amount as it was typed
    // or adjusted ("1357.95"), never a rounding of it.
    const QString shortest = QString::number(stored.toDouble(), 'g', QLocale::FloatingPointShortest);
    const qsizetype e = shortest.indexOf(u'e');
    if (e < 0)
        return shortest;
    // "1.5e-05" and "1.2345678901234565e+15": the exponent moves the point of the digits.
    QString mantissa = shortest.left(e);
    const bool negative = mantissa.startsWith(u'-');
    if (negative)
        mantissa.remove(0, 1);
    const QString digits = QString(mantissa).remove(u'.');
    const int point = 1 + shortest.mid(e + 1).toInt();
    QString plain;
    if (point <= 0)
        plain = QStringLiteral("0.") + QString(-point, u'0') + digits;
    else if (point >= digits.size())
        plain = digits + QString(point - digits.size(), u'0');
    else
        plain = digits.left(point) + u'.' + digits.mid(point);
    return negative ? u'-' + plain : plain;
}

} // namespace NumberText
