/*
 * Handles the calculator's keys and the conversions between numbers and text. While whole digits
 * are typed, the readout is text ending in '.'. Each operator key counts the typed number as an
 * operand; once there are two, the pending operation is completed into the accumulator, which
 * becomes the new readout. "+" adds the leading numbers of the two texts, while the other
 * operators need both to parse fully as numbers.
 */
#include "Calculator.h"

#include <cmath>

namespace {

// Doubles are shown in general form; anything else passes through as its text, so a stored readout
// keeps its trailing point.
QString textOf(const QVariant &v)
{
    return v.typeId() == QMetaType::Double ? generalNumberText(v.toDouble()) : v.toString();
}

} // namespace

QString generalNumberText(double value, int significant)
{
    // -0.0 compares equal to 0, so assigning 0 drops the sign.
    if (value == 0)
        value = 0; // no "-0"
    // Qt's 'g' form writes a lower-case exponent, as in "1e+20", which is shown as "1E+20".
    QString t = QString::number(value, 'g', significant);
    return t.replace(u'e', u'E');
}

QString fittedNumberText(const QString &text, const std::function<bool(const QString &)> &fits)
{
    if (fits(text))
        return text;
    const std::optional<double> value = toNumber(text);
    if (!value)
        return text;
    // Tries 15 significant digits down to 1. For example, 3.14159265358979 with room for six
    // characters fits first at 5 digits, as "3.1416".
    for (int significant = 15; significant >= 1; --significant) {
        const QString shorter = generalNumberText(*value, significant);
        if (fits(shorter))
            return shorter;
    }
    return text;
}

double leadingValue(const QString &text)
{
    // Removes whitespace everywhere, not just at the ends, so "1 2" reads as 12.
    QString s;
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            s += c;
    qsizetype i = 0;
    auto digits = [&] {
        const qsizetype from = i;
        while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128)
            ++i;
        return i > from;
    };
    // An optional sign, digits, then an optional point and digits; at least one digit is needed,
    // so "abc" or "." give 0.
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    bool any = digits();
    if (i < s.size() && s[i] == u'.') {
        ++i;
        any = digits() || any;
    }
    if (!any)
        return 0;
    qsizetype end = i;
    // An exponent counts only when digits follow it: "2E" gives 2. "D" is read as "E", so "1.5D3"
    // gives 1500.
    if (i < s.size() && (s[i] == u'E' || s[i] == u'e' || s[i] == u'D' || s[i] == u'd')) {
        ++i;
        if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
            ++i;
        if (digits())
            end = i;
    }
    QString number = s.left(end);
    number.replace(u'D', u'E').replace(u'd', u'E');
    return number.toDouble();
}

