#include "NewCatalog.h"

#include "CatalogFiles.h"
#include "CatalogUpgrade.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace NewCatalog {

const DefaultMedium kDefaultMedia[8] = {
    {"Compact Disc", "CD"}, {"Digital Tape", "DAT"},        {"Long Play Vinyl", "LP"}, {"Pre-recorded Tape", "PRT"},
    {"Single (CD)", "SCD"}, {"Home-recorded Tape", "Tape"}, {"Double CD", "2CD"},      {"Double LP", "2LP"},
};

const char *const kDefaultCategories[32] = {
    "Blues",          "Christmas Music",
    "Classical",      "Contemporary Folk",
    "Country",        "Dance",
    "Easy Listening", "Film or TV",
    "Folk",           "Folk Rock",
    "Funk",           "Gothic",
    "Heavy Metal",    "Hip Hop",
    "House",          "Indie",
    "Instrumental",   "Jazz",
    "Motown",         "New Age",
    "New Wave",       "Pop",
    "Punk",           "Rap",
    "Reggae",         "Rhythm and Blues",
    "Rock 'n' Roll",  "Rock",
    "Seventies",      "Sixties",
    "Soul",           "World or Traditional",
};

bool isNameCharacter(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool isValidName(const QString &name)
{
    if (name.isEmpty() || name.size() > 8)
        return false;
    return std::all_of(name.begin(), name.end(), isNameCharacter);
}

bool isReservedName(const QString &name)
{
    const QString upper = name.toUpper();
    return upper == QLatin1String("SAMPLE") || upper == QLatin1String("TEMPLATE");
}

bool fileExists(const QString &folder, const QString &fileName)
{
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    return std::any_of(files.begin(), files.end(),
                       [&](const QString &f) { return f.compare(fileName, Qt::CaseInsensitive) == 0; });
}

QList<ListStore::NewMedium> defaultMedia()
{
    QList<ListStore::NewMedium> media;
    for (const DefaultMedium &m : kDefaultMedia)
        media.append({QString::fromLatin1(m.medium), QString::fromLatin1(m.code)});
    return media;
}

QStringList defaultCategories()
{
    QStringList names;
    for (const char *name : kDefaultCategories)
        names << QString::fromLatin1(name);
    return names;
}

namespace {

// The name a catalogue is built under, beside the name it will take: hidden, not ending in
// ".mdb" and never the same twice, so that a build cut short is never listed or opened as
// a catalogue and never blocks the name it was meant for.
QString buildingName(const QString &target)
{
    const QFileInfo info(target);
    const QString name = QStringLiteral(".%1.%2.part")
                             .arg(info.fileName(), QString::number(QRandomGenerator::system()->generate64(), 36));
    return info.dir().filePath(name);
}

DbError notWritten(const QString &target)
{
    return {DbError::FileAccess, QStringLiteral("The file \"%1\" could not be written.").arg(target)};
}

// The byte copy, into a file that must not exist yet; a copy that stops half-way is
// removed. Failures name the file the user asked for.
Outcome copyFile(const QString &source, const QString &building, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return DbError{DbError::FileAccess,
                       QStringLiteral("The template catalog \"%1\" could not be read.").arg(source)};
    QFile out(building);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return notWritten(target);
    bool ok = true;
    qint64 copied = 0;
    while (ok) {
        const QByteArray chunk = in.read(1 << 16);
        if (chunk.isEmpty()) {
            ok = in.error() == QFileDevice::NoError && in.atEnd();
            break;
        }
        ok = out.write(chunk) == chunk.size();
        copied += chunk.size();
    }
    ok = ok && out.flush() && copied == in.size();
    out.close();
    ok = ok && out.error() == QFileDevice::NoError;
    if (!ok) {
        QFile::remove(building);
        return DbError{
            DbError::FileAccess,
            QStringLiteral("The template catalog \"%1\" could not be copied to \"%2\".").arg(source, target)};
    }
    return {};
}

// The rows a new catalogue starts with, in one transaction: the chosen defaults, media
// first.
Outcome addRows(const Database &db, bool withMedia, bool withCategories)
{
    return ListStore(db).addStartingRows({withMedia ? defaultMedia() : QList<ListStore::NewMedium>(),
                                          withCategories ? defaultCategories() : QStringList()});
}

// The built file and the journal SQLite may have left beside it.
void removeBuilding(const QString &building)
{
    QFile::remove(building);
    QFile::remove(building + QStringLiteral("-journal"));
}

} // namespace

Outcome create(const QString &templatePath, const QString &target, bool withMedia, bool withCategories)
{
    const QString building = buildingName(target);
    if (const Outcome copied = copyFile(templatePath, building, target); !copied)
        return copied;
    Outcome made;
    {
        const Database db = Database::open(building).value_or(Database());
        // A template that is a catalogue is made whole: whatever of the layout it lacks is
        // added, with the standard reports, as Update Database adds them.
        if (!CatalogFiles::hasKind(db, FileKind::Catalog))
            made = DbError{
                DbError::UnrecognizedFormat,
                QStringLiteral("The template catalog \"%1\" is not a valid SONDRILLA Catalog.").arg(templatePath)};
        else if (!CatalogUpgrade::UpgradeCatalog(db).ok())
            made = DbError{DbError::General,
                           QStringLiteral("What the template catalog \"%1\" lacks could not be added to \"%2\".")
                               .arg(templatePath, target)};
        else if (!addRows(db, withMedia, withCategories).ok())
            made = DbError{
                DbError::General,
                QStringLiteral("The default Mediums and Categories could not be added to \"%1\".").arg(target)};
    } // the file is released before it is renamed or removed
    // Only a finished catalogue takes the name; an existing file of that name is never
    // replaced.
    if (made.ok() && !QFile::rename(building, target))
        made = notWritten(target);
    if (!made.ok())
        removeBuilding(building);
    return made;
}

} // namespace NewCatalog
