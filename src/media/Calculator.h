#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

// The desk calculator's arithmetic, key by key, left to right with no precedence: each
// operator key completes the pending operation. The accumulator and the second operand
// hold either a number or the readout's text as it stood.
class Calculator
{
public:
    // What the last key did: nothing yet (or cleared), typed a number, an operator or
    // percent, began a negative number, cleared the entry.
    enum class LastKey { None, Nums, Ops, Neg, CE };
    enum class Outcome { Done, DivideByZero };

    QString readout() const { return m_readout; }
    void digit(int d);
    void decimalPoint();
    // op is the key's caption: "+", "-", "X", "/" or "=".
    Outcome operatorKey(const QString &op);
    void percent();
    void clearEntry();
    void clear();

    QVariant accumulator() const { return m_accumulator; }
    int operandCount() const { return m_operandCount; }
    LastKey lastKey() const { return m_lastKey; }
    QString pendingOp() const { return m_pendingOp; }

private:
    Outcome complete();
    void countOperand();

    QString m_readout = QStringLiteral("0.");
    QVariant m_accumulator; // empty reads as 0
    QVariant m_operand;
    qint16 m_operandCount = 0;
    bool m_pointEntered = false;
    LastKey m_lastKey = LastKey::None;
    QString m_pendingOp = QStringLiteral(" ");
};

// The general text form of a number: up to 15 significant digits (fewer when asked), no
// trailing point; an exponent when the digits cannot show the number's size.
QString generalNumberText(double value, int significant = 15);
// A number as a read-out of limited width shows it: as it is when `fits` takes it, else in
// the general form with as many significant digits as fit, so that its first digits and
// its exponent stay in view. A text that is no number, or that fits nowhere, is as it is.
QString fittedNumberText(const QString &text, const std::function<bool(const QString &)> &fits);
// The value of a text's leading number, blanks ignored; 0 when it has none.
double leadingValue(const QString &text);
// A text (or number) as a number; nothing when it is not one. An empty value is 0.
std::optional<double> toNumber(const QVariant &value);
