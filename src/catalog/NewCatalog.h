#pragma once

#include "platform/db/Result.h"
#include "stores/ListStore.h"

#include <QString>
#include <QStringList>

// Making a new catalogue without a window: the rules for its name, the byte copy of the
// template and the default media and categories.
namespace NewCatalog {

struct DefaultMedium
{
    const char *medium;
    const char *code;
};
// In the order they are added (not alphabetical: "Rock 'n' Roll" comes before "Rock").
extern const DefaultMedium kDefaultMedia[8];
extern const char *const kDefaultCategories[32];

// A key the name box lets through: an ASCII letter or digit.
bool isNameCharacter(QChar c);
// A whole name: one to eight ASCII letters and digits, so that it can never reach outside
// the program's folder or name anything but a plain file.
bool isValidName(const QString &name);
// "Sample" and "Template" name the program's own catalogues, in any letter case.
bool isReservedName(const QString &name);
// Whether the folder holds a file of that name in any letter case.
bool fileExists(const QString &folder, const QString &fileName);

// The defaults as the lists take them, in the order they are added.
QList<ListStore::NewMedium> defaultMedia();
QStringList defaultCategories();

// Copies the template byte for byte under a passing name in the target's folder, checks
// that the copy is a catalogue, gives it what it lacks of the layout and the standard
// reports (as Update Database does), adds the chosen defaults in one transaction, media
// first, closes it and only then gives it the target's name, which must not exist yet. On any failure the file is
// removed and the reason given; the open catalogue is never touched. The error's text says what failed, in the user's
// words; its number says of what kind (FileAccess: a file could not be read or written; UnrecognizedFormat: the
// template is no catalogue).
[[nodiscard]] Outcome create(const QString &templatePath, const QString &target, bool withMedia, bool withCategories);

} // namespace NewCatalog
