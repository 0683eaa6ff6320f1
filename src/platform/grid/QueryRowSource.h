#pragma once

#include "GridRowSource.h"

#include "platform/db/Database.h"

#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

// The rows of an SQL query over one table, for a lazy grid. Opening runs the query's WHERE
// and ORDER BY once for the row ids alone ("SELECT rowid FROM ..."), so that a million
// rows open in one pass over keys; the rows in view are then read a page at a time by
// their ids. A query the id pass cannot serve (joins, grouping, a view) is read whole once.
//
// The row's value is its row id, which is the record's ID in every catalogue table.
class QueryRowSource : public GridRowSource
{
public:
    // Opens the rows of `sql` with its "?" values; the columns named in dateColumns hold
    // stored dates and are shown day-first. nullptr, with the engine's error, when the
    // query fails. `sameRows`, when given, is a source just opened over the same table,
    // WHERE, ORDER BY and values: its row ids are taken over instead of being read again.
    static std::shared_ptr<QueryRowSource> open(const Database &db, const QString &sql, const QVariantList &params,
                                                const QStringList &dateColumns, DbError *error = nullptr,
                                                const QueryRowSource *sameRows = nullptr);

    int rowCount() const override;
    QStringList columnNames() const override { return m_names; }
    QString cell(int row, int col) override;
    QVariant rowValue(int row) override;
    int findRow(int from, int col, const QString &sought, GridMatch how) override;

    // Whether the rows are read by pages (false: the query was read whole).
    bool isPaged() const { return !m_idSql.isEmpty(); }
    // The SQL of the id pass, with WHERE and ORDER BY as they were run (empty when read whole).
    QString idSql() const { return m_idSql; }

    static constexpr int kPageRows = 256;
    static constexpr size_t kKeptPages = 64;

private:
    QueryRowSource() = default;
    bool openPaged(const QString &sql, const QueryRowSource *sameRows, DbError *error);
    bool openWhole(const QString &sql, DbError *error);
    const std::vector<QStringList> &page(int number);
    QStringList shownRow(const QVariantList &values, int skip) const;
    const std::vector<qint64> &matchingIds(int col, const QString &sought, GridMatch how);

    Database m_db;
    QVariantList m_params;
    QStringList m_names;
    QStringList m_expressions; // what each column selects, for a scan of one column
    std::vector<bool> m_isDate;
    QString m_table;
    QString m_idSql;
    QString m_pageSql;
    std::shared_ptr<const std::vector<qint64>> m_ids;

    std::unordered_map<int, std::vector<QStringList>> m_pages;
    std::list<int> m_pageUse; // most recent first
    std::vector<QStringList> m_whole;

    struct Matches
    {
        int col = -1;
        QString sought;
        GridMatch how = GridMatch::Contains;
        std::vector<qint64> ids; // ascending
    };
    Matches m_matches;
};
