#include "RecordTexts.h"

namespace RecordTexts {

QString notStored(const RecordNoun &noun, bool adding)
{
    return QStringLiteral("%1 has NOT been %2!").arg(noun.name, adding ? QStringLiteral("added") : QStringLiteral("edited"));
}

QString saveFailed(const RecordNoun &noun, const DbError &error)
{
    if (noun.numberedErrors)
        return QStringLiteral("The following error has occurred: %1\n%2").arg(error.number).arg(error.text);
    return QStringLiteral("%1 %2 could not be saved.\n%3")
        .arg(noun.plural ? QStringLiteral("These") : QStringLiteral("This"), noun.name, error.text);
}

QString goneAtSave(const RecordNoun &noun, const QString &gone, bool adding)
{
    return QStringLiteral("This %1 is no longer recorded in this Catalog.\nThe %2 %3 not been %4.")
        .arg(gone, noun.name, noun.plural ? QStringLiteral("have") : QStringLiteral("has"),
             adding ? QStringLiteral("added") : QStringLiteral("saved"));
}

QString deleteFailed(const RecordNoun &noun, const DbError &error)
{
    return QStringLiteral("The %1 could not be deleted:\n%2").arg(noun.name, error.text);
}

} // namespace RecordTexts
