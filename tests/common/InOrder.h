#pragma once

#include <QString>
#include <QStringList>

// Where a test states only part of a list (the captions and orders the program is held
// to), the list holds them in their order, whatever else stands between and around them.

// The first of `wanted` that `seen` does not hold after the ones before it; empty when
// `seen` holds every one of them, in that order.
inline QString firstOutOfOrder(const QStringList &wanted, const QStringList &seen)
{
    qsizetype at = 0;
    for (const QString &entry : wanted) {
        at = seen.indexOf(entry, at);
        if (at < 0)
            return entry;
        ++at;
    }
    return {};
}
