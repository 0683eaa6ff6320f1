#include "SqlFunctions.h"

#include "platform/db/Database.h"
#include "platform/text/PlainText.h"

Outcome RegisterSoundexFunction(const Database &db)
{
    return db.registerFunction(QString::fromLatin1(SoundexFunction), 1,
                               [](const QVariantList &arguments) -> Result<QVariant> {
                                   const QVariant &text = arguments.at(0);
                                   if (!text.isValid())
                                       return QVariant();
                                   return QVariant(SoundexCode(TrimBlanks(text.toString())));
                               });
}
