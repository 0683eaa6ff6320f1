#pragma once

#include "platform/db/DbError.h"
#include "platform/forms/MessageService.h"

#include <QList>
#include <QString>
#include <QStringList>

// What a record window calls its record in the messages every record window gives, and
// those messages, composed once from it.
struct RecordNoun
{
    QString name;        // "Album", "Loan Record", "Lyrics"
    bool plural = false; // "These Lyrics could not be saved."
    // The record this one hangs on, named when it has gone: a track's album, a note's
    // owner. Empty: the record hangs on nothing, and only it can be gone.
    QString owner = QString();
    // A refused save is told by the engine's error number and description ("The following
    // error has occurred: 3218"), as the artist window tells it, rather than as "This …
    // could not be saved." with the description.
    bool numberedErrors = false;
    // The icon of the box that says an entry was not stored ("Album has NOT been added!").
    int notStoredIcon = Vb::Information;
    // Cancel says that the entry was not stored; false: it is dropped without a word.
    bool saysCancelled = true;
    // An entry still open as the window closes is dropped and said so, as after Cancel;
    // false: dropped without a word.
    bool saysDroppedOnClose = true;
    // The file the records are kept in, as a message that cannot read it names it.
    QString file = QStringLiteral("Catalog");
    // What Delete says, with the information icon, of a record that has gone meanwhile,
    // where the window has words of its own; none: that it is no longer recorded.
    QString goneAtDelete = QString();
    // What Delete says when the catalogue refused it, where the window has words of its
    // own ("%1": the engine's words); none: "The … could not be deleted:" and them.
    QString refusedDelete = QString();
    // Why the records cannot be read, where not in the words of every other window on
    // that file (the quiz's own); none: that the file could not be read.
    QString (*unreadable)(const DbError &error) = nullptr;
};

// A field the user typed in that was changed elsewhere too, meanwhile: the name the
// messages give it, what is stored there now, as the window shows it (a date day-first, an
// amount as its box shows it; empty when nothing is), and what changed it: this program's
// own work where the window saw it do so ("the Value Adjuster"), else (empty) another
// program.
struct FieldClash
{
    QString field;
    QString theirs;
    QString by = {};
};

namespace RecordTexts {

// Cancel (or a close) ended an entry: "Album has NOT been added!" / "… edited!".
QString notStored(const RecordNoun &noun, bool adding);
// The catalogue refused the save: "This Album could not be saved." and the engine's words.
QString saveFailed(const RecordNoun &noun, const DbError &error);
// The record being edited, or the one it hangs on, left the catalogue before Save:
// "This Album is no longer recorded in this Catalog." and what became of the entry.
QString goneAtSave(const RecordNoun &noun, const QString &gone, bool adding);
// A value chosen from a list of the catalogue's records that it does not record (now):
// "The Artist "…" is not recorded in this Catalog." and to choose one from the list, the
// record named by its field's name.
QString notRecorded(const QString &field, const QString &value);
// The record being edited is still recorded, but was written to after it was shown: "This
// Note has been changed by another program since it was shown." (or by what of this
// program changed the fields given, "by the Value Adjuster") and that the entry was not
// saved; or the record a new one hangs on (`changed`: "This Album has been changed ..."
// and that the Track has not been added). The fields changed as the user changed them
// (`alsoChanged`) are said to keep what was typed, each with what is stored there now and
// what stored it, so that the next Save is a choice made on sight.
QString changedAtSave(const RecordNoun &noun, const QString &changed = QString(), bool adding = false,
                      const QList<FieldClash> &alsoChanged = {});
// What was stored in a field elsewhere, as a refusal shows it: a short value whole, in
// quotes; a long text (several lines, or a long line) by its first lines, cut with a
// visible sign and how much more there is; nothing stored, said so.
QString storedThere(const FieldClash &clash);
// The record asked about is still recorded, but another program wrote to it since: "This
// Note has been changed by another program since it was shown." and that it was not
// deleted.
QString changedAtDelete(const RecordNoun &noun);
// The catalogue refused the delete: "The Album could not be deleted:" and the engine's words.
QString deleteFailed(const RecordNoun &noun, const DbError &error);
// The record acted on left the catalogue meanwhile: "This Album is no longer recorded in
// this Catalog." (the record named `gone`, the noun's own when empty).
QString gone(const RecordNoun &noun, const QString &gone = QString());
// What a window's caption adds while its record is gone, or while it cannot read.
QString goneNote(const RecordNoun &noun);
QString unreadableNote(const RecordNoun &noun);

} // namespace RecordTexts
