#include "InUseMark.h"

#include "EngineFileUse.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One byte far beyond the bytes the engine locks (from 1 GiB on) and beyond the end of any
// catalogue: a lock on it is in nobody's way.
constexpr off_t kMarkByte = off_t(1) << 62;

struct flock markByte(short type)
{
    struct flock range = {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = kMarkByte;
    range.l_len = 1;
    range.l_pid = 0; // as the description locks ask
    return range;
}

int openToMark(const QString &path) { return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC); }

} // namespace

InUseMark::InUseMark(const QString &path) : m_path(path)
{
    const int fd = openToMark(path);
    if (fd < 0)
        return;
    struct flock shared = markByte(F_RDLCK);
    if (::fcntl(fd, F_OFD_SETLK, &shared) != 0) {
        EngineFileUse::closeWhenFree(fd);
        return;
    }
    m_fd = fd;
}

InUseMark::InUseMark(InUseMark &&other) noexcept : m_fd(other.m_fd), m_path(std::move(other.m_path))
{
    other.m_fd = -1;
}

InUseMark &InUseMark::operator=(InUseMark &&other) noexcept
{
    if (this != &other) {
        release();
        m_fd = other.m_fd;
        m_path = std::move(other.m_path);
        other.m_fd = -1;
    }
    return *this;
}

void InUseMark::release()
{
    if (m_fd < 0)
        return;
    // Gone at once for every other copy, even while the descriptor waits to be closed.
    struct flock none = markByte(F_UNLCK);
    ::fcntl(m_fd, F_OFD_SETLK, &none);
    EngineFileUse::closeWhenFree(m_fd);
    m_fd = -1;
}

bool InUseMark::isOn(const QString &path) const
{
    struct stat marked = {}, named = {};
    return m_fd >= 0 && ::fstat(m_fd, &marked) == 0 && ::stat(QFile::encodeName(path).constData(), &named) == 0
           && marked.st_dev == named.st_dev && marked.st_ino == named.st_ino;
}

bool InUseMark::isMarked(const QString &path)
{
    const int fd = openToMark(path);
    if (fd < 0)
        return false;
    // Asks whether a lock that no mark could stand beside would be taken: the answer names
    // the lock in its way, if any, and takes nothing.
    struct flock wanted = markByte(F_WRLCK);
    const bool marked = ::fcntl(fd, F_OFD_GETLK, &wanted) == 0 && wanted.l_type != F_UNLCK;
    EngineFileUse::closeWhenFree(fd);
    return marked;
}
