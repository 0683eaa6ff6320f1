#include "FileKinds.h"

#include "stores/Tables.h"

namespace FileKinds {

namespace {

struct Needed
{
    QString table;
    QStringList fields;
};

// What the database lacks; *inUse (when given) is set when another program's lock kept
// the layout from being read, and the tables not read by then are not counted as lacking.
Lacks lacksOf(const Database &db, const QList<Needed> &needed, bool *inUse = nullptr)
{
    Lacks lacks;
    for (const Needed &n : needed) {
        const QString &table = n.table;
        // Preparing the statement reads the layout only; no row is read, nothing written.
        const QStringList present = db.columnsOf(QStringLiteral("SELECT * FROM ") + table);
        if (present.isEmpty() && inUse && db.lastError().number == DbError::Locked) {
            *inUse = true;
            return lacks;
        }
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

const QList<Needed> &catalogNeeds()
{
    static const QList<Needed> needed{
        {Table::Albums, {QStringLiteral("ID"), QStringLiteral("Title")}},
        {Table::Tracks, {QStringLiteral("ID"), QStringLiteral("Title")}},
        {Table::Artists, {QStringLiteral("ID"), QStringLiteral("Artist")}},
        {Table::TrackMusicians, {QStringLiteral("Name"), QStringLiteral("Instrument")}},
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
    DbError error;
    Database db = Database::open(path, &error);
    // A file this program has open already comes without being read again: one read shows
    // whether another program holds it now. A file opened afresh was read as it opened,
    // and the engine waited for its lock then: either way the lock is waited for once.
    if (db.isOpen() && !db.hasRow(QStringLiteral("SELECT 1 FROM sqlite_master LIMIT 1")).has_value()
        && db.lastError().number == DbError::Locked) {
        error = db.lastError();
        db.close();
    }
    c.inUse = error.number == DbError::Locked;
    c.readable = db.isOpen();
    c.present = c.readable || (error.number != DbError::FileNotFound && error.number != DbError::InvalidPath);
    if (!c.readable)
        return c;
    c.lacks = lacksOf(db, needed, &c.inUse);
    if (c.inUse) {
        c.readable = false;
        c.lacks.clear();
    } else if (c.lacks.isEmpty()) {
        c.db = db;
    }
    return c;
}

} // namespace

Lacks catalogLacks(const Database &db) { return lacksOf(db, catalogNeeds()); }

Lacks quizLacks(const Database &db) { return lacksOf(db, quizNeeds()); }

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
    if (inUse)
        return QStringLiteral("It is in use by another program; try again when it is closed.");
    if (!readable)
        return QStringLiteral("It cannot be read as a database.");
    return QStringLiteral("It lacks %1.").arg(describe(lacks));
}

Checked openCatalog(const QString &path) { return check(path, catalogNeeds()); }

Checked openQuiz(const QString &path) { return check(path, quizNeeds()); }

} // namespace FileKinds
