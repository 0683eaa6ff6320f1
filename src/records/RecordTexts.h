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
    // The record this one hangs on, named when it has gone (a track's album). Empty: only
    // the record itself can be gone.
    QString owner = QString();
    // A refused save told by the engine's error number and description, as the artist
    // window tells it.
    bool numberedErrors = false;
    int notStoredIcon = Vb::Information; // "Album has NOT been added!"
    // Cancel, and a close during an entry, say that the entry was not stored.
    bool saysCancelled = true;
    bool saysDroppedOnClose = true;
    QString file = QStringLiteral("Catalog"); // as a message that cannot read it names it
    // The window's own words for Delete of a record gone meanwhile (said with the
    // information icon), and for a delete the catalogue refused ("%1": the engine's words).
    QString goneAtDelete = QString();
    QString refusedDelete = QString();
    // Why the records cannot be read, where not in every other window's words (the quiz's).
    QString (*unreadable)(const DbError &error) = nullptr;
};

// A field the user typed in that was changed elsewhere too, meanwhile: what is stored there
// now, as the window shows it, and what changed it (empty: another program).
struct FieldClash
{
    QString field;
    QString theirs;
    QString by = {};
};

namespace RecordTexts {

QString notStored(const RecordNoun &noun, bool adding);
// "This Album could not be saved." and what the file lacks (`lacked`), else the engine's words.
QString saveFailed(const RecordNoun &noun, const DbError &error, const QString &lacked = QString());
// The record edited, or the one it hangs on (`gone`), left the catalogue before Save.
QString goneAtSave(const RecordNoun &noun, const QString &gone, bool adding);
// A value chosen from a list that the catalogue does not record (now).
QString notRecorded(const QString &field, const QString &value);
// The record edited, or the one a new one hangs on (`changed`), was written to after it was
// shown. The fields changed as the user changed them are said to keep what was typed, each
// with what is stored there now and what stored it, so that the next Save is a choice made
// on sight.
QString changedAtSave(const RecordNoun &noun, const QString &changed = QString(), bool adding = false,
                      const QList<FieldClash> &alsoChanged = {});
QString changedAtDelete(const RecordNoun &noun);
QString deleteFailed(const RecordNoun &noun, const DbError &error);
// "This Album is no longer recorded in this Catalog." (`gone` names another record).
QString gone(const RecordNoun &noun, const QString &gone = QString());
// What a window's caption adds while its record is gone, or while it cannot read.
QString goneNote(const RecordNoun &noun);
QString unreadableNote(const RecordNoun &noun);

} // namespace RecordTexts
