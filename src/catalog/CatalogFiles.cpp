#include "CatalogFiles.h"

#include "platform/profile/IniFile.h"
#include "shell/AppState.h"
#include "shell/frmMain.h"
#include "shell/WindowRoutines.h"

#include <QDir>
#include <QFileInfo>

namespace CatalogFiles {

bool hasKind(const Database &db, FileKind kind)
{
    const QString probe = kind == FileKind::Catalog ? QStringLiteral("SELECT Name, Instrument FROM TrackMusicians")
                                                    : QStringLiteral("SELECT Name FROM Scores");
    return db.isOpen() && !db.columnsOf(probe).isEmpty();
}

bool fileHasKind(const QString &path, FileKind kind)
{
    Database probe = Database::open(path);
    return hasKind(probe, kind);
}

QString wrongKindMessage(FileKind expected, bool isOtherKind)
{
    QStringList lines;
    if (expected == FileKind::Catalog) {
        lines << kNotCatalog;
        if (isOtherKind)
            lines << QStringLiteral("(This file is a SONDRILLA Quiz File.)");
        lines << kSelectCatalog;
    } else {
        lines << QStringLiteral("The selected .mdb file is NOT a Quiz Database.");
        if (isOtherKind)
            lines << QStringLiteral("(This file is a SONDRILLA Catalog.)");
        lines << QStringLiteral("Please select a .mdb file that is a valid Quiz Database.");
    }
    return lines.join(u'\n');
}

bool isKeepablePath(const QString &path) { return IniFile::fitsOnOneLine(path); }

bool isTemplateName(const QString &path) { return path.right(12).toUpper() == QLatin1String("TEMPLATE.MDB"); }

QString protectedNameRefusal(const QString &path, FileKind mode)
{
    struct Kept
    {
        FileKind mode;
        const char *name;
        const char *refusal;
    };
    // In this order: the first name that matches gives the refusal.
    static const Kept kept[] = {
        {FileKind::Catalog, "SAMPLE.MDB", "The Sample Catalog may NOT be destroyed."},
        {FileKind::Catalog, "TEMPLATE.MDB", "The Template Catalog may NOT be destroyed."},
        {FileKind::Catalog, "MYALBUMS.MDB", "The MyAlbums Catalog may NOT be destroyed."},
        {FileKind::Quiz, "BRITISH.MDB", "The Supplied Quiz BRITISH may NOT be destroyed."},
    };
    const QString upper = path.trimmed().toUpper();
    for (const Kept &k : kept)
        if (k.mode == mode && upper.endsWith(QLatin1String(k.name)))
            return QString::fromLatin1(k.refusal);
    return QString();
}

bool samePath(const QString &a, const QString &b)
{
    if (a.trimmed().isEmpty() || b.trimmed().isEmpty())
        return false;
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

bool switchCatalog(const QString &path)
{
    Database next = Database::open(path);
    if (!hasKind(next, FileKind::Catalog))
        return false;
    PrepareCatalog(next);
    AppState &app = App();
    app.CatalogDatabase = next;
    app.CatalogPathAndName = path;
    if (frmMain *main = frmMain::instance())
        main->setStatusText(QStringLiteral("Catalog: ") + path);
    return true;
}

} // namespace CatalogFiles
