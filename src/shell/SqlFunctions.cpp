/*
 * Registers soundexcode, taking one argument, on the connection; an invalid argument (SQL NULL)
 * returns null instead of a code.
 */
#include "SqlFunctions.h"

#include "SharedRoutines.h"
#include "platform/db/Database.h"

Outcome RegisterSoundexFunction(const Database &db)
{
    return db.registerFunction(QStringLiteral("soundexcode"), 1, [](const QVariantList &arguments) -> Result<QVariant> {
        const QVariant &text = arguments.at(0);
        if (!text.isValid())
            return QVariant();
        return QVariant(SoundexCode(text.toString()));
    });
}
