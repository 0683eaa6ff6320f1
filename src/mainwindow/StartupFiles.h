#pragma once

class IniFile;

// The files start-up opens from the settings: the catalogue and the quiz file, each checked
// before the program works on it. `iniWritten` says whether the settings' defaults were written
// this run (a catalogue not found then is told apart from one that moved).
namespace StartupFiles {

// The settings' defaults written, and noted as written.
void writeDefaults(IniFile &ini, bool &iniWritten);
// Start-up's steps 4 to 6: the catalogue the settings name, or the default one; false,
// after its message, when the program must end.
bool openCatalog(IniFile &ini, bool &iniWritten);
// Start-up's step 7: the quiz file the settings name, read through before it is offered;
// false, after its message, when the user would rather stop than go on without the quiz.
bool openQuiz(IniFile &ini, bool iniWritten);

} // namespace StartupFiles
