#pragma once

#include <QString>

// An error of the database layer. Numbers follow the engine the windows were written
// against, so a window can test the number it expects (3022 when a name is already
// recorded, 3021 when there is no current row, 91 when no database is open).
struct DbError
{
    enum Number : int {
        None = 0,
        ObjectNotSet = 91,
        UpdateWithoutEdit = 3020,
        NoCurrentRecord = 3021,
        DuplicateKey = 3022,
        FileNotFound = 3024,
        ReadOnly = 3027,
        // The file was open, and is no longer where it was opened: deleted or moved since.
        FileGone = 3043,
        InvalidPath = 3044,
        CannotOpen = 3049,
        FileAccess = 3051,
        TooFewParameters = 3061,
        SyntaxError = 3075,
        TableNotFound = 3078,
        RecordDeleted = 3167,
        // A row kept by its row id still belongs where it did, but another program has
        // written other values into it since it was read.
        RecordChanged = 3197,
        Locked = 3218,
        NotSupported = 3251,
        ItemNotFound = 3265,
        UnrecognizedFormat = 3343,
        General = 3000,
    };

    int number = None;
    QString text;
    // Where in the SQL text the engine found the fault, in UTF-8 bytes; -1 when it names
    // no place.
    int offset = -1;
    // The file that is no longer there (FileGone), as it was opened.
    QString path{};

    bool isError() const { return number != None; }

    static DbError make(int number, const QString &detail = QString());
    static DbError fileGone(const QString &path);
    // Maps an SQLite result code and message to the error a window expects.
    static DbError fromSqlite(int extendedCode, const QString &message);
};
