#pragma once

#include "Database.h"
#include "RecordSource.h"
#include "Result.h"
#include "Rows.h"

#include <memory>

// A set of rows with a current row, as the windows move through them, over a typed source.
// It only reads: every write goes through the store that owns the table.
//
// Snapshot: the rows are read once.
// Dynaset and Table: rows are reached through their row ids. A source of one table without
// an order is walked in row-id order straight from the file, so a 100,000-row table opens
// without reading its rows; one with an order keeps the ordered row ids (no other column)
// and reads each row when it becomes current. A source that joins other tables is read
// once, whatever its type.
class Recordset
{
public:
    enum Type { Dynaset = 2, Snapshot = 4 };

    Recordset();
    ~Recordset();
    Recordset(Recordset &&) noexcept;
    Recordset &operator=(Recordset &&) noexcept;

    // Opens on the source's rows, positioned on the first row; the engine's error when it
    // cannot (a table that is not there, a file locked or damaged).
    [[nodiscard]] static Result<Recordset> open(const Database &db, const RecordSource &source, Type type = Dynaset);

    bool isOpen() const;
    void close();

    bool isBof() const;
    bool isEof() const;
    bool hasCurrent() const;
    // Whether there is a current row to act on: no error when there is; 3021 when there is
    // none, 3167 when the row stood on has gone.
    Outcome currentRow() const;
    // The exact number of rows (a count query on a large table, no row read). A count that
    // could not be read is not kept: the next call reads again.
    Result<int> recordCount();

    // Each call that reads gives back the engine's error with its answer: 3021 when there
    // is no current row to move from, 3167 when the current row has gone.
    Outcome moveFirst();
    Outcome moveLast();
    Outcome moveNext();
    Outcome movePrevious();

    // The current row's value; an invalid QVariant without a current row or for an unknown
    // field.
    QVariant value(const QString &name) const;
    // The same, with NULL read as an empty text.
    QString text(const QString &name) const;
    // The current row whole, by its row id (none without a current row).
    RowRead current() const;

    // How a keyed find compares a text: by the column's own collation, letter for letter,
    // or whatever the case of each letter. Rows read once have no collation at hand: there
    // a text compares whatever its case unless the comparison is exact.
    enum class Compare { AsStored, Exact, CaseBlind };
    // Moves to the first row whose column holds the value; when none does, noMatch() is
    // true and the current row stays as it was.
    Outcome findEqual(const QString &column, const QVariant &value, Compare compare = Compare::AsStored);
    // Stands where a row that is gone (deleted by another connection) stood in row-id order,
    // as after Delete: no current record, and the next and previous moves go to the rows
    // on either side of it. Only a record set in row-id order can; false for any other.
    bool standWhereGone(qint64 rowid);
    bool noMatch() const;

    QVariant bookmark() const;
    // Back to the row of a bookmark, read again as it is stored now.
    Outcome setBookmark(const QVariant &bookmark);

    // Reads the rows again and moves to the first.
    Outcome refresh();

private:
    // To the end row (toEnd) or one row on or back, in `direction` (1 or -1).
    Outcome move(int direction, bool toEnd);
    struct Impl;
    std::unique_ptr<Impl> d;
};
