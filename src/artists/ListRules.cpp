/*
 * Holds the duplicate checks and message texts for the category and medium lists. Their callers
 * decide what to do with a clash.
 */
#include "ListRules.h"

#include "shell/SharedRoutines.h"

namespace ListRules {

int recordedCategory(const QStringList &stored, const QString &typed)
{
    // Example: stored {"Jazz", "Rock"} with typed " rock " gives 1.
    const QString wanted = TrimBlanks(typed).toUpper();
    for (int i = 0; i < stored.size(); ++i)
        if (stored[i].toUpper() == wanted)
            return i;
    return -1;
}

MediumClash mediumClash(const QList<Medium> &storedInCodeOrder, const QString &code, const QString &description)
{
    for (const Medium &m : storedInCodeOrder) {
        // The code is tested before the description on each medium. With stored [{"CD", "Vinyl"},
        // {"LP", "Long play"}], code "LP" with description "Vinyl" gives Description from the
        // first medium before the second's code is reached.
        if (m.code == code)
            return MediumClash::Code;
        if (m.description == description)
            return MediumClash::Description;
    }
    // An empty list always gives None.
    return MediumClash::None;
}

QString categoryRecorded()
{
    return QStringLiteral("This category is already recorded.\nCategory has NOT been added!");
}

QString mediumRecorded(MediumClash clash, const QString &code, const QString &description)
{
    // Any clash other than Code, None included, is worded by the description.
    const bool byCode = clash == MediumClash::Code;
    return QStringLiteral("This Medium (%1 \"%2\") is already recorded.\nMedium has NOT been added!")
        .arg(byCode ? QStringLiteral("Code") : QStringLiteral("Medium"), byCode ? code : description);
}

// The name is set in double quotes.
QString deleteQuestion(const QString &what) { return QStringLiteral("Do you wish to delete \"%1\"?").arg(what); }

} // namespace ListRules
