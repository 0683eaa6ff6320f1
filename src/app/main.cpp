// SONDRILLA: a catalogue of a personal music collection.

#include "app/AllWindows.h"
#include "mainwindow/frmMain.h"
#include "shell/AppState.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    NameTheProgram();
    App().ProgramFolder = QCoreApplication::applicationDirPath();
    RegisterAllWindows();

    int code = 0;
    {
        frmMain main;
        // Start-up may end the program after its message, with a catalogue already open.
        if (main.MDIForm_Load()) {
            QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
            code = app.exec();
        }
    }
    // The files are let go while the application still stands, not left to the end of
    // the program's static objects.
    ReleaseDatabases();
    return code;
}
