/*
 * Chooses which Registry answers reads: one handed to install(), or else a SystemRegistry made on
 * first use. The system one answers only the MSINFO PATH value under HKEY_LOCAL_MACHINE, with the
 * first system-information program found on the search path.
 */
#include "Registry.h"

#include <QStandardPaths>
#include <QStringList>

namespace {
const Registry *&installed()
{
    static const Registry *r = nullptr;
    return r;
}
} // namespace

const Registry &Registry::current()
{
    static SystemRegistry system;
    // The installed registry is held by raw pointer and not owned, so the caller keeps it alive
    // while installed; install(nullptr) goes back to the system one.
    return installed() ? *installed() : system;
}

void Registry::install(const Registry *registry) { installed() = registry; }

QStringList SystemRegistry::knownInformationPrograms()
{
    return {QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
            QStringLiteral("lshw-gtk")};
}

bool SystemRegistry::read(const QString &root, const QString &key, const QString &value, Value *out) const
{
    // The root must match exactly, while key and value names match whatever their case; any other
    // query answers false.
    if (root != QLatin1String("HKEY_LOCAL_MACHINE")
        || key.compare(QLatin1String("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"), Qt::CaseInsensitive) != 0
        || value.compare(QLatin1String("PATH"), Qt::CaseInsensitive) != 0)
        return false;
    // The first program found wins, and `out` is left untouched when none is found.
    for (const QString &program : knownInformationPrograms()) {
        const QString path = QStandardPaths::findExecutable(program);
        if (!path.isEmpty()) {
            *out = {Type::Text, path};
            return true;
        }
    }
    return false;
}
