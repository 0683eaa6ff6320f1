#include "NewCatalog.h"

#include "CatalogFiles.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <QDir>
#include <QFile>

namespace NewCatalog {

const DefaultMedium kDefaultMedia[8] = {
    {"Compact Disc", "CD"},      {"Digital Tape", "DAT"},       {"Long Play Vinyl", "LP"}, {"Pre-recorded Tape", "PRT"},
    {"Single (CD)", "SCD"},      {"Home-recorded Tape", "Tape"}, {"Double CD", "2CD"},     {"Double LP", "2LP"},
};

const char *const kDefaultCategories[32] = {
    "Blues",   "Christmas Music", "Classical",    "Contemporary Folk", "Country",          "Dance",
    "Easy Listening", "Film or TV", "Folk",       "Folk Rock",         "Funk",             "Gothic",
    "Heavy Metal", "Hip Hop",     "House",        "Indie",             "Instrumental",     "Jazz",
    "Motown",  "New Age",         "New Wave",     "Pop",               "Punk",             "Rap",
    "Reggae",  "Rhythm and Blues", "Rock 'n' Roll", "Rock",            "Seventies",        "Sixties",
    "Soul",    "World or Traditional",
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

bool AddDefaultMedia(Recordset &medium)
{
    for (const DefaultMedium &m : kDefaultMedia) {
        if (!medium.addNew() || !medium.setValue(QStringLiteral("Medium"), QString::fromLatin1(m.medium))
            || !medium.setValue(QStringLiteral("Code"), QString::fromLatin1(m.code)) || !medium.update())
            return false;
    }
    return true;
}

bool AddDefaultCategories(Recordset &categories)
{
    for (const char *name : kDefaultCategories) {
        if (!categories.addNew() || !categories.setValue(QStringLiteral("Category"), QString::fromLatin1(name))
            || !categories.update())
            return false;
    }
    return true;
}

namespace {

// The byte copy. The target is opened only when it does not exist, so an existing file is
// never overwritten; a copy that stops half-way is removed.
QString copyFile(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return QStringLiteral("The template catalog \"%1\" could not be read.").arg(source);
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QStringLiteral("The file \"%1\" could not be written.").arg(target);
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
        QFile::remove(target);
        return QStringLiteral("The template catalog \"%1\" could not be copied to \"%2\".").arg(source, target);
    }
    return QString();
}

bool addDefaults(const Database &db, bool withMedia, bool withCategories)
{
    Transaction transaction(db);
    if (!transaction.isActive())
        return false;
    if (withMedia) {
        Recordset medium = Recordset::open(db, QStringLiteral("Medium"), Recordset::Dynaset);
        if (!medium.isOpen() || !AddDefaultMedia(medium))
            return false;
    }
    if (withCategories) {
        Recordset categories = Recordset::open(db, QStringLiteral("Categories"), Recordset::Dynaset);
        if (!categories.isOpen() || !AddDefaultCategories(categories))
            return false;
    }
    return transaction.commit();
}

} // namespace

Outcome create(const QString &templatePath, const QString &target, bool withMedia, bool withCategories)
{
    Outcome outcome;
    outcome.failure = copyFile(templatePath, target);
    if (!outcome.failure.isEmpty())
        return outcome;
    {
        const Database db = Database::open(target);
        if (!CatalogFiles::hasKind(db, FileKind::Catalog))
            outcome.failure = QStringLiteral("The template catalog \"%1\" is not a valid SONDRILLA Catalog.").arg(templatePath);
        else if ((withMedia || withCategories) && !addDefaults(db, withMedia, withCategories))
            outcome.failure = QStringLiteral("The default Mediums and Categories could not be added to \"%1\".").arg(target);
    } // the new file is released before it may be removed
    if (!outcome.failure.isEmpty()) {
        QFile::remove(target);
        return outcome;
    }
    outcome.created = true;
    return outcome;
}

} // namespace NewCatalog
