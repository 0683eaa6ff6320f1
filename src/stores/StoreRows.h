#pragma once

#include "platform/db/Database.h"
#include "platform/db/Result.h"

#include <QList>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <utility>

// The answer to a question about one row: the engine's error when the catalogue could not
// be read, otherwise the row, or none when no row answers. A catalogue that cannot be read
// is never taken for a row that is gone.
template<typename T> using Lookup = Result<std::optional<T>>;

// The files a record can have attached. Albums, artists and tracks keep each kind in a
// column of the same name.
enum class Attached { Photo, Sound, Video };

// A record's name as stored, and the path of one of its attachments (empty when none).
struct Attachment
{
    QString name;
    QString path;
};

// A set of record IDs as a statement can name it: SQL in parentheses, built by the store
// that owns the records' table, with ?1 standing for its one key. Deletes that go with a
// record (its tracks, notes, loans, musicians) name the set of records they hang on, so
// that a thousand records cost the same statements as one.
struct KeySet
{
    QString sql;
    qint64 key = 0;
};

// What the stores share: reading rows into values and naming columns in statements. The
// names put into a statement are the stores' own constants, never a text from outside.
namespace StoreRows {

// Column names joined for a column list ("ID, Title, Artist").
inline QString list(const QStringList &names) { return names.join(QStringLiteral(", ")); }

// Every row of a query made into a value by `make`; the engine's error when it could not
// be run.
template<typename T, typename Make>
Result<QList<T>> all(const Database &db, const QString &sql, const QVariantList &params, Make make)
{
    const Result<Rows> r = db.query(sql, params);
    if (!r.ok())
        return r.error();
    QList<T> out;
    out.reserve(r->rows.size());
    for (const QVariantList &row : r->rows)
        out.append(make(row));
    return out;
}

// The first row made into a value; none when there is no row, the engine's error when the
// query could not be run.
template<typename T, typename Make>
Lookup<T> first(const Database &db, const QString &sql, const QVariantList &params, Make make)
{
    const Result<Rows> r = db.query(sql, params);
    if (!r.ok())
        return r.error();
    if (r->isEmpty())
        return std::optional<T>();
    return std::optional<T>(make(r->rows.first()));
}

// Whether the query answers with a row, or the engine's error.
Result<bool> exists(const Database &db, const QString &sql, const QVariantList &params = {});

// The first column of every row as text (NULL reads as empty text).
Result<QStringList> texts(const Database &db, const QString &sql, const QVariantList &params = {});

// The column that holds one kind of attachment.
const QString &attachedColumn(Attached kind);
// A record's name (its column `nameColumn`) and one attachment, by the record's ID.
Lookup<Attachment> attachment(const Database &db, const QString &table, const QString &nameColumn, Attached kind,
                              qint64 id);
// Attaches a path to the record, or removes the attachment when the path is empty (the
// column becomes NULL); the engine's error when the write failed, or RecordDeleted when no
// record of that ID took it.
Outcome setAttachment(const Database &db, const QString &table, Attached kind, qint64 id, const QString &path);

// What became of an entry handed to a store: stored, under the record's ID; or not stored,
// because a value chosen for it from a list of the catalogue's records (a category, a
// medium, an artist) is recorded there no longer: the column it was chosen for.
struct Saved
{
    std::optional<qint64> id = std::nullopt;
    QString notRecorded = {};

