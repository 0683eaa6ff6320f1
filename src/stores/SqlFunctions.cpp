/*
 * Registers soundexcode on a connection, so SQL statements can work out the sound-alike code of
 * each blank-trimmed text.
 */
#include "SqlFunctions.h"

#include "platform/db/Database.h"
#include "platform/text/PlainText.h"

Outcome RegisterSoundexFunction(const Database &db)
{
    return db.registerFunction(QString::fromLatin1(SoundexFunction),
                               [](QUtf8StringView text, QString &code) { SoundexCode(TrimBlanks(text), code); });
}
