#pragma once

#include "StoreRows.h"

#include <QVariant>

// The value adjuster's record of the last change of the albums' replacement costs
// (RateIncrease): one row, the first stored.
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

private:
    Database m_db;
};
