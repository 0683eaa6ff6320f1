/*
 * Makes the files a test needs inside one temporary folder. It copies built files from the staging
 * directory, or creates a database, gives it the schema layout of a catalogue or quiz file, and
 * runs a script on it. Each call returns the new path, or an empty string on failure.
 */
#include "TestFiles.h"

#include "platform/db/Database.h"
#include "stores/LayoutStore.h"

#include <QFile>

TestFolder::TestFolder() = default;

QString TestFolder::stageDir() { return QStringLiteral(SONDRILLA_STAGE_DIR); }

QString TestFolder::copyShipped(const QString &name, const QString &as) const
{
    const QString target = file(as.isEmpty() ? name : as);
    // QFile::copy does not overwrite, so any earlier copy is removed first.
    QFile::remove(target);
    if (!QFile::copy(stageDir() + u'/' + name, target))
        return QString();
    // The owner is given write permission, so the copy can be written even when the staged file is
    // read-only.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return target;
}

namespace {

QString made(const QString &target, Schema::File file, const QString &extraSql, int layout = Schema::current())
{
    // A failed create gives a default Database, which the isOpen check below turns into an empty
    // path.
    const Database db = Database::create(target).value_or(Database());
    if (!db.isOpen() || !LayoutStore(db, file).create(layout))
        return QString();
    if (!extraSql.isEmpty() && !db.execScript(extraSql))
        return QString();
    return target;
}

} // namespace

QString TestFolder::makeCatalog(const QString &name, const QString &extraSql, int layout) const
{
    return made(file(name), Schema::File::Catalog, extraSql, layout);
}

QString TestFolder::makeQuiz(const QString &name, const QString &extraSql) const
{
    return made(file(name), Schema::File::Quiz, extraSql);
}

QString TestFolder::writeFile(const QString &name, const QByteArray &content) const
{
    QFile f(file(name));
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(content);
    return f.fileName();
}
