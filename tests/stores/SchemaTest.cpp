// The described layout is the one the files have: data/catalog.sql and data/quiz.sql make
// exactly the tables, columns and indexes the description lists, and every file the program
// ships also has the indexes it would make as the file opens.

#include "common/FileLayout.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"

#include "platform/db/Database.h"
#include "stores/LayoutStore.h"
#include "stores/Schema.h"

#include <QFile>
#include <QTest>

namespace {

// A file made from the description alone, with the indexes built as it opens or not.
QStringList describedLayout(const TestFolder &folder, const QString &name, std::span<const Schema::Table> tables,
                            std::span<const Schema::Index> indexes, bool withOpenIndexes)
{
    const QString path = folder.file(name);
    const Database db = Database::create(path).value();
    for (const Schema::Table &table : tables)
        if (!db.exec(Schema::createTable(table)))
            return {QStringLiteral("could not make ") + *table.name};
    for (const Schema::Index &index : indexes)
        if (withOpenIndexes || index.built == Schema::Built::WithTable)
            if (!db.exec(Schema::createIndex(index)))
                return {QStringLiteral("could not make ") + QLatin1String(index.name)};
    return layoutOf(path);
}

QStringList scriptLayout(const TestFolder &folder, const QString &script)
{
    QFile sql(TestFolder::sqlDir() + u'/' + script);
    if (!sql.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read ") + script};
    const QString path = folder.file(script + QStringLiteral(".db"));
    if (!Database::create(path).value().execScript(QString::fromUtf8(sql.readAll())))
        return {QStringLiteral("cannot run ") + script};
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
        // Files in users' program folders are never made again: Update Database finds that
        // they lack nothing.
        if (!quiz)
            QVERIFY(LayoutStore(Database::open(path).value()).missing().value().isEmpty());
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
