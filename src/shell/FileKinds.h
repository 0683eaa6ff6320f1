#pragma once

#include "platform/db/Database.h"
#include "platform/db/Result.h"
#include "stores/LayoutStore.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the program cannot do without in a catalogue and in a quiz file. A file is looked
// into before it is used, and only by reading its layout, so that a file of another kind,
// or a damaged one, is refused whole and left as it was, instead of being written to and
// then failing window by window.
namespace FileKinds {

// What a file lacks of what makes it one of its kind (LayoutParts::essentials): the tables,
// and the columns of the tables it has.
using Lacks = LayoutParts;

// What the catalogue, or the quiz file, lacks of what makes a file one (Schema::essentials);
// the rest of the layout is not asked for: the update adds it. The engine's error when the
// layout could not be read.
Result<Lacks> lacksOf(const Database &db, Schema::File file);
// Parts of a file's layout as the user reads them, in the description's order: "the table
// Albums, the field Sound of the table Albums, the table wtblMusicians and the index
// AlbumsByTitle", and the seed rows given.
QString describe(const LayoutParts &parts);
// What an update or a repair gave a file: "Added to it: ...", and the fields it filled from
// the rows the file holds, on a line of its own.
QString describeAdded(const LayoutParts &added);
// What the user calls a file of that kind: "Catalog", "Quiz".
QString noun(Schema::File file);

// A file opened and looked into. The database is open only when the file can serve; a
// file that cannot is released at once.
struct Checked
{
    Database db;
    bool present = false;  // the path names a file: not missing, not a folder
    bool readable = false; // the file opened as a database and could be read
    // Another program held the file while it was looked into (after the one wait for its
    // lock): the file is in use, which says nothing of its kind, so nobody looks again.
    bool inUse = false;
    Lacks lacks;

    bool ok() const { return db.isOpen(); }
    // Why a file that is there cannot serve, as one sentence; empty when it can.
    QString fault() const;
};
Checked openCatalog(const QString &path);
Checked openQuiz(const QString &path);

} // namespace FileKinds
