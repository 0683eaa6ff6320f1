#include "ValueAdjustment.h"

#include "CostArithmetic.h"

#include "platform/db/Database.h"
#include "platform/db/DateText.h"
#include "platform/db/Transaction.h"
#include "platform/fields/FieldRules.h"
#include "shell/SqlFunctions.h"
#include "stores/AlbumStore.h"
#include "stores/RateStore.h"

#include <sqlite3.h>

namespace ValueAdjustment {

namespace {

using CostArithmetic::CostFactor;
using CostArithmetic::Decimal;

QVariant valueOf(sqlite3_value *v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_value_int64(v)));
    case SQLITE_FLOAT: return QVariant(sqlite3_value_double(v));
    case SQLITE_NULL: return QVariant();
    default:
        return QVariant(
            QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(v)), sqlite3_value_bytes(v)));
    }
}

void resultDecimal(sqlite3_context *ctx, const Decimal &cost)
{
    bool whole = false;
    const qint64 integer = cost.isWhole() ? cost.toString().toLongLong(&whole) : 0;
    if (whole)
        sqlite3_result_int64(ctx, integer);
    else
        sqlite3_result_double(ctx, cost.toString().toDouble());
}

// The same value as resultDecimal gives for that many cents: a whole amount as an integer,
// any other as the nearest double (a division is rounded as reading the text would be).
void resultCents(sqlite3_context *ctx, qint64 cents)
{
    if (cents <= 0)
        sqlite3_result_int64(ctx, 0);
    else if (cents % 100 == 0)
        sqlite3_result_int64(ctx, cents / 100);
    else
        sqlite3_result_double(ctx, double(cents) / 100);
}

std::optional<qint64> storedCents(sqlite3_value *v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return CostFactor::centsOf(qint64(sqlite3_value_int64(v)));
    case SQLITE_FLOAT: return CostFactor::centsOf(sqlite3_value_double(v));
    default: return std::nullopt;
    }
}

void adjust(sqlite3_context *ctx, sqlite3_value *stored, const CostFactor &factor)
{
    if (const std::optional<qint64> cents = storedCents(stored)) {
        if (const std::optional<qint64> adjusted = factor.adjustCents(*cents)) {
            resultCents(ctx, *adjusted);
            return;
        }
    }
    const std::optional<Decimal> cost = CostArithmetic::adjustedCost(valueOf(stored), factor.exact());
    if (cost)
        resultDecimal(ctx, *cost);
    else
        sqlite3_result_value(ctx, stored);
}

// adjustedcost(cost, factor) in SQL: the cost times the factor (given as decimal text),
// exact and rounded to two places; a cost that is no amount comes back as it was. The
// factor is read once per statement and kept with it.
void adjustedCostFunction(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const auto *kept = static_cast<const CostFactor *>(sqlite3_get_auxdata(ctx, 1));
    std::optional<CostFactor> fresh;
    if (!kept) {
        const std::optional<Decimal> f = Decimal::parse(valueOf(argv[1]).toString());
        if (!f) {
            sqlite3_result_error(ctx, "adjustedcost: the factor is not a number", -1);
            return;
        }
        fresh.emplace(*f);
    }
    adjust(ctx, argv[0], kept ? *kept : *fresh);
    // Last: SQLite may let the kept copy go at once.
    if (fresh)
        sqlite3_set_auxdata(ctx, 1, new CostFactor(*fresh), [](void *p) { delete static_cast<CostFactor *>(p); });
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
    if (!db.isOpen() || !db.handle())
        return DbError{DbError::ObjectNotSet, QStringLiteral("No catalogue is open.")};
    Transaction tx(db);
    if (const Outcome open = tx.opened(); !open)
        return open;
    if (const Outcome recorded = RateStore(db).record(DateText::toIso(today), rateText, increase); !recorded)
        return recorded;
    if (const Outcome registered = RegisterSqlFunction(db, "adjustedcost", 2, adjustedCostFunction); !registered)
        return registered;
    // One statement over every album: a catalogue of any size is rewritten in one pass.
    if (const Outcome adjusted = AlbumStore(db).adjustReplacementCosts(
            QStringLiteral("adjustedcost"), CostArithmetic::factor(rateText, increase).toString());
        !adjusted)
        return adjusted;
    return tx.commit();
}

} // namespace ValueAdjustment
