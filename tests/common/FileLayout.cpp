/*
 * Opens a file read-only with its own connection and lists its tables, their columns with each
 * one's collation, then its indexes, with tables and indexes sorted by name. Failures become lines
 * of the listing rather than errors, so a comparison shows them.
 */
#include "FileLayout.h"

#include <QFile>

#include <sqlite3.h>

namespace {

// The rows a statement reads, each one's values joined by blanks.
QStringList rowsOf(sqlite3 *db, const char *sql)
{
    QStringList rows;
    sqlite3_stmt *statement = nullptr;
    // A statement that cannot be prepared yields its error message as the only row.
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        return {QString::fromUtf8(sqlite3_errmsg(db))};
    while (sqlite3_step(statement) == SQLITE_ROW) {
        QStringList values;
        for (int i = 0; i < sqlite3_column_count(statement); ++i)
            values << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, i)));
        rows << values.join(u' ');
    }
    sqlite3_finalize(statement);
    return rows;
}

} // namespace

QStringList layoutOf(const QString &path, ColumnOrder order)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite may hand back a handle even when the open fails, so it is closed here too.
        sqlite3_close_v2(db);
        return {QStringLiteral("cannot open ") + path};
    }
    QStringList layout;
    const QStringList tables = rowsOf(db, "SELECT name, instr(upper(sql), 'AUTOINCREMENT') > 0 FROM sqlite_master "
                                          "WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name");
    for (const QString &row : tables) {
        const QString table = row.section(u' ', 0, 0);
        // The second field is 1 when the table's SQL mentions AUTOINCREMENT, so "Albums 1" becomes
        // "Albums counter".
        layout << table + (row.endsWith(u'1') ? QStringLiteral(" counter") : QString());
        const QByteArray sql = QStringLiteral("SELECT name, type, \"notnull\", ifnull(dflt_value, '-'), pk "
                                              "FROM pragma_table_info('%1')")
                                   .arg(table)
                                   .toUtf8();
        QStringList columns;
        for (const QString &column : rowsOf(db, sql.constData())) {
            const char *collation = nullptr;
            sqlite3_table_column_metadata(db, nullptr, table.toUtf8().constData(),
                                          column.section(u' ', 0, 0).toUtf8().constData(), nullptr, &collation, nullptr,
                                          nullptr, nullptr);
            // Example: "  Albums.Title TEXT 1 - 0 NOCASE" for a not-null text column with no
            // default, outside the key.
            columns << QStringLiteral("  ") + table + u'.' + column + u' ' + QString::fromUtf8(collation);
        }
        if (order == ColumnOrder::ByName)
            columns.sort(Qt::CaseInsensitive);
        layout << columns;
    }
    layout << rowsOf(db, "SELECT m.name, m.tbl_name, (SELECT l.\"unique\" FROM pragma_index_list(m.tbl_name) l "
                         "WHERE l.name = m.name), (SELECT group_concat(x.name, ', ') FROM pragma_index_info(m.name) x) "
                         "FROM sqlite_master m WHERE m.type = 'index' AND m.name NOT LIKE 'sqlite_%' ORDER BY m.name");
    sqlite3_close_v2(db);
    return layout;
}
