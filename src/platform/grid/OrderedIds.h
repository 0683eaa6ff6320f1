#pragma once

#include "platform/db/BackgroundRead.h"
#include "platform/db/Database.h"
#include "platform/db/RecordSource.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The row ids of one table's rows under a condition, in an order, read as they are
// needed. Opening counts the rows and reads the first chunk of ids; further chunks are
// read when rows in them are asked for, each through the engine's LIMIT and OFFSET in the
// same order with the row id breaking ties, so that chunks read apart join up. A million
// rows in the order of an index thus open for the price of a count and one chunk, and a
// row far down costs one skip along the index, never a read of every id before it.
//
// A part of one chunk or less is read in one statement that sorts the rows it finds,
// instead of walking an index in the order's sense and looking each row up to test the
// condition: for a few rows out of many that walk is the slow way.
//
// An order of several terms whose first term is empty (NULL) on many rows reads those
// rows as a part of their own, ordered by the other terms: the engine would otherwise
// sort that whole group before giving its first row. Rows with a value follow (or, for a
// descending first term, come first), in the full order.
//
// A condition that no index narrows makes the engine pass over every row, for the count
// alone. When the order's own index holds what the condition tests, that pass reads the
// ids in the order as well: all of them, for the price of the count. When the order needs
// a sort or a look-up of each row, the pass keeps the ids it finds, and up to kSortedRows
// of them are put in the order by the engine there and then: walking the order's index
// for a chunk of a few rows out of many would look up far more rows than there are to
// sort. Such passes run in the wait state (LongRead), the windows painted meanwhile.
//
// The ids are those of the rows counted at opening: a chunk read after the table has
// changed follows the table as it is then, and a row gone since shows as id 0.
//
// A list whose first screen matters more than its length (a grid just opened) may leave the
// count for later: it opens on its first chunk alone, which says the count when the rows
// are fewer than a chunk; otherwise the rows are counted aside (on a thread and a reader of
// their own, once the first screen is drawn) or when the count is asked for (or a row past
// the first chunk), and whoever waits for it is told then. On a million rows the count
// costs many times the first screen. An order that reads its empty first term as a part of
// its own needs the parts' counts to open, and counts at once.
//
// Every row of a table, counted once, is not counted again while no row is added to the
// table or deleted from it (RowSetMark): a list of the same rows opened again in another
// order, or read again after a change of some rows' values, takes the count it had.
class OrderedIds
{
public:
    struct Query
    {
        QString table;          // the table, with its alias when the query gives one ("Tracks t")
        QString rowid;          // the row id as the query names it ("rowid", "t.rowid")
        QString where;          // the condition, without the word WHERE; empty for every row
        QList<OrderTerm> order; // the columns ordering the rows; empty: row id order
        QVariantList params;    // the values of the "?" marks in the condition

        bool operator==(const Query &other) const
        {
            return table == other.table && rowid == other.rowid && where == other.where && order == other.order
                   && params == other.params;
        }
    };

    static constexpr int kChunk = 4096;
    static constexpr int kSortedRows = 16 * kChunk;

    // An ORDER BY term that the engine serves by sorting the rows it found, rather than by
    // walking an index in that order: a handful of rows is found by the condition and
    // sorted, not fished out of a walk along the index. The column keeps its collation.
    static QString sortedAfterwards(const OrderTerm &term);
    // A condition that a row's id is one of `ids`, with its one value: the ids handed to
    // the engine as one list.
    struct AmongIds
    {
        QString condition;
        QVariant value;
    };
    static AmongIds among(const QString &rowid, const std::vector<qint64> &ids);

    enum class Counting { First, Later };

    // Counts the rows and reads the first chunk (Later: the first chunk alone, see above);
    // the engine's error when either statement fails. `earlier`, when given, is a list
    // opened before on the same file whose count may still hold for this one.
    [[nodiscard]] static Result<std::shared_ptr<OrderedIds>> open(const Database &db, const Query &query,
                                                                  Counting counting = Counting::First,
                                                                  const OrderedIds *earlier = nullptr);
    ~OrderedIds();
    OrderedIds(const OrderedIds &) = delete;
    OrderedIds &operator=(const OrderedIds &) = delete;

    const Query &query() const { return m_query; }
    // Every row, counted now when the count was left for later.
    int count();
    // The rows known without counting: every row, or the first chunk while the count is to come.
    int countAtHand() const { return m_count; }
    bool countPending() const { return m_countPending; }
    // `counted` runs once the rows are counted, unless `context` is gone by then; at once
    // when they are counted already.
    void whenCounted(QObject *context, const std::function<void()> &counted);
    // Starts counting the rows aside, when their count is still to come: it comes from the
    // event loop, or at once when asked for meanwhile. False when they cannot be counted
    // aside (a transaction of the file is open): count() counts them then.
    bool countAside();
    // The id of row `row` (counted from 0), reading its chunk when it is not at hand; 0
    // outside the rows or for a row gone since the count.
    qint64 at(int row);
    // How many chunks have been read (for tests of what a screen costs).
    int chunksRead() const;
    // The ORDER BY (without those words) of rows in these terms, each sorted afterwards
    // when `sortFound`, with the row id breaking ties as the ids were read.
    QString orderBy(const QList<OrderTerm> &order, bool sortFound) const;

private:
    // A run of the rows under one condition and order, counted and read by itself.
    struct Part
    {
        QString where;
        QList<OrderTerm> order;
        int first = 0; // the row of the whole where it begins
        int count = 0;
        std::vector<std::vector<qint64>> chunks; // empty: not read yet
    };

    enum class Opened { Read, ByChunks, Failed };

    OrderedIds() = default;
    Opened openFiltered();
    Opened readInOrder();
    Opened collectAndSort(const QString &found);
    Opened failedWith(const DbError &error);
    // The first chunk of a single part, with the count left for later when there are more.
    Opened openUncounted();
    void countNow();
    // The count read (now, or `aside`) taken for the rows.
    void takeCount(const Result<QVariant> &counted, bool aside = false);
    QString countSql() const;
    // The table without its alias.
    QString tableName() const;
    // The count of every row of the table, when this list holds one that holds still for
    // `query` on the file `db`, whose table is marked `now`.
    std::optional<int> countHeldFor(const Database &db, const Query &query, const std::optional<RowSetMark> &now) const;
    void keepWhole(std::vector<qint64> ids);
    bool split(const QString &where, const QList<OrderTerm> &order, int count, int first);
    bool readChunk(Part &part, int chunk);
    QString select(const Part &part, bool sortFound) const;
    Part &partOf(int row);

    Database m_db;
    Query m_query;
    int m_count = 0;
    std::vector<Part> m_parts;
    bool m_countPending = false;
    bool m_indexGivesOrder = false;        // the condition's index reads its rows in the order
    bool m_sortsEveryChunk = false;        // the condition's index finds its rows, which are sorted
    std::optional<RowSetMark> m_countMark; // the table's mark as the count was taken
    std::unique_ptr<BackgroundRead> m_counting;
    DbError m_failure; // why the last read failed, told by open
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_waiting; // for the count
};
