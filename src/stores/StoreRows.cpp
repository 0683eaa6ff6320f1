#include "StoreRows.h"

#include "Tables.h"

#include "platform/db/JetLike.h"
#include "platform/db/Transaction.h"

#include <algorithm>
#include <optional>

namespace StoreRows {

namespace {
// Albums, artists and tracks are each kept by their ID.
const QString &kID = Column::Common::ID;
} // namespace

Result<QStringList> texts(const Database &db, const QString &sql, const QVariantList &params)
{
    return all<QString>(db, sql, params, [](const QVariantList &row) { return row.value(0).toString(); });
}

Result<bool> exists(const Database &db, const QString &sql, const QVariantList &params)
{
    return db.hasRow(sql, params);
}

const QString &attachedColumn(Attached kind)
{
    switch (kind) {
    case Attached::Photo: return Column::Common::Photo;
    case Attached::Sound: return Column::Common::Sound;
    case Attached::Video: break;
    }
    return Column::Common::Video;
}

Lookup<Attachment> attachment(const Database &db, const QString &table, const QString &nameColumn, Attached kind,
                              qint64 id)
{
    return first<Attachment>(
        db, QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ?").arg(nameColumn, attachedColumn(kind), table, kID),
        {id}, [](const QVariantList &row) {
            return Attachment{row.value(0).toString(), row.value(1).toString()};
        });
}

Outcome setAttachment(const Database &db, const QString &table, Attached kind, qint64 id, const QString &path)
{
    const QVariant value = path.isEmpty() ? QVariant() : QVariant(path);
    return runOnShown(db, QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(table, attachedColumn(kind), kID),
                      {value, id});
}

Result<QString> notRecorded(const Database &db, const ColumnValues &values, const QList<Chosen> &chosen)
{
    for (const auto &[column, value] : values) {
        const auto of = std::find_if(chosen.cbegin(), chosen.cend(),
                                     [&column](const Chosen &c) { return c.column == column; });
        if (of == chosen.cend() || value.isNull())
            continue;
        Lookup<QVariant> recorded = std::optional<QVariant>();
        if (value.typeId() == QMetaType::QString) {
            const QString name = value.toString();
            if (name.trimmed().isEmpty())
                continue;
            // Compared whole and without regard to case, never as a pattern; what was typed is
            // stored as it was typed.
            const JetCondition same = jetLikeCondition(of->recordedIn, literalPattern(name));
            recorded = first<QVariant>(
                db, QStringLiteral("SELECT %1 FROM %2 WHERE %3 LIMIT 1").arg(of->recordedIn, of->table, same.sql),
                same.values, [](const QVariantList &row) { return row.value(0); });
        } else {
            recorded = first<QVariant>(
                db, QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ? LIMIT 1").arg(of->recordedIn, of->table), {value},
                [](const QVariantList &row) { return row.value(0); });
        }
        if (!recorded)
            return recorded.error();
        if (!*recorded)
            return column;
    }
    return QString();
}

Outcome run(const Database &db, const QString &sql, const QVariantList &params)
{
    return Outcome(db.exec(sql, params));
}

Result<qint64> write(const Database &db, const QString &table, std::optional<qint64> id, const ColumnValues &values,
                     const ColumnValues &shown)
{
    QStringList columns;
    QVariantList params;
    for (const auto &[column, value] : values) {
        columns << column;
        params << value;
    }
    if (!id) {
        const QString sql = columns.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                                              : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                    .arg(table, list(columns),
                                                         QStringList(columns.size(), QStringLiteral("?")).join(u','));
        const Result<Written> added = db.exec(sql, params);
        if (!added)
            return added.error();
        return added->lastRowId;
    }
    // Nothing to write still asks whether the row is there, and whether it is the record
    // shown: a save that changed nothing is no save of a row that has gone.
    QStringList sets;
    for (const QString &column : std::as_const(columns))
        sets << column + QStringLiteral(" = ?");
    QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                      .arg(table, sets.isEmpty() ? kID + QStringLiteral(" = ") + kID : list(sets), kID);
    params << *id;
    sql += identifiedAs(shown, &params);
    Transaction tx(db);
    if (const Outcome open = tx.opened(); !open)
        return open.error();
    const Result<Written> written = db.exec(sql, params);
    if (!written)
        return written.error();
    if (written->changes == 0)
        return goneOrChanged(db, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(table, kID), {*id});
    if (const Outcome done = tx.commit(); !done)
        return done.error();
    return *id;
}

QString identifiedAs(const ColumnValues &shown, QVariantList *params)
{
    // A text in another case is another title or name, whatever case the column ignores
    // elsewhere.
    QString sql;
    for (const auto &[column, value] : shown) {
        sql += QStringLiteral(" AND %1 IS ? COLLATE BINARY").arg(column);
        params->append(value);
    }
    return sql;
}

Result<Identified> identified(const Database &db, const QString &table, qint64 id, const ColumnValues &shown)
{
    QVariantList params{id};
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?").arg(kID, table);
    const Result<bool> asShown = exists(db, sql + identifiedAs(shown, &params), params);
    if (!asShown.ok())
        return asShown.error();
    if (*asShown)
        return Identified::AsShown;
    const Result<bool> there = exists(db, sql, {id});
    if (!there.ok())
        return there.error();
    return *there ? Identified::Other : Identified::None;
}

DbError notAsShown(Identified found)
{
    return DbError::make(found == Identified::None ? DbError::RecordDeleted : DbError::RecordChanged);
}

Lookup<ColumnValues> valuesOf(const Database &db, const QString &table, const QStringList &columns, qint64 id)
{
    return first<ColumnValues>(db, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(list(columns), table, kID),
                               {id}, [&columns](const QVariantList &row) {
                                   ColumnValues values;
                                   for (qsizetype i = 0; i < columns.size(); ++i)
                                       values << std::pair{columns.at(i), row.value(i)};
                                   return values;
                               });
}

QString stillShows(const ShownTexts &shown, QVariantList *params)
{
    QString sql;
    for (const auto &[column, text] : shown) {
        sql += QStringLiteral(" AND IFNULL(%1, '') = ? COLLATE BINARY").arg(column);
        params->append(text);
    }
    return sql;
}

Outcome runOnShown(const Database &db, const QString &sql, const QVariantList &params)
{
    const Result<Written> done = db.exec(sql, params);
    if (!done)
        return done.error();
    return done->changes == 0 ? Outcome(DbError::make(DbError::RecordDeleted)) : Outcome();
}

DbError goneOrChanged(const Database &db, const QString &held, const QVariantList &params, const DbError &gone)
{
    const Result<bool> there = exists(db, held, params);
    if (!there.ok())
        return there.error();
    return *there ? DbError::make(DbError::RecordChanged) : gone;
}

namespace {

// " WHERE rowid = ? AND owner = ?": the row where it belongs, whatever it holds.
QString rowOfOwner(const ShownRow &shown, QVariantList *params)
{
    QString sql = QStringLiteral(" WHERE %1 = ?").arg(Column::Rowid);
    params->append(shown.rowId);
    if (!shown.ownerColumn.isEmpty()) {
        sql += QStringLiteral(" AND %1 = ?").arg(shown.ownerColumn);
        params->append(shown.owner);
    }
    return sql;
}

// The same, holding what was shown.
QString rowAsShown(const ShownRow &shown, QVariantList *params)
{
    const QString where = rowOfOwner(shown, params);
    return where + stillShows(shown.texts, params);
}

// The row still the owner's, holding what says which row it is (the rest as it may be):
// none for a row of no owner that its texts alone name.
std::optional<QString> rowHeld(const ShownRow &shown, QVariantList *params)
{
    if (shown.ownerColumn.isEmpty() && shown.identity.isEmpty())
        return std::nullopt;
    ShownTexts which;
    for (const auto &text : shown.texts)
        if (shown.identity.contains(text.first))
            which << text;
    const QString where = rowOfOwner(shown, params);
    return where + stillShows(which, params);
}

// Runs `write` (an UPDATE or DELETE of the table, up to its WHERE) on the row shown, only
// while it still holds what was shown; when it wrote nothing, why: changed or gone.
Outcome writeShown(const Database &db, const ShownRow &shown, const QString &write, QVariantList params)
{
    const QString where = rowAsShown(shown, &params);
    // The write and the look that tells why it wrote nothing hold the file from the start.
    Transaction tx(db, Transaction::Lock::AtStart);
    if (const Outcome open = tx.opened(); !open)
        return open;
    const Result<Written> written = db.exec(write + where, params);
    if (!written)
        return written.error();
    if (written->changes == 0) {
        QVariantList heldParams;
        const std::optional<QString> held = rowHeld(shown, &heldParams);
        if (!held)
            return DbError::make(DbError::RecordDeleted);
        return goneOrChanged(db, QStringLiteral("SELECT 1 FROM ") + shown.table + *held, heldParams);
    }
    return tx.commit();
}

} // namespace

Result<bool> stillShown(const Database &db, const ShownRow &shown)
{
    QVariantList params;
    const QString where = rowAsShown(shown, &params);
    return exists(db, QStringLiteral("SELECT 1 FROM ") + shown.table + where, params);
}

Outcome updateShown(const Database &db, const ShownRow &shown, const ColumnValues &values)
{
    QStringList set;
    QVariantList params;
    for (const auto &[column, value] : values) {
        set << column + QStringLiteral(" = ?");
        params << value;
    }
    return writeShown(db, shown, QStringLiteral("UPDATE %1 SET %2").arg(shown.table, list(set)), params);
}

Outcome removeShown(const Database &db, const ShownRow &shown)
{
    return writeShown(db, shown, QStringLiteral("DELETE FROM ") + shown.table, {});
}

Outcome removeIn(const Database &db, const QString &table, const QString &column, const KeySet &set)
{
    const Outcome done = run(db, QStringLiteral("DELETE FROM %1 WHERE %2 IN %3").arg(table, column, set.sql),
                             {set.key});
    // Only the table deleted from may be missing: when the set names a table that cannot
    // be found (the records the rows hang on), what hangs on them is not known, and a
    // delete that went on would leave their rows behind.
    if (!done && done.error().number == DbError::TableNotFound) {
        const Result<bool> exists = db.tableExists(table);
        if (exists.ok() && !*exists)
            return {};
    }
    return done;
}

} // namespace StoreRows
