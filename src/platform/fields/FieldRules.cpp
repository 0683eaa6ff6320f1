#include "FieldRules.h"

#include "platform/db/DateText.h"

namespace FieldRules {

namespace {
bool isDigit(int key) { return key >= '0' && key <= '9'; }
} // namespace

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
        t = QStringLiteral("0") + t; // a day of 4 to 9
    }
    if (t.size() == 2)
        t += u'-';
    if (t.size() == 3) {
        if (!isDigit(key))
            return discard;
        if (key == '0' || key == '1')
            return accept;
        t += u'0'; // a month of 2 to 9
    }
    if (t.size() == 4 && t.endsWith(u'1') && !(key == '0' || key == '1' || key == '2'))
        return discard;
    if (t.size() == 5)
        t += u'-';
    if (!isDigit(key) || t.size() >= kDateLength)
        return discard; // a whole four-digit-year date takes no more
    if (t.size() == kDateLength - 1)
        return {true, true};
    return accept;
}

QString completeDate(const QString &s, const QDate &today)
{
    QString text = s;
    if (text.size() == 1)
        text.prepend(u'0');
    const QString monthYear = today.toString(QStringLiteral("MM/yyyy"));
    const QString year = today.toString(QStringLiteral("yyyy"));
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

KeyOutcome releaseYearKey(const QString &t, int key)
{
    const KeyOutcome accept{true, false};
    const KeyOutcome discard{false, false};
    if (key == kEnter)
        return discard;
    if (key == kBackspace)
        return accept;
    if (t.isEmpty())
        return (key == '1' || key == '2') ? accept : discard;
    if (t.size() == 1) {
        if (t == QLatin1String("1"))
            return key == '9' ? accept : discard;
        return key == '0' ? accept : discard;
    }
    if (!isDigit(key))
        return discard;
    return {true, t.size() > 4};
}

QString notANumberMessage(const QString &fieldName, const QString &text)
{
    return QStringLiteral("The value entered into the %1 field - \"%2\" - is not a valid number.\nPlease re-enter.")
        .arg(fieldName, text);
}

bool releaseYearAccepted(const QString &trimmed)
{
    if (trimmed.isEmpty())
        return true;
    if (trimmed.size() != 4)
        return false;
    for (const QChar c : trimmed)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QString notAYearMessage(const QString &text)
{
    return text + QStringLiteral(" is not a valid year.  Please re-enter.");
}

} // namespace FieldRules
