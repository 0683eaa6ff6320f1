/*
 * Exact decimal arithmetic for replacement costs. A Decimal holds a sign, a digit string with no
 * leading zeros and a scale, and its value is the digits over 10^scale. It is built by parse from
 * text, added and multiplied on the digit strings by the helpers below, and turned back into text
 * by rounded and toFixed. leadingNumber and factor turn a rate box's text into a multiplier, and
 * adjustedCost applies it to a cost of any QVariant type. CostFactor applies the same multiplier
 * to whole cents in 128-bit integers; when adjustCents or centsOf give nothing, the cost goes
 * through adjustedCost.
 */
#include "CostArithmetic.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace CostArithmetic {

namespace {

// Exponents beyond what a stored number can carry are no amount.
constexpr int kMaxExponent = 400;

// Magnitudes as digit strings of equal scale.
int compareMagnitude(const std::string &a, const std::string &b)
{
    // With no leading zeros, the longer string is the larger number; at equal length the character
    // order is the numeric order.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

std::string addMagnitude(const std::string &a, const std::string &b)
{
    std::string out;
    int carry = 0;
    // The loop runs while digits or a carry remain, so "999" + "1" gives "1000". Digits are pushed
    // least significant first and reversed at the end.
    for (size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
        const int da = i < a.size() ? a[a.size() - 1 - i] - '0' : 0;
        const int db = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        const int sum = da + db + carry;
        out.push_back(char('0' + sum % 10));
        carry = sum / 10;
    }
    std::reverse(out.begin(), out.end());
    return out;
}

// a - b for a >= b.
std::string subtractMagnitude(const std::string &a, const std::string &b)
{
    std::string out;
    int borrow = 0;
    // The final borrow is zero only when a >= b. The result may keep leading zeros ("100" - "1"
    // gives "099"), which the callers' normalize removes.
    for (size_t i = 0; i < a.size(); ++i) {
        int d = (a[a.size() - 1 - i] - '0') - borrow - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
        borrow = d < 0 ? 1 : 0;
        out.push_back(char('0' + (d + 10 * borrow)));
    }
    std::reverse(out.begin(), out.end());
    return out;
}

} // namespace

void Decimal::normalize()
{
    // A string of zeros becomes "0" and zero drops its sign, so -0 and 0 compare and print alike
    // and isZero holds for both.
    const size_t first = m_digits.find_first_not_of('0');
    m_digits = first == std::string::npos ? std::string("0") : m_digits.substr(first);
    if (m_digits == "0")
        m_negative = false;
}

Decimal Decimal::withScale(int scale) const
{
    Decimal d = *this;
    // This only widens the scale; a smaller scale returns the value unchanged, and rounded does
    // the narrowing.
    if (scale > m_scale) {
        d.m_digits.append(size_t(scale - m_scale), '0');
        d.m_scale = scale;
    }
    return d;
}

std::optional<Decimal> Decimal::parse(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral("^\\s*([+-]?)(\\d*)(?:\\.(\\d*))?(?:[eE]([+-]?\\d{1,4}))?\\s*$"));
    const QRegularExpressionMatch m = number.match(text);
    // "5." and ".5" match, but "." or a lone sign leave both digit groups empty and give nothing.
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return std::nullopt;
    const int exponent = m.captured(4).isEmpty() ? 0 : m.captured(4).toInt();
    if (std::abs(exponent) > kMaxExponent)
        return std::nullopt;
    Decimal d;
    d.m_negative = m.captured(1) == QLatin1String("-");
    d.m_digits = (m.captured(2) + m.captured(3)).toStdString();
    d.m_digits.insert(d.m_digits.begin(), '0'); // ".5" has digits too; normalize drops the zero
    // The scale is the fraction digits minus the exponent: "1.25e1" has digits "0125" and scale 2
    // - 1 = 1, so 12.5. "1e+20" has scale -20, which becomes twenty appended zeros at scale 0.
    d.m_scale = int(m.captured(3).size()) - exponent;
    if (d.m_scale < 0) {
        d.m_digits.append(size_t(-d.m_scale), '0');
        d.m_scale = 0;
    }
    d.normalize();
    return d;
}

// Any qint64 prints as a valid number, so the parse always succeeds.
Decimal Decimal::fromInteger(qint64 value) { return *parse(QString::number(value)); }

bool Decimal::isWhole() const
{
    // Only the last scale digits are checked. After normalize there may be fewer digits than the
    // scale (0.05 is "5" at scale 2), hence the min.
    const size_t fractionDigits = std::min(m_digits.size(), size_t(m_scale));
    return m_digits.find_first_not_of('0', m_digits.size() - fractionDigits) == std::string::npos;
}