    friend bool operator==(const Saved &, const Saved &) = default;
};

// A column of a record that holds a value chosen from a list of the catalogue's records, and
// where the catalogue records those: the table and its column.
struct Chosen
{
    QString column;
    QString table;
    QString recordedIn;
};
// Each value about to be written to a chosen column, looked for where it is recorded now, in
// the caller's transaction so that none can go before the write: a name (a text) whatever
// the case of its letters, written as it was typed; a number (an ID) as it is. A
// value of blanks alone, or none, chooses nothing. The first column whose value is not
// recorded now (empty: each one is), or the engine's error.
Result<QString> notRecorded(const Database &db, const ColumnValues &values, const QList<Chosen> &chosen);

// Runs a write: done, or the engine's error.
Outcome run(const Database &db, const QString &sql, const QVariantList &params = {});
// A row of a table kept by ID written with the values given: the row of that ID, or with
// none a row added (the table's defaults for the rest). Its ID, or the engine's error:
// RecordDeleted when no row has that ID any more (another program deleted it meanwhile).
//
// The row of an ID is written only while it is still the record a window showed: it holds
// `shown`, the values that say which record it is (an album's title and artist) as the
// window showed them, compared exactly. A row of that ID holding others is RecordChanged:
// another program changed that record since, or deleted it and gave its ID to another
// (SQLite gives a deleted row's ID again to a row added with it). None shown: the row of
// that ID is the record, whatever it holds. The write and the look that tells why it wrote
// nothing are one transaction, so that no other program comes in between.
Result<qint64> write(const Database &db, const QString &table, std::optional<qint64> id, const ColumnValues &values,
                     const ColumnValues &shown = {});
// " AND col IS ? COLLATE BINARY" for each value shown: a row still holds what says which
// record it is (NULL equal to NULL, texts compared exactly). Each value goes into `params`.
QString identifiedAs(const ColumnValues &shown, QVariantList *params);
// Whether the row of that ID in a table kept by ID is still the record a window showed:
// it holds `shown` as write compares it (AsShown), it holds another record (changed by
// another program, or another record given the ID), or no row has that ID. A delete that
// decides by it asks inside the transaction that deletes, which holds the file from its
// start.
enum class Identified { AsShown, Other, None };
Result<Identified> identified(const Database &db, const QString &table, qint64 id, const ColumnValues &shown);
// The error a write of such a row that was not AsShown answers: RecordChanged for Other,
// RecordDeleted for None.
DbError notAsShown(Identified found);
// The values of those columns in the row of that ID as stored now; none when no row has it.
Lookup<ColumnValues> valuesOf(const Database &db, const QString &table, const QStringList &columns, qint64 id);
// A row kept by its row id (a table without a key of its own) is written or deleted only
// while it still holds what the window showed of it: SQLite gives a deleted row's id to the
// next row added, of whatever owner. " AND IFNULL(col, '') = ?" for each column shown, a
// NULL shown as empty text and the texts compared exactly; each text goes into `params`.
using ShownTexts = QList<std::pair<QString, QString>>;
QString stillShows(const ShownTexts &shown, QVariantList *params);
// Runs a write of one such row: done, the engine's error, or RecordDeleted when no row
// answered (the row gone, or its id given to another row meanwhile).
Outcome runOnShown(const Database &db, const QString &sql, const QVariantList &params);
// Why a write of one such row found none to write: RecordChanged when the query `held`
// still finds the row where it belongs (another program wrote other values into it since it
// was shown), otherwise `gone`; the engine's error when that cannot be read.
DbError goneOrChanged(const Database &db, const QString &held, const QVariantList &params,
                      const DbError &gone = DbError::make(DbError::RecordDeleted));

// One such row as a window showed it: its table and row id, the owner it belongs to (the
// column of the owner's key and the key; no column for a list's own rows), and the texts
// shown of it.
struct ShownRow
{
    QString table;
    qint64 rowId = 0;
    QString ownerColumn;
    QVariant owner;
    ShownTexts texts;
    // The columns of `texts` that say which row it is: the owner's row at that id still
    // holding them, with other values in the rest, is the row shown, changed by another
    // program; one holding others is another row, given the id of one gone. None: the
    // owner's row at that id is the row shown, whatever it holds. A row of no owner (a
    // list's) without them is its texts: one holding others is always another row.
    QStringList identity = {};
};
// Whether the row is still the owner's and holds what was shown.
Result<bool> stillShown(const Database &db, const ShownRow &shown);
// Writes the values over the row shown, only while it is still the owner's and holds what
// was shown: done; RecordChanged when it is still there but holds other values now;
// RecordDeleted when it is gone from the owner. The write and the look that tells why it
// wrote nothing are one transaction, so that no other program comes in between.
Outcome updateShown(const Database &db, const ShownRow &shown, const ColumnValues &values);
// Deletes the row shown on the same terms: done, RecordChanged or RecordDeleted (nothing
// deleted).
Outcome removeShown(const Database &db, const ShownRow &shown);
// Deletes the rows that hang on a set of records; a table the catalogue does not have (an
// older catalogue) holds no such rows, so deletes nothing.
Outcome removeIn(const Database &db, const QString &table, const QString &column, const KeySet &set);

} // namespace StoreRows
