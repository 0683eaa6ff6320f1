/*
 * Answers the file dialogs' questions about a chosen .mdb file without showing a window: whether a
 * database or a path is a catalogue or a quiz file, the warning when it is not, which names may
 * not be destroyed, whether two paths name one file, and the switch of the open catalogue. The
 * kind checks all go through FileKinds, and checkFile picks its opener from the FileKind.
 * switchCatalog opens and checks the file before anything else, and only then writes the shared
 * AppState fields, marks the open files, sets the status bar and announces the change, so a
 * refused file leaves everything as it was.
 */
#include "CatalogFiles.h"

#include "platform/db/ChangeNotices.h"
#include "platform/forms/MainWindowPort.h"
#include "platform/profile/IniFile.h"
#include "shell/AppState.h"
#include "shell/WaitText.h"

#include <QDir>
#include <QFileInfo>

namespace CatalogFiles {

bool hasKind(const Database &db, FileKind kind)
{
    // A closed database is never of either kind, and nothing is read from it.
    if (!db.isOpen())
        return false;
    // Any kind other than Catalog is looked up as a quiz file; a lookup that fails counts as not
    // of the kind, the same as a non-empty list of lacks.
    const Result<FileKinds::Lacks> lacks = FileKinds::lacksOf(db, kind == FileKind::Catalog ? Schema::File::Catalog
                                                                                            : Schema::File::Quiz);
    return lacks.ok() && lacks->isEmpty();
}

FileKinds::Checked checkFile(const QString &path, FileKind kind)
{
    // Opening is left to FileKinds; this only chooses the opener for the kind.
    return kind == FileKind::Catalog ? FileKinds::openCatalog(path) : FileKinds::openQuiz(path);
}

// Only ok() is kept; the Checked value is a temporary dropped at the end of the statement.
bool fileHasKind(const QString &path, FileKind kind) { return checkFile(path, kind).ok(); }

QString lacksNote(const FileKinds::Lacks &lacks)
{
    // An empty list gives an empty note, which wrongKindMessage then leaves out as a line.
    return lacks.isEmpty() ? QString() : QStringLiteral("(It lacks %1.)").arg(FileKinds::describe(lacks));
}

QString wrongKindMessage(FileKind expected, bool isOtherKind, const FileKinds::Lacks &lacks)
{
    // A file of the other kind lacks everything; that it is the other kind says more.
    const QString lacking = isOtherKind ? QString() : lacksNote(lacks);
    // Example: expected Quiz from a catalogue gives three lines: not a Quiz Database, "This file
    // is a ... Catalog" and the plea to select a quiz file. Expected Catalog from a database
    // lacking a table gives kNotCatalog, the lacks note and kSelectCatalog.
    QStringList lines;
    if (expected == FileKind::Catalog) {
        lines << kNotCatalog;
        if (isOtherKind)
            lines << QStringLiteral("(This file is a SONDRILLA Quiz File.)");
    } else {
        lines << QStringLiteral("The selected .mdb file is NOT a Quiz Database.");
        if (isOtherKind)
            lines << QStringLiteral("(This file is a SONDRILLA Catalog.)");
    }
    if (!lacking.isEmpty())
        lines << lacking;
    lines << (expected == FileKind::Catalog
                  ? kSelectCatalog
                  : QStringLiteral("Please select a .mdb file that is a valid Quiz Database."));
    return lines.join(u'\n');
}

bool isKeepablePath(const QString &path) { return IniFile::fitsOnOneLine(path); }

// Only the last twelve characters are compared, so "MyTemplate.mdb" matches too; a shorter path is
// compared whole and never matches.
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
    // Trimmed and upper-cased, so " d:\x\oldsample.mdb " ends with "SAMPLE.MDB"; in Quiz mode only
    // BRITISH.MDB is checked.
    const QString upper = path.trimmed().toUpper();
    for (const Kept &k : kept)
        if (k.mode == mode && upper.endsWith(QLatin1String(k.name)))
            return QString::fromLatin1(k.refusal);
    return QString();
}

bool samePath(const QString &a, const QString &b)
{
    // A blank path never names the same file as anything, even another blank path.
    if (a.trimmed().isEmpty() || b.trimmed().isEmpty())
        return false;
    // A canonical path is empty when the file does not exist.
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    // When either file is missing, the cleaned absolute paths are compared: "a/../b.mdb" still
    // equals "b.mdb", but links are not followed.
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

bool switchCatalog(const QString &path, FileKinds::Checked *refused)
{
    const FileKinds::Checked next = FileKinds::openCatalog(path);
    if (!next.ok()) {
        // The caller may pass null when it needs no reason; the app state is untouched on this
        // path.
        if (refused)
            *refused = next;
        return false;
    }
    // The checked database is prepared before it becomes the shared one, so no reader sees it
    // unprepared.
    PrepareCatalog(next.db);
    AppState &app = App();
    app.CatalogDatabase = next.db;
    app.CatalogPathAndName = path;
    MarkOpenFiles();             // the old catalogue is let go for other copies, the new one marked
    app.KeptCatalogPath.clear(); // the user's own choice now, for the settings too
    MainWindowPort::current().setStatusText(QStringLiteral("Catalog: ") + path);
    // Windows left open over the old catalogue (New Catalog may switch with them open) read
    // the new one.
    ChangeNotices::instance().announceEverything(next.db.path());
    return true;
}

} // namespace CatalogFiles
