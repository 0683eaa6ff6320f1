#pragma once

#include "platform/db/Result.h"

#include <QDate>
#include <QString>

#include <optional>

class Database;

// The value adjuster's work on the catalogue: the last change kept in RateIncrease, and
// an adjustment that records the change and rewrites every album's replacement cost.
namespace ValueAdjustment {

// The previous change as the dialog shows it; the engine's error when the record of it
// cannot be read, which is never taken for no change.
struct LastChange
{
    QString rate;      // the typed rate and "%", or "No Previous Change"
    QString direction; // "Increase" or "Decrease", empty when there was none
    QString date;      // day first, empty when there was none
};
Result<LastChange> lastChange(const Database &db);

// The rate the box holds, as the number it is ("10" for "10" or " 10% "): digits with at
// most one decimal point, one per-cent sign after them allowed. Nothing when the text is
// no number ("abc", "1.2.3", "."), which is then refused and never recorded.
std::optional<QString> rateNumber(const QString &typed);

// The question asked before an adjustment, with its worked example; the rate as
// rateNumber gives it.
QString question(const QString &rateText, bool increase);

// Records the change in RateIncrease (its first row, or a new one when it has none) and
// multiplies every album's replacement cost by the factor, in one transaction: all of it
// or, when any step fails, none of it, with the engine's error. Costs that are empty stay
// empty; the rest are rounded to two places and never fall below 0.
Outcome apply(const Database &db, const QString &rateText, bool increase, const QDate &today);

} // namespace ValueAdjustment
