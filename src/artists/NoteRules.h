#pragma once

#include "stores/NoteStore.h"

#include <QString>

// The notes of albums, artists and loans, without a window: the title taken back out of a
// listed line (NotesListLine makes the lines), and what differs between the three owners.
namespace NoteRules {

// The title out of a listed line: from the second character after the first colon,
// trimmed (a title holding a colon comes back whole); a line without a colon gives its
// text from the second character on, trimmed.
QString titleFromLine(const QString &line);

// One kind of owner.
struct Owner
{
    QString tag;            // "Albums", "Artists", "Loans": the owners' table names
    NoteStore::Owner notes; // whose notes they are, to the note store
    QString captionPrefix;  // the notes window's caption before the owner's name
    QString noun;           // the owner as the messages name it: "Album", "Artist", "Loan"
};

// The owner of that kind.
Owner ownerOf(NoteStore::Owner notes);

} // namespace NoteRules
