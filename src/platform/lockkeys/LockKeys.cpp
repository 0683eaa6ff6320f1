/*
 * Reads each lock key from the kernel's LED class in sysfs; a key is on when any LED directory
 * ending in "::" and its name reports a brightness above zero.
 */
#include "LockKeys.h"

#include <QDir>
#include <QFile>

namespace LockKeys {

namespace {

// /sys/class/leds/input*::capslock/brightness holds 1 while the LED is lit.
bool ledOn(const char *suffix)
{
    const QDir leds(QStringLiteral("/sys/class/leds"));
    const QStringList names = leds.entryList({QStringLiteral("*::") + QLatin1String(suffix)},
                                             QDir::Dirs | QDir::System);
    for (const QString &name : names) {
        QFile f(leds.filePath(name + QStringLiteral("/brightness")));
        // A file that will not open or does not read as a number gives 0, so the key counts as
        // off.
        if (f.open(QIODevice::ReadOnly) && f.readAll().trimmed().toInt() > 0)
            return true;
    }
    return false;
}

} // namespace

bool capsLock() { return ledOn("capslock"); }
bool numLock() { return ledOn("numlock"); }
bool scrollLock() { return ledOn("scrolllock"); }

} // namespace LockKeys
