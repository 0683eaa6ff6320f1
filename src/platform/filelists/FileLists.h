#pragma once

#include <QString>
#include <QStringList>

// What the drive, folder and file lists decide without a window.
namespace FileLists {

// The mounted file systems that can be read, by their root folders: the root of the whole
// tree first, then the others in name order.
QStringList mountedDrives();
// Orders drive roots as the drive list shows them: "/" first, the rest by name.
QStringList orderDrives(QStringList roots);
// The drive (one of the roots) whose folder holds the path: the longest root that is the
// path itself or one of its ancestors; empty when none is.
QString driveOf(const QString &path, const QStringList &roots);

// Whether a file name matches a pattern ("*.mdb", or several joined by ";"), with "*" and
// "?" as wildcards and letter case ignored, as collectors name files either way.
bool matchesPattern(const QString &fileName, const QString &pattern);

// A folder and a name inside it joined by the platform's separator, without doubling it
// after a root folder.
QString joinPath(const QString &folder, const QString &name);

// The folder as the lists keep it: absolute, cleaned, no separator at the end (the root
// stays "/").
QString cleanFolder(const QString &folder);

} // namespace FileLists
