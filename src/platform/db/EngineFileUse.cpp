#include "EngineFileUse.h"

#include <QFile>

#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace EngineFileUse {

namespace {

using Key = std::pair<dev_t, ino_t>;

struct Use
{
    // Held while a descriptor is closed too, so that no connection opens on its file and
    // takes a lock between the count read and the close.
    std::mutex lock;
    std::map<Key, int> connections;
    std::map<Key, std::vector<int>> keptBack;
};

// Never destroyed: a connection or a mark kept in an object that outlives it at the
// program's end still finds it.
Use &use()
{
    static auto *state = new Use;
    return *state;
}

Key keyOf(const FileId &file) { return {file.device, file.inode}; }

} // namespace

FileId opened(const QString &path)
{
    struct stat st = {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    const FileId file{st.st_dev, st.st_ino, true};
    Use &u = use();
    const std::lock_guard<std::mutex> guard(u.lock);
    ++u.connections[keyOf(file)];
    return file;
}

void closed(const FileId &file)
{
    if (!file.known)
        return;
    Use &u = use();
    const std::lock_guard<std::mutex> guard(u.lock);
    const auto it = u.connections.find(keyOf(file));
    if (it == u.connections.end() || --it->second > 0)
        return;
    u.connections.erase(it);
    const auto kept = u.keptBack.find(keyOf(file));
    if (kept == u.keptBack.end())
        return;
    for (const int fd : kept->second)
        ::close(fd);
    u.keptBack.erase(kept);
}

void closeWhenFree(int fd)
{
    if (fd < 0)
        return;
    struct stat st = {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return;
    }
    const Key key{st.st_dev, st.st_ino};
    Use &u = use();
    const std::lock_guard<std::mutex> guard(u.lock);
    if (u.connections.count(key) != 0) {
        u.keptBack[key].push_back(fd);
        return;
    }
    ::close(fd);
}

} // namespace EngineFileUse
