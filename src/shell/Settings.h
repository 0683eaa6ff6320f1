#pragma once

#include "platform/profile/IniFile.h"

#include <QList>
#include <QString>

struct AppState;

// The settings file wyb.ini: its 23 keys with their defaults, the rules that turn a read
// value into a setting, and the write-back at exit.
namespace Settings {

// The program's folder, a separator unless it ends with one, "wyb.ini".
QString iniPath(const QString &programFolder);

// All 23 keys with their default values, in the order the defaults writer writes them.
QList<IniFile::Entry> defaults(const QString &programFolder);
QString defaultValue(const QString &programFolder, const QString &section, const QString &key);

// Writes every key with its default, overwriting what the file holds, in one replacement.
bool writeDefaults(IniFile &ini, const QString &programFolder);

// A read with the key's default. The value comes whole, however long: a catalogue path
// cut short would name no catalogue, and start-up would then put every setting back to
// its default.
QString read(const IniFile &ini, const QString &programFolder, const QString &section, const QString &key);

// The reading rules: a flag is judged by the first character of the value, case counting.
bool firstCharIs(const QString &value, QChar c);
bool toolbarVisibleFrom(const QString &value); // only the whole value "T"

// The keys the exit writes back, from the state, in order (without dbPathAndName when
// the file exists but cannot be read).
QList<IniFile::Entry> writeBackEntries(const AppState &state, bool withCatalogPath);
// The write-back at exit: eleven keys, ten when the file exists but cannot be read.
bool writeBack(IniFile &ini, const AppState &state);

} // namespace Settings
