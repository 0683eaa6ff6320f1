// The described layout is the one the files have: data/catalog.sql and data/quiz.sql make
// exactly the tables, columns and indexes the description lists, and every file the program
// ships also has the indexes it would make as the file opens.

#include "common/TestFiles.h"
#include "common/TestMain.h"

#include "platform/db/Database.h"
#include "stores/Schema.h"

#include <QFile>
#include <QTest>

#include <sqlite3.h>

namespace {

// The rows a statement reads, each one's values joined by blanks.
QStringList rowsOf(sqlite3 *db, const char *sql)
{
    QStringList rows;
    sqlite3_stmt *statement = nullptr;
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

// Each table with its columns in order (name, declared type, collation, not null, default,
// key, and whether its counter never reuses an ID), then each index with its columns.
QString layoutOf(const QString &path)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return QStringLiteral("cannot open ") + path;
    QStringList layout;
    const QStringList tables = rowsOf(db, "SELECT name, instr(upper(sql), 'AUTOINCREMENT') > 0 FROM sqlite_master "
                                          "WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name");
    for (const QString &row : tables) {
        const QString table = row.section(u' ', 0, 0);
        layout << table + (row.endsWith(u'1') ? QStringLiteral(" counter") : QString());
        const QByteArray sql = QStringLiteral("SELECT name, type, \"notnull\", ifnull(dflt_value, '-'), pk "
                                              "FROM pragma_table_info('%1')")
                                   .arg(table)
                                   .toUtf8();
        for (const QString &column : rowsOf(db, sql.constData())) {
            const char *collation = nullptr;
            sqlite3_table_column_metadata(db, nullptr, table.toUtf8().constData(),
                                          column.section(u' ', 0, 0).toUtf8().constData(), nullptr, &collation, nullptr,
                                          nullptr, nullptr);
            layout << QStringLiteral("  ") + column + u' ' + QString::fromUtf8(collation);
        }
    }
    layout << rowsOf(db, "SELECT m.name, m.tbl_name, (SELECT l.\"unique\" FROM pragma_index_list(m.tbl_name) l "
                         "WHERE l.name = m.name), (SELECT group_concat(x.name, ', ') FROM pragma_index_info(m.name) x) "
                         "FROM sqlite_master m WHERE m.type = 'index' AND m.name NOT LIKE 'sqlite_%' ORDER BY m.name");
    sqlite3_close_v2(db);
    return layout.join(u'\n');
}

// A file made from the description alone, with the indexes built as it opens or not.
QString describedLayout(const TestFolder &folder, const QString &name, std::span<const Schema::Table> tables,
                        std::span<const Schema::Index> indexes, bool withOpenIndexes)
{
    const QString path = folder.file(name);
    const Database db = Database::create(path).value();
    for (const Schema::Table &table : tables)
        if (!db.exec(Schema::createTable(table)))
            return QStringLiteral("could not make ") + *table.name;
    for (const Schema::Index &index : indexes)
        if (withOpenIndexes || index.built == Schema::Built::WithTable)
            if (!db.exec(Schema::createIndex(index)))
                return QStringLiteral("could not make ") + QLatin1String(index.name);
    return layoutOf(path);
}

QString scriptLayout(const TestFolder &folder, const QString &script)
{
    QFile sql(TestFolder::sqlDir() + u'/' + script);
    if (!sql.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read ") + script;
    const QString path = folder.file(script + QStringLiteral(".db"));
    if (!Database::create(path).value().execScript(QString::fromUtf8(sql.readAll())))
        return QStringLiteral("cannot run ") + script;
    return layoutOf(path);
}

} // namespace

class SchemaTest : public QObject
{
    Q_OBJECT

private slots:
    void theScriptsMakeTheDescribedLayout()
    {
        TestFolder folder;
        QCOMPARE(
            scriptLayout(folder, QStringLiteral("catalog.sql")),
            describedLayout(folder, QStringLiteral("catalog.db"), Schema::catalog(), Schema::catalogIndexes(), false));
        QCOMPARE(scriptLayout(folder, QStringLiteral("quiz.sql")),
                 describedLayout(folder, QStringLiteral("quiz.db"), Schema::quiz(), Schema::quizIndexes(), false));
    }

    void shippedFilesHaveTheWholeLayout_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("quiz");
        QTest::newRow("template") << "template.mdb" << false;
        QTest::newRow("sample catalogue") << "Sample.mdb" << false;
        QTest::newRow("quiz") << "British.mdb" << true;
    }
    void shippedFilesHaveTheWholeLayout()
    {
        QFETCH(QString, file);
        QFETCH(bool, quiz);
        TestFolder folder;
        const QString path = folder.copyShipped(file);
        QVERIFY(!path.isEmpty());
        QCOMPARE(layoutOf(path),
                 describedLayout(folder, QStringLiteral("described.db"), quiz ? Schema::quiz() : Schema::catalog(),
                                 quiz ? Schema::quizIndexes() : Schema::catalogIndexes(), true));
    }

    // A name the description gives is found by its table, and only there.
    void columnsAreFoundInTheirTable()
    {
        const Schema::Column *title = Schema::column(Table::Albums, Column::Albums::Title);
        QVERIFY(title);
        QCOMPARE(title->length, 35);
        QVERIFY(title->mandatory);
        QVERIFY(Schema::column(QuizTable::Quiz, QuizCol::Answer4));
        QVERIFY(!Schema::column(Table::Artists, Column::Albums::Title));
        QVERIFY(!Schema::column(QStringLiteral("NoSuchTable"), Column::Albums::Title));
        QCOMPARE(Schema::column(Table::Tracks, Column::Tracks::ChartWeek)->since, int(Schema::Charts));
    }
};

SONDRILLA_TEST(SchemaTest)
#include "SchemaTest.moc"
