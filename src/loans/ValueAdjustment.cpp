#include "ValueAdjustment.h"

#include "platform/db/ChangeNotices.h"

#include "CostArithmetic.h"

#include "platform/db/Database.h"
#include "platform/db/DateText.h"
#include "platform/fields/FieldRules.h"
#include "stores/RateStore.h"

namespace ValueAdjustment {

namespace {

using CostArithmetic::CostFactor;
using CostArithmetic::Decimal;

// The value a decimal amount is stored as: a whole amount as an integer, any other as the
// nearest double.
QVariant storedDecimal(const Decimal &cost)
{
    bool whole = false;
    const qint64 integer = cost.isWhole() ? cost.toString().toLongLong(&whole) : 0;
    if (whole)
        return QVariant(integer);
    return QVariant(cost.toString().toDouble());
}

// The same value as storedDecimal gives for that many cents (a division is rounded as
// reading the text would be).
QVariant storedCentsValue(qint64 cents)
{
    if (cents <= 0)
        return QVariant(qint64(0));
    if (cents % 100 == 0)
        return QVariant(cents / 100);
    return QVariant(double(cents) / 100);
}

std::optional<qint64> storedCents(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::LongLong: return CostFactor::centsOf(v.toLongLong());
    case QMetaType::Double: return CostFactor::centsOf(v.toDouble());
    default: return std::nullopt;
    }
}

QVariant adjust(const QVariant &stored, const CostFactor &factor)
{
    if (const std::optional<qint64> cents = storedCents(stored)) {
        if (const std::optional<qint64> adjusted = factor.adjustCents(*cents))
            return storedCentsValue(*adjusted);
    }
    const std::optional<Decimal> cost = CostArithmetic::adjustedCost(stored, factor.exact());
    return cost ? storedDecimal(*cost) : stored;
}

// adjustedcost(cost, factor) in SQL: the cost times the factor (given as decimal text),
// exact and rounded to two places; a cost that is no amount comes back as it was. The
// factor is read once and kept for as long as its text stays the same.
SqlFunction adjustedCostFunction()
{
    return [kept = std::optional<std::pair<QString, CostFactor>>()](
               const QVariantList &arguments) mutable -> Result<QVariant> {
        const QString factorText = arguments.at(1).toString();
        if (!kept || kept->first != factorText) {
            const std::optional<Decimal> f = Decimal::parse(factorText);
            if (!f)
                return DbError{DbError::General, QStringLiteral("adjustedcost: the factor is not a number")};
            kept.emplace(factorText, CostFactor(*f));
        }
        return adjust(arguments.at(0), kept->second);
    };
}

} // namespace

Result<LastChange> lastChange(const Database &db)
{
    const Result<std::optional<RateStore::Change>> last = RateStore(db).last();
    if (!last)
        return last.error();
    if (!*last)
        return LastChange{QStringLiteral("No Previous Change"), QString(), QString()};
    const RateStore::Change &change = **last;
    return LastChange{change.rate.toString() + u'%',
                      change.increase ? QStringLiteral("Increase") : QStringLiteral("Decrease"),
                      DateText::isoToShort(change.date.toString())};
}

std::optional<QString> rateNumber(const QString &typed)
{
    QString t = typed.trimmed();
    if (t.endsWith(u'%'))
        t.chop(1);
    t = t.trimmed();
    const std::optional<QVariant> number = FieldRules::numberValue(t, true);
    if (!number || number->isNull())
        return std::nullopt;
    return t;
}

QString question(const QString &rateText, bool increase)
{
    return QStringLiteral("You have set a %1% %2\n"
                          "ALL Album Replacement Cost values will change.\n"
                          "For example, an Album valued at 13.00 will have\n"
                          "a new value of %3.\n"
                          "\n"
                          "Do you wish to continue?")
        .arg(rateText, increase ? QStringLiteral("increase.") : QStringLiteral("decrease."),
             CostArithmetic::exampleValue(CostArithmetic::factor(rateText, increase)));
}

Outcome apply(const Database &db, const QString &rateText, bool increase, const QDate &today)
{
    if (!db.isOpen())
        return DbError{DbError::ObjectNotSet, QStringLiteral("No catalogue is open.")};
    // A window editing an album whose value this changes under what was typed names it.
    const ChangeNotices::WrittenBy by(QStringLiteral("the Value Adjuster"));
    return RateStore(db).applyChange(DateText::toIso(today), rateText, increase, adjustedCostFunction(),
                                     CostArithmetic::factor(rateText, increase).toString());
}

} // namespace ValueAdjustment
