#pragma once

#include <QString>
#include <QVariant>

#include <optional>
#include <string>

// Exact decimal arithmetic for replacement costs: amounts are multiplied as the decimals
// they are written as (14.3 is fourteen point three, not the nearest binary fraction),
// and results are rounded to two places, halves away from zero.
namespace CostArithmetic {

class Decimal
{
public:
    Decimal() = default; // zero

    // A whole text that is a number: an optional sign, digits with at most one point, and
    // an optional exponent ("1e+20", as a stored number may be written). Blanks around it
    // are allowed; anything else gives nothing.
    static std::optional<Decimal> parse(const QString &text);
    static Decimal fromInteger(qint64 value);

    bool isZero() const { return m_digits == "0"; }
    bool isNegative() const { return m_negative; }
    bool isWhole() const;

    Decimal operator+(const Decimal &other) const;
    Decimal operator-(const Decimal &other) const;
    Decimal operator*(const Decimal &other) const;
    // Rounded to that many places, halves away from zero.
    Decimal rounded(int places) const;

    // Plain text with no exponent: "14.3", "-0.65", "20".
    QString toString() const;
    // The same with exactly that many places ("14.30"); the caller rounds first.
    QString toFixed(int places) const;

private:
    bool m_negative = false;
    std::string m_digits = "0"; // no leading zeros
    int m_scale = 0;            // value = digits / 10^scale, scale >= 0

    void normalize();
    Decimal withScale(int scale) const;
};

// The leading number of a text, read the standard way: blanks skipped, an optional sign,
// digits with at most one point; reading stops at the first other character; no number
// at all reads as 0.
Decimal leadingNumber(const QString &text);

// 1 + rate / 100 for an increase, 1 - rate / 100 for a decrease, the rate being the
// leading number of the rate box's text.
Decimal factor(const QString &rateText, bool increase);

// A stored cost times the factor, rounded to two places, and never below 0. Nothing
// (keep the stored value) for a cost that is NULL, empty or not a number: a missing cost
// is never made up.
std::optional<Decimal> adjustedCost(const QVariant &cost, const Decimal &factor);

// A factor ready to be applied to many costs. Most stored costs are whole cents (the
// adjuster itself writes them so), and for those the exact product and its rounding are
// worked in integers; any other cost goes through the decimal arithmetic above, with the
// same result.
// GCC's 128-bit integer: a cost in cents times a factor's digits fits it whole.
__extension__ using Wide = __int128;

class CostFactor
{
public:
    explicit CostFactor(const Decimal &factor);

    const Decimal &exact() const { return m_exact; }
    // adjustedCost(cost, factor) for a cost of that many cents (the sign included), in
    // cents; nothing when the amount is beyond what the integer path carries.
    std::optional<qint64> adjustCents(qint64 cents) const;
    // The cents a stored number is exactly, as written: nothing when it has more than two
    // decimals or is too large for the integer path.
    static std::optional<qint64> centsOf(double stored);
    static std::optional<qint64> centsOf(qint64 stored);

private:
    Decimal m_exact;
    bool m_integral = false; // the factor fits the integer path
    Wide m_numerator = 0;    // factor = m_numerator / m_denominator
    Wide m_denominator = 1;
};

// The worked example: a cost of 13 adjusted by the factor as adjustedCost adjusts it (so
// never below 0), written with two decimals and no leading zero below 1 (".65", "14.30").
QString exampleValue(const Decimal &factor);

} // namespace CostArithmetic
