#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// The notes of albums, artists and loans, without a window: the line that lists a note,
// the title taken back out of such a line, and what differs between the three owners.
namespace NoteRules {

// A blank, the date added as it is shown, a colon and two blanks, the title. A missing
// date or title adds nothing.
QString listLine(const QVariant &dateAdded, const QVariant &title);

// The title out of a listed line: from the second character after the first colon,
// trimmed (a title holding a colon comes back whole); a line without a colon gives its
// text from the second character on, trimmed.
QString titleFromLine(const QString &line);

// One kind of owner, picked by the tag its window hands over.
struct Owner
{
    QString tag;           // "Albums", "Artists", "Loans"
    QString window;        // the owner window's name
    QString table;         // its notes table
    QString keyColumn;     // the owner key in that table
    QString captionPrefix; // the notes window's caption before the owner's name
    QString nameControl;   // the owner window's control that shows the owner's name
};

// The owner for a tag, compared exactly; none for any other tag.
std::optional<Owner> ownerFor(const QString &tag);

// The SQL of an owner's notes, in record order, with the owner key as its one parameter.
QString notesQuery(const Owner &owner, const QString &columns);
// The same rows as an updatable record source (record order is the engine's own).
QString recordSource(const Owner &owner);

} // namespace NoteRules
