#pragma once

#include <QString>

#include <sys/types.h>

// Which files the engine has open in this program, so that a descriptor the program opens
// on such a file for itself (InUseMark) is never closed while the engine may hold a lock on
// it: the system drops every record lock a process holds on a file when the process closes
// any descriptor of that file, the engine's too. The database layer's own.
namespace EngineFileUse {

// A file as the system knows it, whatever path names it.
struct FileId
{
    dev_t device = 0;
    ino_t inode = 0;
    bool known = false;
};

// A connection of the engine was opened on the file; its id, to be handed back as it closes.
FileId opened(const QString &path);
// That connection has closed, the engine's descriptor with it: the descriptors kept back for
// the file are closed once no connection of the engine has it open.
void closed(const FileId &file);
// Closes the descriptor now when no connection of the engine has its file open, else as
// soon as the last of them closes.
void closeWhenFree(int fd);

} // namespace EngineFileUse