Decimal Decimal::operator+(const Decimal &other) const
{
    // Both operands are widened to the larger scale so their digits line up. With unlike signs the
    // smaller magnitude is taken from the larger, which gives the sign: 1.5 + -2.25 gives 225 -
    // 150 = 75 at scale 2, so -0.75.
    const int scale = std::max(m_scale, other.m_scale);
    const Decimal a = withScale(scale);
    const Decimal b = other.withScale(scale);
    Decimal out;
    out.m_scale = scale;
    if (a.m_negative == b.m_negative) {
        out.m_digits = addMagnitude(a.m_digits, b.m_digits);
        out.m_negative = a.m_negative;
    } else if (compareMagnitude(a.m_digits, b.m_digits) >= 0) {
        out.m_digits = subtractMagnitude(a.m_digits, b.m_digits);
        out.m_negative = a.m_negative;
    } else {
        out.m_digits = subtractMagnitude(b.m_digits, a.m_digits);
        out.m_negative = b.m_negative;
    }
    out.normalize();
    return out;
}

Decimal Decimal::operator-(const Decimal &other) const
{
    Decimal negated = other;
    // normalize keeps the negation of zero positive.
    negated.m_negative = !other.m_negative;
    negated.normalize();
    return *this + negated;
}

Decimal Decimal::operator*(const Decimal &other) const
{
    // Digit i times digit j goes to place i + j + 1, leaving place 0 for the last carry; an
    // n-digit by m-digit product always fits n + m places. "15" (1.5) times "1" (0.01) gives "015"
    // at scale 3, so 0.015.
    std::vector<int> sum(m_digits.size() + other.m_digits.size(), 0);
    for (size_t i = 0; i < m_digits.size(); ++i)
        for (size_t j = 0; j < other.m_digits.size(); ++j)
            sum[i + j + 1] += (m_digits[i] - '0') * (other.m_digits[j] - '0');
    for (size_t k = sum.size() - 1; k > 0; --k) {
        sum[k - 1] += sum[k] / 10;
        sum[k] %= 10;
    }
    Decimal out;
    out.m_digits.clear();
    for (int d : sum)
        out.m_digits.push_back(char('0' + d));
    out.m_scale = m_scale + other.m_scale;
    out.m_negative = m_negative != other.m_negative;
    out.normalize();
    return out;
}

Decimal Decimal::rounded(int places) const
{
    // cut is the number of digits dropped. If the first dropped digit is 5 or more, one is added
    // to the magnitude whatever the sign: 0.015 at 2 places keeps "1", drops '5' and gives 0.02,
    // and -0.015 gives -0.02.
    if (m_scale <= places)
        return withScale(places);
    const int cut = m_scale - places;
    // Enough leading zeros that the kept part and the first dropped digit both exist.
    std::string digits = m_digits;
    if (int(digits.size()) < cut + 1)
        digits.insert(0, size_t(cut + 1 - int(digits.size())), '0');
    Decimal out;
    out.m_negative = m_negative;
    out.m_digits = digits.substr(0, digits.size() - size_t(cut));
    out.m_scale = places;
    if (digits[digits.size() - size_t(cut)] >= '5')
        out.m_digits = addMagnitude(out.m_digits, "1");
    out.normalize();
    return out;
}

QString Decimal::toFixed(int places) const
{
    // Values with no more digits than the scale get leading zeros so that the whole part is at
    // least "0": 0.05 becomes "005", so "0.05".
    const Decimal d = withScale(places);
    std::string digits = d.m_digits;
    if (int(digits.size()) <= d.m_scale)
        digits.insert(0, size_t(d.m_scale - int(digits.size()) + 1), '0');
    std::string text = digits.substr(0, digits.size() - size_t(d.m_scale));
    if (d.m_scale > 0)
        text += '.' + digits.substr(digits.size() - size_t(d.m_scale), size_t(places));
    return QString::fromStdString((d.m_negative ? "-" : "") + text);
}

QString Decimal::toString() const
{
    // Trailing zeros are trimmed only after a point, so "20" keeps its zero.
    QString text = toFixed(m_scale);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}

Decimal leadingNumber(const QString &text)
{
    QString number;
    bool point = false;
    // Blanks are skipped anywhere, so "1 2" reads as 12. A sign counts only first and only ASCII
    // digits count; "12.5%" reads 12.5. A lone sign or point fails to parse and reads 0.
    for (const QChar c : text) {
        if (c == u' ' || c == u'\t')
            continue;
        if ((c == u'+' || c == u'-') && number.isEmpty())
            number += c;
        else if (c.isDigit() && c.unicode() < 128)
            number += c;
        else if (c == u'.' && !point) {
            point = true;
            number += c;
        } else {
            break;
        }
    }
    return Decimal::parse(number).value_or(Decimal());
}

