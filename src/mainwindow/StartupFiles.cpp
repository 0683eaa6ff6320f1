#include "StartupFiles.h"

#include "StartupMessages.h"
#include "platform/forms/MessageService.h"
#include "platform/profile/IniFile.h"
#include "shell/AppState.h"
#include "shell/FileKinds.h"
#include "shell/Settings.h"
#include "shell/WaitText.h"
#include "stores/ListStore.h"
#include "stores/QuizStore.h"

#include <QFileInfo>

void StartupFiles::writeDefaults(IniFile &ini, bool &written)
{
    written = true;
    Settings::writeDefaults(ini, App().ProgramFolder);
}

namespace {

// A catalogue passes when the file opens as a database and has what the program needs of a
// catalogue (a query that fails on it, such as one on a missing Medium table, does not
// fail the check). Only a catalogue that passed gets the indexes it lacks: a file the
// program does not accept is left as it was.
FileKinds::Checked openChecked(const QString &path)
{
    FileKinds::Checked catalog = FileKinds::openCatalog(path);
    if (catalog.ok()) {
        // The probe's answer decides nothing: a file that opens passes.
        static_cast<void>(ListStore(catalog.db).hasMedia());
        PrepareCatalog(catalog.db);
    }
    return catalog;
}

// When another program holds the catalogue the settings name: this run works on the
// default catalogue, the settings left as they are; false, after its message, when there is
// none to work on.
// The path comes as a copy: it is CatalogPathAndName's, which changes below.
bool startBesideCatalogInUse(QString inUse)
{
    AppState &app = App();
    const QString standIn = Settings::defaultValue(app.ProgramFolder, QStringLiteral("Database"),
                                                   QStringLiteral("dbPathAndName"));
    // The default catalogue may be the very file in use: its lock is not waited for twice.
    const bool same = QFileInfo(standIn).canonicalFilePath() == QFileInfo(inUse).canonicalFilePath();
    const FileKinds::Checked other = same ? FileKinds::Checked() : openChecked(standIn);
    if (!other.ok()) {
        MsgBox(StartupMessages::catalogInUse(inUse, false), Vb::Critical | Vb::OKOnly);
        return false;
    }
    app.CatalogDatabase = other.db;
    app.CatalogPathAndName = standIn;
    app.KeptCatalogPath = inUse;
    MsgBox(StartupMessages::catalogInUse(inUse, true), Vb::Exclamation | Vb::OKOnly);
    return true;
}

} // namespace

bool StartupFiles::openCatalog(IniFile &ini, bool &iniWritten)
{
    AppState &app = App();
    auto readPath = [&] {
        return Settings::read(ini, app.ProgramFolder, QStringLiteral("Database"), QStringLiteral("dbPathAndName"));
    };
    app.CatalogPathAndName = readPath();
    const QString firstPath = iniWritten ? QString() : app.CatalogPathAndName;
    const FileKinds::Checked first = openChecked(app.CatalogPathAndName);
    if (first.ok()) {
        app.CatalogDatabase = first.db;
        return true;
    }
    // A file another program holds is still the user's catalogue: nothing of the settings
    // goes back to its default for that.
    if (first.inUse)
        return startBesideCatalogInUse(app.CatalogPathAndName);
    // A file that is there but is no catalogue is named in every message that follows: the
    // user learns that the file is damaged, not that it moved.
    if (iniWritten) {
        MsgBox(first.present ? StartupMessages::catalogUnusable(app.CatalogPathAndName, first.fault(), false)
                             : StartupMessages::noIniNoCatalog(),
               Vb::Critical | Vb::OKOnly);
        return false;
    }
    writeDefaults(ini, iniWritten);
    app.CatalogPathAndName = readPath();
    const FileKinds::Checked retry = openChecked(app.CatalogPathAndName);
    if (retry.ok()) {
        app.CatalogDatabase = retry.db;
        if (first.present)
            MsgBox(StartupMessages::catalogUnusable(firstPath, first.fault(), true), Vb::Exclamation | Vb::OKOnly);
        return true;
    }
    if (first.present)
        MsgBox(StartupMessages::catalogUnusable(firstPath, first.fault(), false), Vb::Critical | Vb::OKOnly);
    else if (retry.present)
        MsgBox(StartupMessages::catalogUnusable(app.CatalogPathAndName, retry.fault(), false),
               Vb::Critical | Vb::OKOnly);
    else
        MsgBox(StartupMessages::catalogMoved(firstPath), Vb::Critical | Vb::OKOnly);
    return false;
}

bool StartupFiles::openQuiz(IniFile &ini, bool iniWritten)
{
    AppState &app = App();
    app.QuizPathAndName = Settings::read(ini, app.ProgramFolder, QStringLiteral("Database"),
                                         QStringLiteral("QuizdbPathAndName"));
    const QString &path = app.QuizPathAndName;
    const FileKinds::Checked quiz = FileKinds::openQuiz(path);
    // Only the layout was looked into: a damaged page shows when the file is read through.
    const Outcome whole = quiz.ok() ? QuizStore(quiz.db).check() : Outcome();
    app.QuizDatabase = whole ? quiz.db : Database();
    if (quiz.ok() && whole)
        return true;
    // One that is there but cannot serve is told as such, not as moved.
    const DbError &unread = whole.error();
    const QString text = quiz.inUse || unread.number == DbError::Locked ? StartupMessages::quizInUse(path)
                         : unread.isError()
                             ? StartupMessages::quizUnusable(path, QStringLiteral("It cannot be read: ") + unread.text)
                         : quiz.present ? StartupMessages::quizUnusable(path, quiz.fault())
                         : iniWritten   ? StartupMessages::noIniNoQuiz()
                                        : StartupMessages::quizMoved(path);
    // Yes goes on without a quiz: none is open.
    return MsgBox(text, Vb::Critical | Vb::YesNo | Vb::DefaultButton2) == Vb::Yes;
}
