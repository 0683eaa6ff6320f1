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

// A table the file lacks (no fields named), or the fields that a table it has lacks.
struct Lack
{
    QString table;
    QStringList fields;
};
using Lacks = QList<Lack>;

// A catalogue: the album, track and artist tables with the fields that key and name their
// rows, and the musicians of tracks by which the file dialogs know a catalogue. What an
// earlier version did not make (the chart fields, the musician view's work table) is not
// asked for: the upgrade adds it.
// The engine's error when the layout could not be read.
Result<Lacks> catalogLacks(const Database &db);
// A quiz file: its questions and the names on its score board.
Result<Lacks> quizLacks(const Database &db);
// As the user reads it: "the table Albums and the field Title of the table Tracks".
QString describe(const Lacks &lacks);
// The same for parts of the catalogue's layout, in the description's order: "the field
// Sound of the table Albums, the table wtblMusicians and the index AlbumsByTitle".
QString describe(const LayoutParts &parts);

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
