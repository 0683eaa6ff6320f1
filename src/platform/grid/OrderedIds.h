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
// needed. What a screen shows comes first: opening reads the first rows in the order, in
// one statement bounded by a LIMIT that the engine serves through whichever index suits the
// order or the condition, and leaves the rest for later. The rest comes aside (on a thread
// and a reader of their own, once the first screen is drawn), or when the count is asked
// for or a row past those at hand is; whoever waits for it is told then. On a million rows
// the rest costs many times the first screen.
//
// Every row of the table, in an order one of its indexes reads (RecordSource::indexes),
// is counted, and its ids are read a chunk at a time as rows in it are asked for, each
// through the engine's LIMIT and OFFSET along that index, with the row id breaking ties so
// that chunks read apart join up: a row far down costs one skip along the index, never a
// read of every id before it. Rows under a condition, or in an order no index reads, are
// counted, then read whole once: every id found, put in the order by the engine in one sort
// (read a chunk at a time, each chunk would find and sort them again). The count comes
// first, being the cheaper by far where the condition's own index holds what it tests; the
// ids follow it aside, or come when a row past those at hand is asked for.
//
// An order of several terms whose first term is empty (NULL) on many rows reads those
// rows as a part of their own, ordered by the other terms: the engine would otherwise
// sort that whole group before giving its first row. Rows with a value follow (or, for a
// descending first term, come first), in the full order.
//
// The ids are those of the rows counted: a chunk read after the table has changed follows
// the table as it is then, and a row gone since shows as id 0.
//
// Every row of a table, counted once, is not counted again while no row is added to the
// table or deleted from it (RowSetMark): a list of the same rows opened again in another
// order, or read again after a change of some rows' values, takes the count it had.
class OrderedIds
{
public:
    struct Query
    {
        QString table;                   // the table, by its own name
        QString rowid;                   // the row id as the query names it ("rowid", "t.rowid")
        QString where;                   // the condition, without the word WHERE; empty for every row
        QList<OrderTerm> order;          // the columns ordering the rows; empty: row id order
        QVariantList params;             // the values of the "?" marks in the condition
        QString alias = {};              // the name the condition and the order give the table ("t")
        QList<QStringList> indexes = {}; // the orders the table's indexes read (RecordSource::indexes)

        bool operator==(const Query &other) const = default;
        // The table as a FROM names it.
        QString from() const { return alias.isEmpty() ? table : table + u' ' + alias; }
    };

    static constexpr int kChunk = 4096;
    // The rows read before the rest, where the rest is read whole, when no screen says how
    // many it shows.
    static constexpr int kFirstRows = 64;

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

    // Reads the first rows and (First) the rest at once, or (Later) leaves the rest for
    // later; the engine's error when a statement fails. `earlier`, when given, is a list
    // opened before on the same file whose count may still hold for this one. `firstRows`
    // are those a screen shows, read first where the rest is read whole (along an index,
    // the first chunk is).
    [[nodiscard]] static Result<std::shared_ptr<OrderedIds>> open(const Database &db, const Query &query,
                                                                  Counting counting = Counting::First,
                                                                  const OrderedIds *earlier = nullptr,
                                                                  int firstRows = kFirstRows);
    ~OrderedIds();
    OrderedIds(const OrderedIds &) = delete;
    OrderedIds &operator=(const OrderedIds &) = delete;

