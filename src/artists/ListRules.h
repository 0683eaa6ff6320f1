#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The duplicate tests of the category and medium lists, without a window.
namespace ListRules {

// The first stored category equal to the typed name, ignoring letter case: the typed
// name is trimmed first, the stored names are compared as they are stored. -1 for none.
int recordedCategory(const QStringList &stored, const QString &typed);

struct Medium
{
    QString code;
    QString description;
};

enum class MediumClash { None, Code, Description };

// Goes through the stored media in code order and, on each, compares first the code and
// then the description, both exactly; the first equal comparison decides.
MediumClash mediumClash(const QList<Medium> &storedInCodeOrder, const QString &code, const QString &description);

// The refusals and questions of the two lists, lines joined with "\n".
QString categoryRecorded();
QString mediumRecorded(MediumClash clash, const QString &code, const QString &description);
QString deleteQuestion(const QString &what);

} // namespace ListRules
