#include "KillPoint.h"

#include "FileLayer.h"

#include <sqlite3.h>

#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace KillPoint {

namespace {

// Forks a child that runs the write with the hook in its file layer, after `inChild` (run
// in the child first), and waits for it after `inParent` has returned.
Outcome forked(const FileLayer::Hook &hook, const std::function<bool()> &write,
               const std::function<void()> &inChild = {}, const std::function<void(pid_t)> &inParent = {})
{
    const pid_t child = ::fork();
    if (child < 0)
        return Outcome::Failed;
    if (child == 0) {
        if (inChild)
            inChild();
        FileLayer::install();
        FileLayer::setHook(hook);
        // _exit: nothing of the parent's (its test log, its open files) is flushed twice.
        ::_exit(write() ? 0 : 1);
    }
    if (inParent)
        inParent(child);
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return Outcome::Failed;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return Outcome::Killed;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Outcome::Finished : Outcome::Failed;
}

bool readByte(int fd)
{
    char c = 0;
    ssize_t got = 0;
    while ((got = ::read(fd, &c, 1)) < 0 && errno == EINTR) {}
    return got == 1;
}

bool writeByte(int fd)
{
    ssize_t put = 0;
    while ((put = ::write(fd, "-", 1)) < 0 && errno == EINTR) {}
    return put == 1;
}

bool counts(FileLayer::Op op) { return op != FileLayer::Op::OpenJournal; }

} // namespace

Outcome run(int n, const std::function<bool()> &write)
{
    return forked(
        [left = n](FileLayer::Op op, const char *) mutable {
            if (counts(op) && left-- == 0)
                ::kill(::getpid(), SIGKILL);
            return SQLITE_OK;
        },
        write);
}

Outcome stepThrough(const std::function<bool()> &write, const std::function<bool(int n)> &atEach)
{
    // Two pipes: the child says that it stands before an operation and waits for the word
    // to go on. Each side closes the ends it does not use, so that a side that is gone
    // ends the other's wait: a child without its parent stops as a kill would.
    int reached[2] = {-1, -1}, resume[2] = {-1, -1};
    const auto closeAll = [&] {
        for (int *fd : {&reached[0], &reached[1], &resume[0], &resume[1]})
            if (*fd >= 0)
                ::close(std::exchange(*fd, -1));
    };
    if (::pipe(reached) != 0 || ::pipe(resume) != 0) {
        closeAll();
        return Outcome::Failed;
    }
    const FileLayer::Hook hold = [&](FileLayer::Op op, const char *) {
        if (counts(op) && !(writeByte(reached[1]) && readByte(resume[0])))
            ::kill(::getpid(), SIGKILL);
        return SQLITE_OK;
    };
    const auto keep = [&](int a, int b) {
        for (int *fd : {&reached[0], &reached[1], &resume[0], &resume[1]})
            if (*fd >= 0 && *fd != a && *fd != b)
                ::close(std::exchange(*fd, -1));
    };
    bool stopped = false;
    const Outcome outcome = forked(
        hold, write, [&] { keep(reached[1], resume[0]); },
        [&](pid_t child) {
            keep(reached[0], resume[1]);
            for (int n = 0; readByte(reached[0]); ++n) {
                if (!atEach(n) || !writeByte(resume[1])) {
                    ::kill(child, SIGKILL);
                    stopped = true;
                    break;
                }
            }
            closeAll();
        });
    closeAll();
    return stopped ? Outcome::Killed : outcome;
}

} // namespace KillPoint