    const Query &query() const { return m_query; }
    // Every row, counted now when the count was left for later.
    int count();
    // The rows known without counting: every row, or the first ones while the rest is to come.
    int countAtHand() const { return m_count; }
    bool countPending() const { return m_countPending; }
    // `counted` runs once the rows are counted, unless `context` is gone by then; at once
    // when they are counted already.
    void whenCounted(QObject *context, const std::function<void()> &counted);
    // Starts reading the rest aside, when it is still to come: it comes from the event
    // loop, or at once when asked for meanwhile. False when it cannot be read aside (a
    // transaction of the file is open): count() reads it then.
    bool countAside();
    // The id of row `row` (counted from 0), reading its chunk when it is not at hand; 0
    // outside the rows or for a row gone since the count.
    qint64 at(int row);
    // How many rows from `first` on, up to `rows` of them, have their ids at hand, read
    // before or found meanwhile: reading them costs nothing more.
    int readyFrom(int first, int rows) const;
    // How many chunks of ids are at hand (for tests of what a screen costs).
    int chunksRead() const;
    // Whether every row is counted and read a chunk at a time along one index, in one run:
    // a chunk may then be read from a row whose place is known (takeChunk) rather than by
    // skipping every row before it.
    bool readsChunks() const { return !m_whole && !m_countPending && m_parts.size() == 1; }
    // Whether the id of row `row` is at hand in its chunk (rows read a chunk at a time).
    bool hasChunkOf(int row) const;
    // The ids of chunk `chunk`, read elsewhere in the order as the table is now (rows read a
    // chunk at a time).
    void takeChunk(int chunk, std::vector<qint64> ids);
    // Whether the rows are read whole once counted, rather than a chunk at a time.
    bool readWhole() const { return m_whole; }
    // The ORDER BY (without those words) of rows in these terms, each sorted afterwards
    // when `sortFound`, with the row id breaking ties as the ids were read.
    QString orderBy(const QList<OrderTerm> &order, bool sortFound) const;

private:
    // A run of the rows under one condition and order, counted and read by itself.
    struct Part
    {
        QString where;   // as its rows are read
        QString counted; // as they are counted, with every index in sight
        QList<OrderTerm> order;
        int first = 0;  // the row of the whole where it begins, once the parts before are counted
        int count = -1; // -1: not counted yet
        std::vector<std::vector<qint64>> chunks; // an empty one: not read yet
    };
    // What a read of the rest brings: each part's count, or each part's ids in order.
    enum class Reading { Counts, Ids };
    struct Rest
    {
        std::vector<int> counts;
        std::vector<std::vector<qint64>> ids;
    };
    // The statements that read it, which a reader of its own runs as well.
    struct RestReads
    {
        Reading what;
        QStringList sql;
        QVariantList params;
    };

    OrderedIds() = default;
    // A part of the rows read under `where`, counted under `counted` (where, when empty).
    static Part part(const QString &where, const QList<OrderTerm> &order, const QString &counted = QString());
    bool readsAlongAnIndex(const QList<OrderTerm> &order) const;
    // The parts: one, or two where the order's first term is empty on more rows than a chunk.
    bool divide();
    // Reads the first `rows` rows of the order (and one more, which tells whether there are
    // more): the rows at hand, and every row when that was all of them.
    bool readFirst(int rows);
    // The first rows read, the count left for later: a chunk of rows at hand, those beyond
    // the rows read found where they are not all the rows there are (or, when they are,
    // counted).
    bool holdFirstChunk();
    RestReads restReads(Reading what) const;
    static Result<QVariant> readRest(Connection *conn, const RestReads &reads, Rest &rest);
    // The rest read on the file's own connection; aside (false when it cannot be).
    void readNow(Reading what);
    bool readAside(Reading what);
    // The read aside under way waited for and taken.
    void finishAside();
    // The ids of rows read whole, waited for or read now.
    void readIds();
    // The rest read (now, or `aside`) taken for the rows.
    void take(Reading what, const Result<QVariant> &read, bool aside);
    void placeParts();
    // The count of every row of the table, when this list holds one that holds still for
    // `query` on the file `db`, whose table is marked `now`.
    std::optional<int> countHeldFor(const Database &db, const Query &query, const std::optional<RowSetMark> &now) const;
    bool readChunk(Part &part, int chunk);
    QString select(const Part &part, bool sortFound) const;
    Part *partOf(int row);
    Result<std::shared_ptr<OrderedIds>> failed() const;

    Database m_db;
    Query m_query;
    int m_count = 0;
    std::vector<Part> m_parts;
    bool m_whole = false;           // the rest is read whole, not a chunk at a time
    std::optional<int> m_heldTotal; // every row, counted before by a list of the same rows
    bool m_countPending = false;
    bool m_idsPending = false;             // rows read whole: their ids past those at hand are to come
    bool m_readingNow = false;             // the rest is being read on the file's own connection
    std::optional<RowSetMark> m_countMark; // the table's mark as the count was taken
    std::unique_ptr<BackgroundRead> m_reading;
    Reading m_readingWhat = Reading::Counts;
    std::unique_ptr<BackgroundRead> m_spent; // the read aside last taken
    std::shared_ptr<Rest> m_rest;            // what the read fills
    DbError m_failure;                       // why the last read failed, told by open
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_waiting; // for the count
};
