#include "FileKinds.h"

namespace FileKinds {

namespace {

// "a", "a and b", "a, b and c"
QString listed(const QStringList &items)
{
    if (items.size() < 2)
        return items.value(0);
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + items.last();
}

QString plural(qsizetype count, const char *ending) { return count > 1 ? QString::fromLatin1(ending) : QString(); }

Checked check(const QString &path, Schema::File file)
{
    Checked c;
    Result<Database> opened = Database::open(path);
    // The layout, as far as it can be read: the tables not read when another program's
    // lock (or damage) stopped the reading are not counted as lacking. A file this program
    // has open already comes without being read again, so reading its layout shows whether
    // another program holds it now; a file opened afresh was read as it opened, and the
    // engine waited for its lock then: either way the lock is waited for once.
    const Result<Lacks> lacks = opened ? lacksOf(*opened, file) : Result<Lacks>(opened.error());
    const DbError error = lacks.error();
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

Result<Lacks> lacksOf(const Database &db, Schema::File file)
{
    const Result<LayoutParts> missing = LayoutStore(db, file).missing();
    if (!missing)
        return missing.error();
    return missing->essentials();
}

QString describe(const LayoutParts &parts)
{
    // Tables and columns table by table, in the description's order.
    QStringList items;
    for (const Schema::Table &table : Schema::tables(parts.file)) {
        if (parts.tables.contains(&table)) {
            items << QStringLiteral("the table ") + table.name();
            continue;
        }
        QStringList columns;
        for (const LayoutParts::Column &c : parts.columns)
            if (c.table == &table)
                columns << c.column->name();
        if (!columns.isEmpty())
            items << QStringLiteral("the field%1 %2 of the table %3")
                         .arg(plural(columns.size(), "s"), listed(columns), table.name());
    }
    QStringList indexes;
    for (const Schema::Index *index : parts.indexes)
        indexes << QLatin1String(index->name);
    if (!indexes.isEmpty())
        items << QStringLiteral("the index%1 %2").arg(plural(indexes.size(), "es"), listed(indexes));
    for (const Schema::Seed *seed : parts.seeded)
        items << QLatin1String(seed->told);
    return listed(items);
}

QString describeAdded(const LayoutParts &added)
{
    QString text = QStringLiteral("Added to it: %1.").arg(describe(added));
    if (!added.filled.isEmpty()) {
        LayoutParts filled{added.file};
        filled.columns = added.filled;
        text += QStringLiteral("\nFilled from the rows the %1 holds: %2.").arg(noun(added.file), describe(filled));
    }
    return text;
}

QString noun(Schema::File file)
{
    return file == Schema::File::Quiz ? QStringLiteral("Quiz") : QStringLiteral("Catalog");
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

Checked openCatalog(const QString &path) { return check(path, Schema::File::Catalog); }

Checked openQuiz(const QString &path) { return check(path, Schema::File::Quiz); }

} // namespace FileKinds
