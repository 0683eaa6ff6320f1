#include "FileKinds.h"

#include "stores/Tables.h"

namespace FileKinds {

namespace {

struct Needed
{
    QString table;
    QStringList fields;
};

// What the database lacks, or the error that kept its layout from being read (another
// program's lock, a damaged file): a table that cannot be read is not one it lacks.
Result<Lacks> lacksOf(const Database &db, const QList<Needed> &needed)
{
    Lacks lacks;
    for (const Needed &n : needed) {
        const QString &table = n.table;
        // Preparing the statement reads the layout only; no row is read, nothing written.
        const Result<QStringList> present = db.columnsOf(QStringLiteral("SELECT * FROM ") + table);
        if (!present && present.error().number == DbError::TableNotFound) {
            lacks.append({table, {}});
            continue;
        }
        if (!present)
            return present.error();
        QStringList absent;
        for (const QString &field : n.fields)
            if (!present->contains(field, Qt::CaseInsensitive))
                absent << field;
        if (!absent.isEmpty())
            lacks.append({table, absent});
    }
    return lacks;
}

// "a", "a and b", "a, b and c"
QString listed(const QStringList &items)
{
    if (items.size() < 2)
        return items.value(0);
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + items.last();
}

QStringList described(const Lacks &lacks)
{
    QStringList items;
    for (const Lack &lack : lacks) {
        if (lack.fields.isEmpty())
            items << QStringLiteral("the table ") + lack.table;
        else
            items << QStringLiteral("the field%1 %2 of the table %3")
                         .arg(lack.fields.size() > 1 ? QStringLiteral("s") : QString(), listed(lack.fields),
                              lack.table);
    }
    return items;
}

const QList<Needed> &catalogNeeds()
{
    static const QList<Needed> needed{
        {Table::Albums, {Column::Albums::ID, Column::Albums::Title}},
        {Table::Tracks, {Column::Tracks::ID, Column::Tracks::Title}},
        {Table::Artists, {Column::Artists::ID, Column::Artists::Artist}},
        {Table::TrackMusicians, {Column::Musicians::Name, Column::Musicians::Instrument}},
    };
    return needed;
}

const QList<Needed> &quizNeeds()
{
    static const QList<Needed> needed{{QuizTable::Quiz, {}}, {QuizTable::Scores, {ScoreCol::Name}}};
    return needed;
}

Checked check(const QString &path, const QList<Needed> &needed)
{
    Checked c;
    Result<Database> opened = Database::open(path);
    DbError error = opened.error();
    // A file this program has open already comes without being read again: one read shows
    // whether another program holds it now. A file opened afresh was read as it opened,
    // and the engine waited for its lock then: either way the lock is waited for once.
    if (opened) {
        const Result<bool> read = opened->hasRow(QStringLiteral("SELECT 1 FROM sqlite_master LIMIT 1"));
        if (!read.ok() && read.error().number == DbError::Locked)
            error = read.error();
    }
    // The layout, as far as it can be read: the tables not read when another program's
    // lock (or damage) stopped the reading are not counted as lacking.
    const Result<Lacks> lacks = error.isError() ? Result<Lacks>(error) : lacksOf(*opened, needed);
    if (!lacks)
        error = lacks.error();
    c.inUse = error.number == DbError::Locked;
    c.readable = !error.isError();
    c.present = c.readable || (error.number != DbError::FileNotFound && error.number != DbError::InvalidPath);
    if (!c.readable)
        return c;
    c.lacks = *lacks;
    if (c.lacks.isEmpty())
        c.db = *opened;
    return c;
}

} // namespace

Result<Lacks> catalogLacks(const Database &db) { return lacksOf(db, catalogNeeds()); }

Result<Lacks> quizLacks(const Database &db) { return lacksOf(db, quizNeeds()); }

QString describe(const Lacks &lacks) { return listed(described(lacks)); }

QString describe(const LayoutParts &parts)
{
    // Tables and columns as a file's lacks are told, table by table.
    Lacks lacks;
    for (const Schema::Table &table : Schema::catalog()) {
        if (parts.tables.contains(&table)) {
            lacks.append({table.name(), {}});
            continue;
        }
        QStringList columns;
        for (const LayoutParts::Column &c : parts.columns)
            if (c.table == &table)
                columns << c.column->name();
        if (!columns.isEmpty())
            lacks.append({table.name(), columns});
    }
    QStringList items = described(lacks);
    QStringList indexes;
    for (const Schema::Index *index : parts.indexes)
        indexes << QLatin1String(index->name);
    if (!indexes.isEmpty())
        items << QStringLiteral("the index%1 %2")
                     .arg(indexes.size() > 1 ? QStringLiteral("es") : QString(), listed(indexes));
    if (parts.reports)
        items << QStringLiteral("the four standard reports");
    return listed(items);
}

QString Checked::fault() const
{
    if (ok() || !present)
        return QString();
    if (inUse)
        return QStringLiteral("It is in use by another program; try again when it is closed.");
    if (!readable)
        return QStringLiteral("It cannot be read as a database.");
    return QStringLiteral("It lacks %1.").arg(describe(lacks));
}

Checked openCatalog(const QString &path) { return check(path, catalogNeeds()); }

Checked openQuiz(const QString &path) { return check(path, quizNeeds()); }

} // namespace FileKinds