Decimal factor(const QString &rateText, bool increase)
{
    const Decimal hundredth = *Decimal::parse(QStringLiteral("0.01"));
    // A rate of 12.5 for an increase gives 1.125; a decrease of 150 gives -0.5.
    const Decimal change = leadingNumber(rateText) * hundredth;
    const Decimal one = Decimal::fromInteger(1);
    return increase ? one + change : one - change;
}

std::optional<Decimal> adjustedCost(const QVariant &cost, const Decimal &factor)
{
    // For doubles the shortest form may carry an exponent ("1e+20"), which parse accepts. Other
    // types go through toString, and text that is no number gives nothing.
    if (!cost.isValid() || cost.isNull())
        return std::nullopt;
    std::optional<Decimal> amount;
    switch (cost.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int: amount = Decimal::fromInteger(cost.toLongLong()); break;
    case QMetaType::Double:
        // The shortest text that reads back as the stored number: the amount as written.
        amount = Decimal::parse(QString::number(cost.toDouble(), 'g', QLocale::FloatingPointShortest));
        break;
    default: amount = Decimal::parse(cost.toString()); break;
    }
    if (!amount)
        return std::nullopt;
    // A factor of -0.5 on 13 gives -6.50, which becomes zero.
    const Decimal result = (*amount * factor).rounded(2);
    if (result.isNegative() || result.isZero())
        return Decimal();
    return result;
}

namespace {

// Amounts below this many cents have at most 15 significant digits, so a double that
// reads back as one of them is that amount exactly and nothing else.
constexpr qint64 kCentsLimit = 1'000'000'000'000'000; // 10^15
constexpr int kFactorPlaces = 18;

} // namespace

CostFactor::CostFactor(const Decimal &factor) : m_exact(factor)
{
    // The factor as digits over a power of ten; one with too many digits takes the decimal path.
    const QString text = factor.toString();
    const qsizetype point = text.indexOf(u'.');
    const int places = point < 0 ? 0 : int(text.size() - point - 1);
    QString digits = text;
    digits.remove(u'.');
    bool ok = false;
    const qint64 numerator = digits.toLongLong(&ok);
    if (!ok || places > kFactorPlaces)
        return;
    m_numerator = numerator;
    for (int i = 0; i < places; ++i)
        m_denominator *= 10;
    m_integral = true;
}

std::optional<qint64> CostFactor::adjustCents(qint64 cents) const
{
    // Cents below 10^15 in magnitude times a numerator that fits a qint64 fit in 128 bits. The
    // division truncates toward zero, and the remainder takes the product's sign.
    if (!m_integral || cents <= -kCentsLimit || cents >= kCentsLimit)
        return std::nullopt;
    const Wide product = Wide(cents) * m_numerator;
    Wide rounded = product / m_denominator;
    const Wide rest = product % m_denominator;
    // Halves away from zero, as Decimal::rounded does.
    if (2 * (rest < 0 ? -rest : rest) >= m_denominator)
        rounded += product < 0 ? -1 : 1;
    if (rounded <= -kCentsLimit || rounded >= kCentsLimit)
        return std::nullopt;
    return qint64(rounded);
}

std::optional<qint64> CostFactor::centsOf(double stored)
{
    // The negated comparison also rejects NaN. A value with more than two decimals, such as
    // 14.305, does not read back from its rounded cents and gives nothing.
    if (!(std::fabs(stored) < double(kCentsLimit) / 100))
        return std::nullopt;
    const qint64 cents = std::llround(stored * 100);
    if (double(cents) / 100 != stored)
        return std::nullopt;
    return cents;
}

std::optional<qint64> CostFactor::centsOf(qint64 stored)
{
    // The limit is divided by 100 so that the cents stay below kCentsLimit.
    if (stored <= -kCentsLimit / 100 || stored >= kCentsLimit / 100)
        return std::nullopt;
    return stored * 100;
}

QString exampleValue(const Decimal &factor)
{
    // What an album of 13.00 will hold: a decrease of more than all of it leaves 0, never
    // a value below it that no album is given.
    QString text = adjustedCost(QVariant(qint64(13)), factor)->toFixed(2);
    // No leading zero below 1: .65.
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    return text;
}

} // namespace CostArithmetic
