#pragma once

#include <QDate>
#include <QString>

class Database;

// The value adjuster's work on the catalogue: the last change kept in RateIncrease, and
// an adjustment that records the change and rewrites every album's replacement cost.
namespace ValueAdjustment {

// The previous change as the dialog shows it.
struct LastChange
{
    QString rate; // the typed rate and "%", or "No Previous Change"
    QString direction; // "Increase" or "Decrease", empty when there was none
    QString date; // day first, empty when there was none
};
LastChange lastChange(const Database &db);

// The question asked before an adjustment, with its worked example.
QString question(const QString &rateText, bool increase);

// Records the change in RateIncrease (its first row, or a new one when it has none) and
// multiplies every album's replacement cost by the factor, in one transaction: all of it
// or, when any step fails, none of it, with the reason in *why. Costs that are empty stay
// empty; the rest are rounded to two places and never fall below 0.
bool apply(const Database &db, const QString &rateText, bool increase, const QDate &today, QString *why);

} // namespace ValueAdjustment
