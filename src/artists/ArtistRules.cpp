/*
 * Builds the texts behind the artist rules. singleBlank stores a field that is empty once trimmed
 * as one blank. The delete texts fill in the artist's name for the question, and the two longer
 * messages are lines joined with newlines.
 */
#include "ArtistRules.h"

#include "shell/SharedRoutines.h"

#include <QStringList>

namespace ArtistRules {

// Example: "" and "   " both give " ", while " Rock " comes back as " Rock ", untrimmed.
QString singleBlank(const QString &text) { return TrimBlanks(text).isEmpty() ? QStringLiteral(" ") : text; }

// The name goes in as given, without the quotes that the list delete question puts around it.
QString deleteQuestion(const QString &name) { return QStringLiteral("Do you wish to delete %1?").arg(name); }

QString restrictedRefusal()
{
    return QStringList{QStringLiteral("This Artist may not be deleted at this time as 1) the Artist appears"),
                       QStringLiteral("on Albums recorded in this Catalog, and 2) the Delete Method"),
                       QStringLiteral("for the program is currently set to \"Restricted\"."),
                       QStringLiteral("Do you wish to view the Albums on which the Artist appears?")}
        .join(u'\n');
}

QString cascadingWarning()
{
    // The empty QString adds a blank line between the warning and the closing question.
    return QStringList{QStringLiteral("This Artist currently appears on Albums recorded in this Catalog."),
                       QStringLiteral("As the program's Delete Method is set to 'Cascading', all Albums"),
                       QStringLiteral("(other than compilation Albums) on which this Artist appears will"),
                       QStringLiteral("be deleted if the Artist is deleted."),
                       QString(),
                       QStringLiteral("Do you still wish to delete this Artist?")}
        .join(u'\n');
}

} // namespace ArtistRules
