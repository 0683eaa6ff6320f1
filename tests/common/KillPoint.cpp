#include "KillPoint.h"

#include "FileLayer.h"

#include <sqlite3.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace KillPoint {

Outcome run(int n, const std::function<bool()> &write)
{
    const pid_t child = ::fork();
    if (child < 0)
        return Outcome::Failed;
    if (child == 0) {
        FileLayer::install();
        FileLayer::setHook([left = n](FileLayer::Op op, const char *) mutable {
            if (op != FileLayer::Op::OpenJournal && left-- == 0)
                ::kill(::getpid(), SIGKILL);
            return SQLITE_OK;
        });
        // _exit: nothing of the parent's (its test log, its open files) is flushed twice.
        ::_exit(write() ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return Outcome::Failed;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return Outcome::Killed;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Outcome::Finished : Outcome::Failed;
}

} // namespace KillPoint
