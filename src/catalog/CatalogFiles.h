#pragma once

#include "platform/db/Database.h"
#include "shell/FileKinds.h"

#include <QString>

// What the file dialogs decide about a chosen file without a window: its kind, the names
// that must be kept, whether two spellings name one file, and the switch of the open
// catalogue.

enum class FileKind { Catalog, Quiz };

namespace CatalogFiles {

// A database is a catalogue, or a quiz file, when it has what the program needs of one
// (see FileKinds); only its layout is read.
bool hasKind(const Database &db, FileKind kind);
// The same for a file, opened only for the probe and released at once, so that the probe
// never holds the file (a destroy may follow).
bool fileHasKind(const QString &path, FileKind kind);
// The file opened and looked into as the kind: open when it is one, with what it lacks
// when it is a database that is not.
FileKinds::Checked checkFile(const QString &path, FileKind kind);

// The warning for a file that is not of the expected kind, with the note that names the
// other kind when the file is of that kind, or else what it lacks when it is a database.
QString wrongKindMessage(FileKind expected, bool isOtherKind, const FileKinds::Lacks &lacks = FileKinds::Lacks());
// "(It lacks the table Albums.)": the note on what a database lacks; empty when nothing.
QString lacksNote(const FileKinds::Lacks &lacks);
inline const QString kNotCatalog = QStringLiteral("The selected .mdb file is NOT a SONDRILLA Catalog.");
inline const QString kSelectCatalog = QStringLiteral("Please select a .mdb file that is a valid SONDRILLA Catalog.");

// Whether the settings file could keep the path: a line break in it would turn into
// settings lines of its own when the path is written back at exit, so the choosers refuse
// such a path (with the message below) before anything changes.
bool isKeepablePath(const QString &path);
inline const QString kPathWithLineBreak = QStringLiteral(
    "The path of this file holds a line break, which the program's settings cannot keep.\n"
    "Please use a file whose folder and name hold no line break.");

// The template is refused as a catalogue by its name alone, in any folder and letter case.
bool isTemplateName(const QString &path);

// The refusal of a file the program ships or needs, by the end of its name (any folder,
// any letter case, so "OldSample.mdb" is kept too); empty when the name is free.
QString protectedNameRefusal(const QString &path, FileKind mode);

// Whether two paths name one file: by their canonical paths, so that another spelling of
// the folder (a link, "..", a doubled separator) is still recognised.
bool samePath(const QString &a, const QString &b);

// Makes the file the open catalogue: it is opened and checked first, and only a catalogue
// that passed gets the indexes it lacks, replaces CatalogDatabase and CatalogPathAndName
// and shows in the status bar. False, with nothing changed and the file not written, when
// it cannot be opened, is in use by another program or is no catalogue; what the check
// found then goes to refused.
bool switchCatalog(const QString &path, FileKinds::Checked *refused = nullptr);

} // namespace CatalogFiles
