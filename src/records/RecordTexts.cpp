#include "RecordTexts.h"

namespace RecordTexts {

QString notStored(const RecordNoun &noun, bool adding)
{
    return QStringLiteral("%1 has NOT been %2!")
        .arg(noun.name, adding ? QStringLiteral("added") : QStringLiteral("edited"));
}

QString saveFailed(const RecordNoun &noun, const DbError &error)
{
    if (noun.numberedErrors)
        return QStringLiteral("The following error has occurred: %1\n%2").arg(error.number).arg(error.text);
    return QStringLiteral("%1 %2 could not be saved.\n%3")
        .arg(noun.plural ? QStringLiteral("These") : QStringLiteral("This"), noun.name, error.text);
}

QString gone(const RecordNoun &noun, const QString &record)
{
    const QString named = record.isEmpty() ? noun.name : record;
    // The record itself gone speaks of itself in its number ("These Lyrics are ...").
    const bool plural = noun.plural && named == noun.name;
    return QStringLiteral("%1 %2 %3 no longer recorded in this %4.")
        .arg(plural ? QStringLiteral("These") : QStringLiteral("This"), named,
             plural ? QStringLiteral("are") : QStringLiteral("is"), noun.file);
}

namespace {
// What became of what the user asked for: "\nThe Album has not been saved."
QString notDoneLine(const RecordNoun &noun, const QString &done)
{
    return QStringLiteral("\nThe %1 %2 not been %3.")
        .arg(noun.name, noun.plural ? QStringLiteral("have") : QStringLiteral("has"), done);
}

QString notSavedLine(const RecordNoun &noun, bool adding)
{
    return notDoneLine(noun, adding ? QStringLiteral("added") : QStringLiteral("saved"));
}

// "This Note has been changed by another program since it was shown."
QString changedElsewhere(const RecordNoun &noun)
{
    return QStringLiteral("%1 %2 %3 been changed by another program since %4 shown.")
        .arg(noun.plural ? QStringLiteral("These") : QStringLiteral("This"), noun.name,
             noun.plural ? QStringLiteral("have") : QStringLiteral("has"),
             noun.plural ? QStringLiteral("they were") : QStringLiteral("it was"));
}
} // namespace

QString goneAtSave(const RecordNoun &noun, const QString &record, bool adding)
{
    return gone(noun, record) + notSavedLine(noun, adding);
}

QString changedAtSave(const RecordNoun &noun, const QString &changed, bool adding, const QStringList &alsoChanged)
{
    const QString said = changedElsewhere(changed.isEmpty() ? noun : RecordNoun{changed}) + notSavedLine(noun, adding);
    if (alsoChanged.isEmpty())
        return said;
    // "Title", "Title and Label", "Title, Label and Location".
    const QString fields = alsoChanged.size() == 1
                               ? alsoChanged.constFirst()
                               : alsoChanged.mid(0, alsoChanged.size() - 1).join(QStringLiteral(", "))
                                     + QStringLiteral(" and ") + alsoChanged.constLast();
    return said + QStringLiteral("\nThe other program also changed %1; what you typed there is kept.").arg(fields);
}

QString changedAtDelete(const RecordNoun &noun)
{
    return changedElsewhere(noun) + notDoneLine(noun, QStringLiteral("deleted"));
}

QString goneNote(const RecordNoun &noun)
{
    return QStringLiteral(" - (%1 %2 %3 no longer recorded)")
        .arg(noun.plural ? QStringLiteral("these") : QStringLiteral("this"), noun.name,
             noun.plural ? QStringLiteral("are") : QStringLiteral("is"));
}

QString unreadableNote(const RecordNoun &noun) { return UnreadableNote(noun.file); }

QString deleteFailed(const RecordNoun &noun, const DbError &error)
{
    if (!noun.refusedDelete.isEmpty())
        return noun.refusedDelete.arg(error.text);
    return QStringLiteral("The %1 could not be deleted:\n%2").arg(noun.name, error.text);
}

} // namespace RecordTexts
