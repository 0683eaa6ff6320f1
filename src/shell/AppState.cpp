#include "AppState.h"

AppState &App()
{
    static AppState state;
    return state;
}

void ResetAppState()
{
    const QString folder = App().ProgramFolder;
    App() = AppState();
    App().ProgramFolder = folder;
}

void ReleaseDatabases()
{
    AppState &app = App();
    app.CatalogDatabase.close();
    app.QuizDatabase.close();
    app.ProbeDatabase.close();
    app.CatalogMark.release();
    app.QuizMark.release();
}

namespace {

void markOpenFile(InUseMark &mark, const Database &db)
{
    const QString path = db.path();
    if (path.isEmpty()) {
        mark.release();
        return;
    }
    if (mark.isHeld() && mark.path() == path)
        return;
    // The new file is marked before the old one is let go: the same file opened again is
    // never left unmarked for a moment.
    mark = InUseMark(path);
}

} // namespace

void MarkOpenFiles()
{
    AppState &app = App();
    markOpenFile(app.CatalogMark, app.CatalogDatabase);
    markOpenFile(app.QuizMark, app.QuizDatabase);
}
