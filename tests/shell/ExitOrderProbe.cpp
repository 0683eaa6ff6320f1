// Ends a program with a catalogue still held by the application state and by a static
// handle, nothing let go by hand, the state made before or after the first file is opened
// (the first argument names which). The end of the program must close the file cleanly
// whatever order its objects are destroyed in.

#include "platform/db/Database.h"
#include "shell/AppState.h"

#include <QByteArray>

int main(int argc, char **argv)
{
    if (argc < 3)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (QByteArray(argv[2]) == "state-first")
        App().CatalogPathAndName = path;
    const Database db = Database::open(path).value_or(Database());
    if (!db.isOpen())
        return 3;
    App().CatalogDatabase = db;
    static Database kept = db; // made last, so destroyed first
    return kept.isOpen() ? 0 : 4;
}
