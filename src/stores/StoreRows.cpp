#include "StoreRows.h"

namespace StoreRows {

namespace {
const QString kID = QStringLiteral("ID");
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
    static const QString photo = QStringLiteral("Photo");
    static const QString sound = QStringLiteral("Sound");
    static const QString video = QStringLiteral("Video");
    switch (kind) {
    case Attached::Photo: return photo;
    case Attached::Sound: return sound;
    case Attached::Video: break;
    }
    return video;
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

Outcome run(const Database &db, const QString &sql, const QVariantList &params)
{
    return Outcome(db.exec(sql, params));
}

Result<qint64> write(const Database &db, const QString &table, std::optional<qint64> id, const ColumnValues &values)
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
    // Nothing to write still asks whether the row is there: a save that changed nothing
    // is no save of a row that has gone.
    QStringList sets;
    for (const QString &column : std::as_const(columns))
        sets << column + QStringLiteral(" = ?");
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                            .arg(table, sets.isEmpty() ? kID + QStringLiteral(" = ") + kID : list(sets), kID);
    if (const Outcome written = runOnShown(db, sql, params << *id); !written)
        return written.error();
    return *id;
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
