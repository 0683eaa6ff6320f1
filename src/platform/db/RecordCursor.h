#pragma once

#include "Database.h"
#include "RecordSource.h"
#include "Recordset.h"

#include <QSet>

#include <memory>
#include <vector>

// How a record set walks its rows: one cursor for each way of reading them.
//
// The moves go by direction: 1 towards the last row, -1 towards the first.
class RecordCursor
{
public:
    // Where the cursor stands: before the first row (bof), after the last (eof), on a row,
    // or on the gap a row deleted elsewhere left, its row id kept so that the moves go on
    // from there.
    struct Place
    {
        bool bof = true;
        bool eof = true;
        bool onRow = false; // on a row, or on its gap
        bool gone = false;  // the row stood on is deleted
        qint64 rowid = 0;
        QVariantList row;
    };

    RecordCursor(Database db, RecordSource source) : m_db(std::move(db)), m_source(std::move(source)) {}
    virtual ~RecordCursor() = default;
    RecordCursor(const RecordCursor &) = delete;
    RecordCursor &operator=(const RecordCursor &) = delete;

    // Reads what this kind keeps (the columns, the ids, the rows) and stands on the first
    // row, or at both ends when there is none.
    virtual Outcome open() = 0;
    // To the first or the last row; NoCurrentRecord, standing off that end, when there is none.
    virtual Outcome toEnd(int direction) = 0;
    // One row on or back from where it stands (a gap included); past the end row it stands
    // off that end, which is no error.
    virtual Outcome step(int direction) = 0;
    virtual Result<int> count() = 0;
    // To the first row, in the cursor's order, whose column holds the value; false, standing
    // where it stood, when none does.
    virtual Result<bool> find(const QString &column, const QVariant &value, Recordset::Compare compare) = 0;
    virtual QVariant bookmark() const { return m_at.rowid; }
    virtual Outcome toBookmark(const QVariant &bookmark) = 0;

    // Stands where a row deleted by another connection stood; only in row-id order.
    virtual bool standWhereGone(qint64 rowid);

    const Place &place() const { return m_at; }
    const QStringList &columns() const { return m_columns; }
    int columnIndex(const QString &name) const;

protected:
    // Off the end the move went towards; at both ends when no row is left (a set whose rows
    // could not be counted is taken as holding some, so that a move finds out for itself).
    void standOffEnd(int direction);
    virtual void keepPosition(int direction) { Q_UNUSED(direction); }

    Database m_db;
    RecordSource m_source;
    QStringList m_columns;
    Place m_at;
};

// The rows of one table straight from the file, in row-id order: nothing is read but the
// row stood on, so that a table of any size opens at once.
class RowIdCursor : public RecordCursor
{
public:
    using RecordCursor::RecordCursor;
    Outcome open() override;
    Outcome toEnd(int direction) override;
    Outcome step(int direction) override;
    // Counted once by the engine; a count that could not be read is not kept.
    Result<int> count() override;
    Result<bool> find(const QString &column, const QVariant &value, Recordset::Compare compare) override;
    Outcome toBookmark(const QVariant &bookmark) override;
    bool standWhereGone(qint64 rowid) override;

private:
    // Stands on the first row, in `order`, that meets the source's condition and `extra`
    // with its values: false, standing where it stood, when none does.
    Result<bool> fetch(const QString &extra, const QVariantList &values, const QString &order);
    int m_count = -1; // not counted yet
};

// Rows kept in a list and walked by their place in it: the snapshot's rows, or the row ids
// of an order.
class ListCursor : public RecordCursor
{
public:
    using RecordCursor::RecordCursor;
    Outcome toEnd(int direction) override;
    Outcome step(int direction) override;

protected:
    virtual int size() const = 0;
    // Stands on the entry at `index`: false when its row is gone, to be passed over.
    virtual Result<bool> standAt(int index) = 0;
    // From `index` by `direction` to the first entry whose row is there; off that end when
    // none is.
    Outcome walk(int index, int direction);
    void keepPosition(int direction) override { m_pos = direction > 0 ? size() : -1; }
    int m_pos = -1; // -1 before the first entry, size() after the last
};

// One table's rows in an order of its columns: the ordered row ids are kept (no other
// column), and each row is read when it is stood on.
class OrderedIdCursor : public ListCursor
{
public:
    using ListCursor::ListCursor;
    Outcome open() override;
    Result<int> count() override;
    Result<bool> find(const QString &column, const QVariant &value, Recordset::Compare compare) override;
    Outcome toBookmark(const QVariant &bookmark) override;

protected:
    int size() const override { return int(m_ids.size()); }
    Result<bool> standAt(int index) override;

private:
    std::vector<qint64> m_ids;
    QSet<qint64> m_gone; // deleted behind the cursor's back
};

// The rows read once, and never written: a source over several tables, or a snapshot.
class SnapshotCursor : public ListCursor
{
public:
    using ListCursor::ListCursor;
    Outcome open() override;
    Result<int> count() override { return int(m_rows.size()); }
    // A text is compared whatever the case of its letters, as the catalogue's text columns
    // compare, unless the comparison is exact.
    Result<bool> find(const QString &column, const QVariant &value, Recordset::Compare compare) override;
    QVariant bookmark() const override { return m_pos; }
    Outcome toBookmark(const QVariant &bookmark) override;

protected:
    int size() const override { return int(m_rows.size()); }
    Result<bool> standAt(int index) override;

private:
    QList<QVariantList> m_rows;
};
