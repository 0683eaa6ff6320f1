// The described layout is the one the files have: a catalogue or a quiz file made from the
// description holds every table and column as described, each declaration meaning to the
// engine what the description says of it, and every file the program ships also has the
// indexes it would make as the file opens.

#include "common/FileLayout.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"

#include "platform/db/Database.h"
#include "stores/LayoutStore.h"

#include <QTest>

#include <algorithm>

namespace {

// A file made from the description alone, the indexes built as it opens included.
QStringList describedLayout(const TestFolder &folder, const QString &name, Schema::File file)
{
    const QString path = folder.file(name);
    const Database db = Database::create(path).value();
    for (const Schema::Table &table : Schema::tables(file))
        if (!db.exec(Schema::createTable(table)))
            return {QStringLiteral("could not make ") + table};
    for (const Schema::Index &index : Schema::indexes(file))
        if (!db.exec(Schema::createIndex(index)))
            return {QStringLiteral("could not make ") + QLatin1String(index.name)};
    return layoutOf(path);
}

// How the engine reads a column of each declaration: its type, whether it may be empty,
// its default, whether it is the key, and how it compares.
QString engineReading(const char *declaration)
{
    namespace Type = Schema::Type;
    const std::pair<const char *, const char *> readings[] = {
        {Type::Counter, "INTEGER 0 - 1 BINARY"}, {Type::Text, "TEXT 0 - 0 NOCASE"},
        {Type::Plain, "TEXT 0 - 0 BINARY"},      {Type::Integer, "INTEGER 0 - 0 BINARY"},
        {Type::Numeric, "NUMERIC 0 - 0 BINARY"}, {Type::Flag, "INTEGER 1 0 0 BINARY"},
    };
    for (const auto &[type, reading] : readings)
        if (qstrcmp(type, declaration) == 0)
            return QString::fromLatin1(reading);
    return QStringLiteral("an undescribed declaration ") + QLatin1String(declaration);
}

// The tables of the layout as the engine should read them, in layoutOf's words: by name,
// a counter's table marked, each column in the order described.
QStringList expectedTables(Schema::File file)
{
    QList<const Schema::Table *> tables;
    for (const Schema::Table &table : Schema::tables(file))
        tables << &table;
    std::sort(tables.begin(), tables.end(),
              [](const Schema::Table *a, const Schema::Table *b) { return a->name() < b->name(); });
    QStringList layout;
    for (const Schema::Table *table : tables) {
        const bool counted = std::any_of(table->columns.begin(), table->columns.end(), [](const Schema::Column &c) {
            return qstrcmp(c.type, Schema::Type::Counter) == 0;
        });
        layout << *table + (counted ? QStringLiteral(" counter") : QString());
        for (const Schema::Column &c : table->columns)
            layout << QStringLiteral("  %1.%2 %3").arg(*table, c, engineReading(c.type));
    }
    return layout;
}

// The indexes that are part of the layout, in layoutOf's words, by name.
QStringList expectedIndexes(Schema::File file)
{
    QStringList indexes;
    for (const Schema::Index &index : Schema::indexes(file))
        if (index.built == Schema::Built::WithTable)
            indexes << QStringLiteral("%1 %2 %3 %4")
                           .arg(QLatin1String(index.name), *index.table, QString::number(int(index.unique)),
                                Schema::columnsOf(index).join(QStringLiteral(", ")));
    indexes.sort();
    return indexes;
}

} // namespace

class SchemaTest : public QObject
{
    Q_OBJECT

private slots:
    void filesAreMadeAsDescribed_data()
    {
        QTest::addColumn<int>("file");
        QTest::newRow("catalogue") << int(Schema::File::Catalog);
        QTest::newRow("quiz") << int(Schema::File::Quiz);
    }
    void filesAreMadeAsDescribed()
    {
        QFETCH(int, file);
        const auto kind = Schema::File(file);
        TestFolder folder;
        const QString path = kind == Schema::File::Quiz ? folder.makeQuiz(QStringLiteral("made.mdb"))
                                                        : folder.makeCatalog(QStringLiteral("made.mdb"));
        QVERIFY(!path.isEmpty());
        QCOMPARE(layoutOf(path), expectedTables(kind) + expectedIndexes(kind));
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
        QCOMPARE(layoutOf(path), describedLayout(folder, QStringLiteral("described.db"),
                                                 quiz ? Schema::File::Quiz : Schema::File::Catalog));
        // Files in users' program folders are never made again: Update Database finds that
        // they lack nothing.
        if (!quiz)
            QVERIFY(LayoutStore(Database::open(path).value()).missing().value().isEmpty());
    }

    // A name the description gives is found by its table, and only there; a column every
    // notes table has is one description, found in each of them.
    void columnsAreFoundInTheirTable()
    {
        const Schema::Column *title = Schema::column(Table::Albums, Column::Albums::Title);
        QVERIFY(title);
        QCOMPARE(title, &Column::Albums::Title);
        QCOMPARE(title->length, 35);
        QVERIFY(title->mandatory);
        QVERIFY(Schema::column(QuizTable::Quiz, QuizCol::Answer4));
        QVERIFY(!Schema::column(Table::Artists, Column::Albums::Title));
        QVERIFY(!Schema::column(QStringLiteral("NoSuchTable"), Column::Albums::Title));
        QCOMPARE(Schema::column(Table::Tracks, Column::Tracks::ChartWeek)->since, int(Schema::Charts));
        for (const QString &notes : {Table::AlbumNotes.name(), Table::ArtistNotes.name(), Table::LoanNotes.name()})
            QCOMPARE(Schema::column(notes, Column::Notes::Title), &Column::Notes::Title);
    }
};

SONDRILLA_TEST(SchemaTest)
#include "SchemaTest.moc"
