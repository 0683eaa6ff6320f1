#include "TestFiles.h"

#include "platform/db/Database.h"

#include <QFile>

TestFolder::TestFolder() = default;

QString TestFolder::stageDir() { return QStringLiteral(SONDRILLA_STAGE_DIR); }
QString TestFolder::sqlDir() { return QStringLiteral(SONDRILLA_SQL_DIR); }

QString TestFolder::copyShipped(const QString &name, const QString &as) const
{
    const QString target = file(as.isEmpty() ? name : as);
    QFile::remove(target);
    if (!QFile::copy(stageDir() + u'/' + name, target))
        return QString();
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return target;
}

QString TestFolder::makeCatalog(const QString &name, const QString &extraSql) const
{
    const QString target = file(name);
    QFile schema(sqlDir() + QStringLiteral("/catalog.sql"));
    if (!schema.open(QIODevice::ReadOnly))
        return QString();
    const Database db = Database::create(target).value_or(Database());
    if (!db.execScript(QString::fromUtf8(schema.readAll())))
        return QString();
    if (!extraSql.isEmpty() && !db.execScript(extraSql))
        return QString();
    return target;
}

QString TestFolder::writeFile(const QString &name, const QByteArray &content) const
{
    QFile f(file(name));
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(content);
    return f.fileName();
}
