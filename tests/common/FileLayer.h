#pragma once

#include <functional>

struct sqlite3;

// A file layer that wraps SQLite's own and passes everything on, for tests that make a
// file operation fail (a full disk, a folder that cannot be written) or stop the process
// at one (a kill). It must be installed before the program opens the files concerned.
namespace FileLayer {

enum class Op { OpenJournal, Write, Truncate, Sync, Delete, Close };

// Asked before each of those operations, with the name of the file (or journal) it is on:
// an answer other than SQLITE_OK is returned for the operation, which is then not done.
using Hook = std::function<int(Op op, const char *name)>;

// Makes the layer SQLite's default (once per process).
void install();
// The hook in force; an empty one passes everything on.
void setHook(Hook hook);
// Called with the file's name just before the engine opens a database file (not a
// journal): what another program does at that moment. An empty one does nothing.
void setOpenHook(std::function<void(const char *name)> hook);
// Called each time the engine sleeps while it waits for a lock another connection holds
// (when the program's wait sleeps through the layer); an empty one does nothing.
void setSleepHook(std::function<void()> hook);
// Whether the connection's main file goes through the layer.
bool isUnder(sqlite3 *db);

} // namespace FileLayer
