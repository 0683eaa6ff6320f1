#include "FileKinds.h"

namespace FileKinds {

namespace {

struct Needed
{
    const char *table;
    QStringList fields;
};

Lacks lacksOf(const Database &db, const QList<Needed> &needed)
{
    Lacks lacks;
    for (const Needed &n : needed) {
        const QString table = QString::fromLatin1(n.table);
        // Preparing the statement reads the layout only; no row is read, nothing written.
        const QStringList present = db.columnsOf(QStringLiteral("SELECT * FROM ") + table);
        if (present.isEmpty()) {
            lacks.append({table, {}});
            continue;
        }
        QStringList absent;
        for (const QString &field : n.fields)
            if (!present.contains(field, Qt::CaseInsensitive))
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

Checked check(const QString &path, Lacks (*lacksIn)(const Database &))
{
    Checked c;
    DbError error;
    Database db = Database::open(path, &error);
    c.readable = db.isOpen();
    c.present = c.readable || (error.number != DbError::FileNotFound && error.number != DbError::InvalidPath);
    if (!c.readable)
        return c;
    c.lacks = lacksIn(db);
    if (c.lacks.isEmpty())
        c.db = db;
    return c;
}

} // namespace

Lacks catalogLacks(const Database &db)
{
    static const QList<Needed> needed{
        {"Albums", {QStringLiteral("ID"), QStringLiteral("Title")}},
        {"Tracks", {QStringLiteral("ID"), QStringLiteral("Title")}},
        {"Artists", {QStringLiteral("ID"), QStringLiteral("Artist")}},
        {"TrackMusicians", {QStringLiteral("Name"), QStringLiteral("Instrument")}},
    };
    return lacksOf(db, needed);
}

Lacks quizLacks(const Database &db)
{
    static const QList<Needed> needed{{"Quiz", {}}, {"Scores", {QStringLiteral("Name")}}};
    return lacksOf(db, needed);
}

QString describe(const Lacks &lacks)
{
    QStringList items;
    for (const Lack &lack : lacks) {
        if (lack.fields.isEmpty())
            items << QStringLiteral("the table ") + lack.table;
        else
            items << QStringLiteral("the field%1 %2 of the table %3")
                         .arg(lack.fields.size() > 1 ? QStringLiteral("s") : QString(), listed(lack.fields), lack.table);
    }
    return listed(items);
}

QString Checked::fault() const
{
    if (ok() || !present)
        return QString();
    if (!readable)
        return QStringLiteral("It cannot be read as a database.");
    return QStringLiteral("It lacks %1.").arg(describe(lacks));
}

Checked openCatalog(const QString &path) { return check(path, catalogLacks); }

Checked openQuiz(const QString &path) { return check(path, quizLacks); }

} // namespace FileKinds
