#include "RecordTexts.h"

#include "shell/OlderLayout.h"

namespace RecordTexts {

QString notStored(const RecordNoun &noun, bool adding)
{
    return QStringLiteral("%1 has NOT been %2!")
        .arg(noun.name, adding ? QStringLiteral("added") : QStringLiteral("edited"));
}

QString saveFailed(const RecordNoun &noun, const DbError &error)
{
    // A field the file lacks is named, with the way to add it, in place of the engine's words.
    const QString lacked = LackedFieldNote(error, noun.file);
    const QString why = lacked.isEmpty() ? error.text : lacked;
    if (noun.numberedErrors)
        return QStringLiteral("The following error has occurred: %1\n%2").arg(error.number).arg(why);
    return QStringLiteral("%1 %2 could not be saved.\n%3")
        .arg(noun.plural ? QStringLiteral("These") : QStringLiteral("This"), noun.name, why);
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

QString changedAtSave(const RecordNoun &noun, const QString &changed, bool adding, const QList<FieldClash> &alsoChanged)
{
    const QString said = changedElsewhere(changed.isEmpty() ? noun : RecordNoun{changed}) + notSavedLine(noun, adding);
    if (alsoChanged.isEmpty())
        return said;
    // "Title", "Title and Label", "Title, Label and Location".
    QStringList names;
    for (const FieldClash &clash : alsoChanged)
        names << clash.field;
    const QString fields = names.size() == 1 ? names.constFirst()
                                             : names.mid(0, names.size() - 1).join(QStringLiteral(", "))
                                                   + QStringLiteral(" and ") + names.constLast();
    QString told = said
                   + QStringLiteral("\nThe other program also changed %1; what you typed there is kept.").arg(fields);
    for (const FieldClash &clash : alsoChanged)
        told += u'\n' + storedThere(clash);
    return told;
}

namespace {
// A value up to this long, on one line, is shown whole; a longer text by its first lines, at
// most so many and so many characters of them: a note or lyrics stay readable in a box.
constexpr qsizetype kWholeValue = 80;
constexpr qsizetype kFirstLines = 6;
constexpr qsizetype kFirstCharacters = 320;

// The first lines of a long text; where it goes on, the sign that it was cut there and how
// much more it holds.
QString firstLines(const QString &text)
{
    const QString whole = QString(text).remove(u'\r').trimmed();
    QStringList lines;
    qsizetype taken = 0;
    for (const QString &line : whole.split(u'\n')) {
        // Whole lines, as many as fit; only a first line too long is cut within itself.
        if (lines.size() == kFirstLines || (!lines.isEmpty() && taken + line.size() > kFirstCharacters))
            break;
        lines << line.left(kFirstCharacters);
        taken += lines.constLast().size() + 1;
    }
    // What is shown is the start of the text: the rest is what it lacks, counted in lines
    // where it was cut at a line's end, else in characters.
    const QString shown = lines.join(u'\n');
    const QString rest = whole.mid(shown.size());
    if (rest.isEmpty())
        return shown;
    const bool atLineEnd = rest.startsWith(u'\n');
    const qsizetype more = atLineEnd ? rest.count(u'\n') : rest.size();
    const QString unit = atLineEnd ? QStringLiteral("line") : QStringLiteral("character");
    return shown
           + QStringLiteral("\u2026\n(%1 more %2%3 not shown here.)")
                 .arg(QString::number(more), unit, more == 1 ? QStringLiteral(" is") : QStringLiteral("s are"));
}
} // namespace

QString storedThere(const FieldClash &clash)
{
    if (clash.theirs.trimmed().isEmpty())
        return QStringLiteral("The other program left %1 empty.").arg(clash.field);
    if (clash.theirs.size() <= kWholeValue && !clash.theirs.contains(u'\n'))
        return QStringLiteral("The other program stored in %1: \"%2\"").arg(clash.field, clash.theirs);
    return QStringLiteral("The other program stored in %1:\n").arg(clash.field) + firstLines(clash.theirs);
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
