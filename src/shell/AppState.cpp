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
}
