#pragma once

#include "GridRowSource.h"
#include "OrderedIds.h"

#include "platform/db/Database.h"
#include "platform/db/GridQuery.h"
#include "platform/db/RecordSource.h"

#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

// The rows of an SQL query over one table, for a lazy grid or list. Opening reads the ids
// of the first rows in order, and the count and the rest of them with it or after it
// (OrderedIds); the rows in view are then read a page at a time by their ids. A statement of
// its own (grouping, joins) is read whole once.
//
// The row's value is its row id, which is the record's ID in every catalogue table.
class QueryRowSource : public GridRowSource
{
public:
    // Opens the rows of a grid's query; its date columns are shown day-first. The engine's
    // error when the query fails. `sameRows`, when given, is a source just opened over the
    // same table, condition, order and values: its row ids are shared instead of being read
    // again, and their count with them. Counting::Later opens on the first rows and counts
    // the rest when asked (OrderedIds). `earlier`, when given, is the source the rows are
    // opened in place of: its count is taken over where it still holds.
    // `firstRows` are the rows a screen shows, which a selection reads before the rest.
    [[nodiscard]] static Result<std::shared_ptr<QueryRowSource>>
    open(const Database &db, const GridQuery &query, const QueryRowSource *sameRows = nullptr,
         OrderedIds::Counting counting = OrderedIds::Counting::First, const QueryRowSource *earlier = nullptr,
         int firstRows = OrderedIds::kFirstRows);
    // The rows of a statement of its own (grouping, joins), with its "?" values, read whole
    // once. The engine's error when it fails.
    [[nodiscard]] static Result<std::shared_ptr<QueryRowSource>> readWhole(const Database &db, const QString &sql,
                                                                           const QVariantList &params = {});
    // The rows given in their parts: the columns of one table's rows (with columns
    // of tables joined to it on their key), under a condition on that table, in an order
    // of its columns. Counting::Later opens on the first rows, as above.
    [[nodiscard]] static Result<std::shared_ptr<QueryRowSource>>
    open(const Database &db, const RecordSource &source, const QStringList &dateColumns = {},
         OrderedIds::Counting counting = OrderedIds::Counting::First);

    int rowCount() const override;
    int rowsAtHand() const override;
    bool countPending() const override { return m_ids && m_ids->countPending(); }
    bool countAside() override { return m_ids && m_ids->countAside(); }
    void whenCounted(QObject *context, const std::function<void()> &counted) override;
    QStringList columnNames() const override { return m_names; }
    QString cell(int row, int col) override;
    QVariant rowValue(int row) override;
    int findRow(int from, int col, const QString &sought, GridMatch how) override;

    // The first row, in the source's order, that also meets `condition` (SQL on the
    // table's columns, with its own "?" values); -1 when none does. Found by the engine
    // through its indexes, without reading the rows before it.
    int firstRowWhere(const QString &condition, const QVariantList &params);

    // Whether the rows are read by pages (false: the query was read whole).
    bool isPaged() const { return m_ids != nullptr; }

    // A page is a few screens of rows: the first screen reads no more than it shows by far.
    static constexpr int kPageRows = 64;
    static constexpr size_t kKeptPages = 256;
    // The rows below a search's start that are read as shown before the engine is asked.
    static constexpr int kNearRows = 1024;

private:
    QueryRowSource() = default;
    // A source over the columns `sql` names, those in dateColumns marked as dates; the
    // error when the database is not open or the SQL names no columns.
    static Result<std::shared_ptr<QueryRowSource>> withColumns(const Database &db, const QString &sql,
                                                               const QStringList &dateColumns);
    // What each column selects, for a scan of one column.
    void takeExpressions(const QStringList &expressions);
    Outcome openPaged(const RecordSource &source, const QueryRowSource *sameRows = nullptr,
                      OrderedIds::Counting counting = OrderedIds::Counting::First,
                      const QueryRowSource *earlier = nullptr, int firstRows = OrderedIds::kFirstRows);
    // Row `row` exists: those at hand without counting, others once counted.
    bool hasRow(int row) const { return row >= 0 && (row < rowsAtHand() || row < rowCount()); }
    Outcome openWhole(const QString &sql);
    // The page's rows, with at least the row `needed` (counted within the page).
    const std::vector<QStringList> &page(int number, int needed);
    QStringList shownRow(const QVariantList &values, int skip) const;
    const std::vector<qint64> &matchingIds(int col, const QString &sought, GridMatch how);

    // The order's keys of a row: its row id, then each term's value.
    QStringList orderKeys() const;
    // The rows before a row with those keys, as conditions that do not overlap.
    struct Before
    {
        QString condition;
        QVariantList values;
    };
    QList<Before> rowsBefore(const QVariantList &keys) const;
    // The rows from a row with those keys on (it included), as conditions that do not
    // overlap, the nearest first.
    QList<Before> rowsFrom(const QVariantList &keys) const;
    int placeOf(const QVariantList &keys);
    // Up to `limit` ids beside the row found last (m_found): from it on in the order, or
    // before it, the nearest first. Each set of rows is sought in the order's index.
    std::vector<qint64> idsBeside(bool from, int limit);
    // The chunk of row `row` read from the row found last when it lies about it: two seeks
    // in the order's index instead of a skip over every row before the chunk.
    void readChunkNearFound(int row);
    // The place of the first row meeting the condition, counted in the table as it is now;
    // `id` (when given) takes that row's id.
    int firstRow(const QString &condition, const QVariantList &params, bool sortFound, qint64 *id = nullptr);
    // The first row at or after `from` whose id is one of `ids`, in the source's order;
    // kPlaceLost when rows have come or gone since the ids were read, so that places
    // counted in the table are no longer the grid's.
    static constexpr int kPlaceLost = -2;
    int firstRowAmong(int from, const std::vector<qint64> &ids);
    QString rowsFrom() const { return m_query.from(); }

    Database m_db;
    RecordSource m_query;
    QStringList m_names;
    QStringList m_expressions; // what each column selects, for a scan of one column
    std::vector<bool> m_isDate;
    QString m_pageSql;
    std::shared_ptr<OrderedIds> m_ids;

    std::unordered_map<int, std::vector<QStringList>> m_pages;
    std::list<int> m_pageUse; // most recent first

    // The rows of a statement read whole, each cell as it shows, in one run of UTF-8 text:
    // a cell becomes a string only when it is shown. A pick of tens of thousands of rows
    // shows a screen of them; a string and a list made for every cell and row would cost
    // more than the engine's own read, and freeing them as much again.
    struct WholeRows
    {
        QByteArray text;             // the cells' texts one after the other, row by row
        std::vector<qsizetype> ends; // where each cell's text ends in it
        int columns = 0;

        int rows() const { return columns > 0 ? int(ends.size() / size_t(columns)) : 0; }
        QString cell(int row, int col) const;
    };
    WholeRows m_whole;

    struct Matches
    {
        int col = -1;
        QString sought;
        GridMatch how = GridMatch::Contains;
        std::vector<qint64> ids; // in the order the engine found them
    };
    Matches m_matches;

    // The row a search found last, by its place and its order's keys: the rows shown next
    // are likely those about it.
    struct Found
    {
        int place = -1;
        QVariantList keys;
    };
    Found m_found;
};