std::optional<double> toNumber(const QVariant &value)
{
    // An empty value reads as 0, matching the empty accumulator.
    if (!value.isValid())
        return 0.0;
    if (value.typeId() == QMetaType::Double)
        return value.toDouble();
    const QString s = value.toString().trimmed();
    // Digits, one sign, a point and an exponent; no words such as "inf", no hex.
    for (QChar c : s)
        if (!(c.isDigit() || c == u'.' || c == u'-' || c == u'+' || c == u'E' || c == u'e'))
            return std::nullopt;
    QString plain = s;
    // A lone "." becomes empty and so is no number.
    if (plain.endsWith(u'.'))
        plain.chop(1); // "53." is 53
    bool ok = false;
    const double d = plain.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

void Calculator::digit(int d)
{
    // After any non-number key, entry restarts. Before a point, digits go in front of the trailing
    // point: "12." plus 3 gives "123.". A preceding minus key prefixes '-'.
    if (m_lastKey != LastKey::Nums) {
        m_readout = QStringLiteral(".");
        m_pointEntered = false;
    }
    if (m_pointEntered)
        m_readout += QString::number(d);
    else
        m_readout = m_readout.section(u'.', 0, 0) + QString::number(d) + u'.';
    if (m_lastKey == LastKey::Neg)
        m_readout.prepend(u'-');
    m_lastKey = LastKey::Nums;
}

void Calculator::decimalPoint()
{
    if (m_lastKey == LastKey::Neg)
        m_readout = QStringLiteral("-0.");
    else if (m_lastKey != LastKey::Nums)
        m_readout = QStringLiteral("0.");
    m_pointEntered = true;
    m_lastKey = LastKey::Nums;
}

Calculator::Outcome Calculator::operatorKey(const QString &op)
{
    Outcome outcome = Outcome::Done;
    if (m_lastKey == LastKey::Nums)
        countOperand();
    const QString t = m_readout;
    const bool minus = op == QLatin1String("-");
    // Count 0: minus starts a negative number. Count 1: the readout becomes the accumulator. Count
    // 2: the pending operation completes and the count returns to 1. For example, "7 + 5 -" leaves
    // 12 shown with "-" pending.
    if (m_operandCount == 0) {
        if (minus && m_lastKey != LastKey::Neg) {
            m_readout.prepend(u'-');
            m_lastKey = LastKey::Neg;
        }
    } else if (m_operandCount == 1) {
        m_accumulator = t;
        // A minus after an operator starts a negative second number; after "=" it subtracts.
        if (minus && m_lastKey != LastKey::Nums && m_pendingOp != QLatin1String("=")) {
            m_readout = QStringLiteral("-");
            m_lastKey = LastKey::Neg;
        }
    } else {
        m_operand = t;
        outcome = complete();
        m_readout = textOf(m_accumulator);
        m_operandCount = 1;
    }
    if (m_lastKey != LastKey::Neg) {
        m_lastKey = LastKey::Ops;
        m_pendingOp = op;
    }
    return outcome;
}

Calculator::Outcome Calculator::complete()
{
    const QString &op = m_pendingOp;
    double result = 0;
    if (op == QLatin1String("+")) {
        result = leadingValue(textOf(m_accumulator)) + leadingValue(textOf(m_operand));
    } else if (op == QLatin1String("=")) {
        m_accumulator = m_operand;
        return Outcome::Done;
    } else if (op == QLatin1String("-") || op == QLatin1String("X") || op == QLatin1String("/")
               || op == QLatin1String("%")) {
        const std::optional<double> a = toNumber(m_accumulator);
        const std::optional<double> b = toNumber(m_operand);
        if (!a || !b)
            return Outcome::Done; // a text that is no number: nothing is computed
        if (op == QLatin1String("/") && *b == 0)
            return Outcome::DivideByZero;
        // "%" falls through to multiplication. For example, "200 + 50 % =" turns 50 into 0.5,
        // makes "%" pending, and gives 200 × 0.5 = 100.
        result = op == QLatin1String("-") ? *a - *b : op == QLatin1String("/") ? *a / *b : *a * *b;
    } else {
        return Outcome::Done;
    }
    if (std::isfinite(result)) // an overflow leaves the accumulator as it was
        m_accumulator = result;
    return Outcome::Done;
}

void Calculator::percent()
{
    if (const std::optional<double> n = toNumber(m_readout))
        m_readout = generalNumberText(*n / 100);
    m_lastKey = LastKey::Ops;
    m_pendingOp = QStringLiteral("%");
    countOperand();
}

// Capped at 2, so a number typed after percent replaces the second operand rather than adding a
// third.
void Calculator::countOperand()
{
    // Two operands make an operation; a number typed after percent takes the second
    // place rather than a third one that no key would ever compute.
    if (m_operandCount < 2)
        ++m_operandCount;
}

// Keeps the accumulator and the count. The CE state makes the next digit start a new number.
void Calculator::clearEntry()
{
    m_readout = QStringLiteral("0.");
    m_pointEntered = false;
    m_lastKey = LastKey::CE;
}

void Calculator::clear()
{
    m_readout = QStringLiteral("0.");
    m_accumulator = 0.0;
    m_operand = 0.0;
    m_pointEntered = false;
    m_operandCount = 0;
    m_lastKey = LastKey::None;
    // " " matches no operation in complete, so the first completion computes nothing.
    m_pendingOp = QStringLiteral(" ");
}
