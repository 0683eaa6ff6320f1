/*
 * Builds DbError values. Each number has a fixed description, make appends any detail to it, and
 * fileGone names the file in its text. fromSqlite chooses a number from the primary part of an
 * SQLite extended result code and, for plain errors, from the engine's message. A code it does not
 * recognise stays General, with the engine's message as detail.
 */
#include "DbError.h"

#include <sqlite3.h>

namespace {

// Numbers not listed, General included, get the generic text.
QString standardText(int number)
{
    switch (number) {
    case DbError::ObjectNotSet: return QStringLiteral("Object variable not set: no database is open.");
    case DbError::UpdateWithoutEdit: return QStringLiteral("Update or CancelUpdate without AddNew or Edit.");
    case DbError::NoCurrentRecord: return QStringLiteral("No current record.");
    case DbError::DuplicateKey:
        return QStringLiteral("The changes you requested to the table were not successful because they would create "
                              "duplicate values in the index.");
    case DbError::FileNotFound: return QStringLiteral("Could not find file.");
    case DbError::ReadOnly: return QStringLiteral("Cannot update. Database or object is read-only.");
    case DbError::FileGone:
        return QStringLiteral("The file is no longer there: it has been deleted or moved since it was opened.");
    case DbError::InvalidPath: return QStringLiteral("Not a valid path.");
    case DbError::CannotOpen:
        return QStringLiteral("Cannot open database: the file may be damaged or is not a database.");
    case DbError::FileAccess: return QStringLiteral("Cannot open the file: it is in use or you have no permission.");
    case DbError::TooFewParameters: return QStringLiteral("Too few parameters: a field name is not known.");
    case DbError::SyntaxError: return QStringLiteral("Syntax error in query expression.");
    case DbError::TableNotFound: return QStringLiteral("The input table or query could not be found.");
    case DbError::RecordDeleted: return QStringLiteral("Record is deleted.");
    case DbError::RecordChanged: return QStringLiteral("Data has changed; operation stopped.");
    case DbError::Locked: return QStringLiteral("Could not update; currently locked.");
    case DbError::NotSupported: return QStringLiteral("Operation is not supported for this type of object.");
    case DbError::ItemNotFound: return QStringLiteral("Item not found in this collection.");
    case DbError::UnrecognizedFormat: return QStringLiteral("Unrecognized database format.");
    default: return QStringLiteral("Database error.");
    }
}

} // namespace

DbError DbError::make(int number, const QString &detail)
{
    DbError e;
    e.number = number;
    e.text = standardText(number);
    // The detail follows one space; an empty detail leaves the standard text as it is.
    if (!detail.isEmpty())
        e.text += QLatin1Char(' ') + detail;
    return e;
}

DbError DbError::fileGone(const QString &path)
{
    // Unlike make, this does not use the standard FileGone text: the path goes into the text and
    // is also kept in the path field.
    DbError e;
    e.number = FileGone;
    e.path = path;
    // In words wherever it is shown as it is.
    e.text = QStringLiteral("The file \"%1\" is no longer there: it has been deleted or moved since it was opened.")
                 .arg(path);
    return e;
}

DbError DbError::fromSqlite(int extendedCode, const QString &message)
{
    // The low byte of an extended code is its primary code; e.g. SQLITE_CONSTRAINT_UNIQUE reduces
    // to SQLITE_CONSTRAINT.
    const int primary = extendedCode & 0xff;
    int number = General;
    switch (primary) {
    case SQLITE_CONSTRAINT:
        // Only unique and primary-key violations become DuplicateKey; other constraint failures,
        // such as NOT NULL or CHECK, stay General.
        if (extendedCode == SQLITE_CONSTRAINT_UNIQUE || extendedCode == SQLITE_CONSTRAINT_PRIMARYKEY)
            number = DuplicateKey;
        break;
    case SQLITE_NOTADB: number = UnrecognizedFormat; break;
    // A corrupt file gets the same number as a file that cannot be opened as a database.
    case SQLITE_CORRUPT: number = CannotOpen; break;
    case SQLITE_BUSY:
    // SQLITE_BUSY and SQLITE_LOCKED both become Locked, so a window tests one number for either.
    case SQLITE_LOCKED: number = Locked; break;
    case SQLITE_READONLY: number = ReadOnly; break;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM: number = FileAccess; break;
    case SQLITE_ERROR:
        // Plain SQLITE_ERROR is told apart by the engine's English message: "no such table" and
        // "no such column" must begin it, while "syntax error" may come later, as in "near \"x\":
        // syntax error".
        if (message.startsWith(QLatin1String("no such table")))
            number = TableNotFound;
        else if (message.startsWith(QLatin1String("no such column")))
            number = TooFewParameters;
        else if (message.contains(QLatin1String("syntax error")))
            number = SyntaxError;
        break;
    default: break;
    }
    // The engine's words for a lock ("database is locked") only say again what the
    // description says: every message that shows the error would say it twice.
    if (number == Locked)
        return make(number);
    // Every other error keeps the engine's message after the description, e.g. the TableNotFound
    // text followed by "no such table: t".
    return make(number, message);
}
