#pragma once

#include "StoreRows.h"

#include <QVariant>

// The value adjuster's record of the last change of the albums' replacement costs
// (RateIncrease): one row, the first stored; and the change itself, recorded and applied.
class RateStore
{
public:
    explicit RateStore(Database db) : m_db(std::move(db)) {}

    struct Change
    {
        QVariant date; // ISO text as stored
        QVariant rate; // the rate as typed, without "%"
        bool increase = false;
    };
    // The change recorded; none when no change was ever made.
    [[nodiscard]] Result<std::optional<Change>> last() const;
    // Records a change over the one recorded, or as the first when there is none.
    [[nodiscard]] Outcome record(const QString &isoDate, const QString &rate, bool increase) const;
    // Records the change and makes every album's replacement cost that is not empty
    // `adjusted`(cost, factor), the factor given as its decimal text, in one transaction:
    // all of it or, when any step fails (the function refusing a cost included), none of
    // it, with the engine's error.
    [[nodiscard]] Outcome applyChange(const QString &isoDate, const QString &rate, bool increase, SqlFunction adjusted,
                                      const QString &factor) const;

private:
    Database m_db;
};
