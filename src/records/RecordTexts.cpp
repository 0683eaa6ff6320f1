#include "RecordTexts.h"

#include "shell/OlderLayout.h"

namespace RecordTexts {

namespace {
QString notDoneLine(const RecordNoun &noun, const QString &done)
{
    return QStringLiteral("\nThe %1 %2 not been %3.")
        .arg(noun.name, noun.plural ? QStringLiteral("have") : QStringLiteral("has"), done);
}

QString notSavedLine(const RecordNoun &noun, bool adding)
{
    return notDoneLine(noun, adding ? QStringLiteral("added") : QStringLiteral("saved"));
}

// As a sentence starts with it: "The Value Adjuster".
QString whoChanged(const FieldClash &clash)
{
    if (clash.by.isEmpty())
        return QStringLiteral("The other program");
    return clash.by.left(1).toUpper() + clash.by.mid(1);
}

QString changedElsewhere(const RecordNoun &noun, const QStringList &by = {})
{
    QStringList who = by.isEmpty() ? QStringList{QString()} : by;
    std::replace(who.begin(), who.end(), QString(), QStringLiteral("another program"));
    who.removeDuplicates();
    return QStringLiteral("%1 %2 %3 been changed by %4 since %5 shown.")
        .arg(noun.plural ? QStringLiteral("These") : QStringLiteral("This"), noun.name,
             noun.plural ? QStringLiteral("have") : QStringLiteral("has"), who.join(QStringLiteral(" and ")),
             noun.plural ? QStringLiteral("they were") : QStringLiteral("it was"));
}

// "Title", "Title and Label", "Title, Label and Location".
QString namesOf(const QStringList &names)
{
    return names.size() == 1 ? names.constFirst()
                             : names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ")
                                   + names.constLast();
}

// A value up to this long, on one line, is shown whole; a longer text by its first lines, at
// most so many and so many characters of them: a note or lyrics stay readable in a box.
constexpr qsizetype kWholeValue = 80;
constexpr qsizetype kFirstLines = 6;
constexpr qsizetype kFirstCharacters = 320;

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
    // The rest is counted in lines where it was cut at a line's end, else in characters.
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

// A short value whole, in quotes; a long text by its first lines, cut with a visible sign
// and how much more there is.
QString storedThere(const FieldClash &clash)
{
    const QString who = whoChanged(clash);
    if (clash.theirs.trimmed().isEmpty())
        return QStringLiteral("%1 left %2 empty.").arg(who, clash.field);
    if (clash.theirs.size() <= kWholeValue && !clash.theirs.contains(u'\n'))
        return QStringLiteral("%1 stored in %2: \"%3\"").arg(who, clash.field, clash.theirs);
    return QStringLiteral("%1 stored in %2:\n").arg(who, clash.field) + firstLines(clash.theirs);
}

} // namespace

QString notStored(const RecordNoun &noun, bool adding)
{
    return QStringLiteral("%1 has NOT been %2!")
        .arg(noun.name, adding ? QStringLiteral("added") : QStringLiteral("edited"));
}

QString saveFailed(const RecordNoun &noun, const DbError &error, const QString &lacked)
{
    // A file that has gone: what became of it, and that the entry is still there to keep.
    const bool fileGone = error.number == DbError::FileGone;
    const QString why = fileGone ? UnreadableWhy(error, noun.file) : lacked.isEmpty() ? error.text : lacked;
    if (noun.numberedErrors && !fileGone)
        return QStringLiteral("The following error has occurred: %1\n%2").arg(error.number).arg(why);
    return QStringLiteral("%1 %2 could not be saved.\n%3%4")
        .arg(noun.plural ? QStringLiteral("These") : QStringLiteral("This"), noun.name, why,
             fileGone ? QStringLiteral("\nWhat you typed is still in the window.") : QString());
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

QString notRecorded(const QString &field, const QString &value)
{
    const bool vowel = !field.isEmpty() && QStringLiteral("AEIOU").contains(field.front().toUpper());
    return QStringLiteral("The %1 \"%2\" is not recorded in this Catalog.\nPlease choose %3 %1 from the list.")
        .arg(field, value, vowel ? QStringLiteral("an") : QStringLiteral("a"));
}

QString goneAtSave(const RecordNoun &noun, const QString &record, bool adding)
{
    return gone(noun, record) + notSavedLine(noun, adding);
}

QString changedAtSave(const RecordNoun &noun, const QString &changed, bool adding, const QList<FieldClash> &alsoChanged)
{
    QStringList by;
    QStringList whoFirst;
    for (const FieldClash &clash : alsoChanged) {
        by << clash.by;
        whoFirst << whoChanged(clash);
    }
    whoFirst.removeDuplicates();
    QString told = changedElsewhere(changed.isEmpty() ? noun : RecordNoun{changed}, by) + notSavedLine(noun, adding);
    for (const QString &who : std::as_const(whoFirst)) {
        QStringList names;
        for (const FieldClash &clash : alsoChanged)
            if (whoChanged(clash) == who)
                names << clash.field;
        told += QStringLiteral("\n%1 also changed %2; what you typed there is kept.").arg(who, namesOf(names));
    }
    for (const FieldClash &clash : alsoChanged)
        told += u'\n' + storedThere(clash);
    return told;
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
    const QString why = error.number == DbError::FileGone ? UnreadableWhy(error, noun.file) : error.text;
    if (!noun.refusedDelete.isEmpty())
        return noun.refusedDelete.arg(why);
    return QStringLiteral("The %1 could not be deleted:\n%2").arg(noun.name, why);
}

} // namespace RecordTexts
