// Another process on a file the tests work on, as another copy of the program or another
// tool on the same machine is:
//   other_process marked <file>     exit 0 when a copy of the program marks the file as open
//   other_process writable <file>   exit 0 when the file's write lock can be taken at once
// Exit 1 for no, 2 when it could not be asked.

#include "platform/db/InUseMark.h"

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

namespace {

int writable(const QByteArray &path)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return 2;
    }
    // No wait: a lock another process holds answers at once.
    const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
    return rc == SQLITE_OK ? 0 : (rc & 0xff) == SQLITE_BUSY ? 1 : 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    const QByteArray what(argv[1]);
    if (what == "marked")
        return InUseMark::isMarked(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    if (what == "writable")
        return writable(QByteArray(argv[2]));
    return 2;
}
