// SONDRILLA: a catalogue of a personal music collection.

#include "shell/AppState.h"
#include "app/AllWindows.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("SONDRILLA"));
    QApplication::setApplicationDisplayName(QStringLiteral("SONDRILLA"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));
    App().ProgramFolder = QCoreApplication::applicationDirPath();
    RegisterAllWindows();

    frmMain main;
    if (!main.MDIForm_Load())
        return 0; // start-up ended the program after its message
    QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
    return app.exec();
}
