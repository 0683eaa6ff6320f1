/*
 * Path helpers behind the drive, folder and file lists. Drive roots are gathered, freed of
 * duplicates and ordered; a folder is mapped to the root that holds it; file names are matched
 * against wildcard patterns; and cleanFolder brings folders to one form, so that folders can be
 * compared as plain strings.
 */
#include "FileLists.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>

namespace FileLists {

QStringList orderDrives(QStringList roots)
{
    roots.removeDuplicates();
    std::sort(roots.begin(), roots.end(), [](const QString &a, const QString &b) {
        const bool aRoot = a == QLatin1String("/");
        const bool bRoot = b == QLatin1String("/");
        // When exactly one side is "/", that side sorts first; otherwise the order is by name with
        // case ignored.
        if (aRoot != bRoot)
            return aRoot;
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return roots;
}

QStringList mountedDrives()
{
    QStringList roots;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && QFileInfo(volume.rootPath()).isReadable())
            roots << cleanFolder(volume.rootPath());
    // The root is added even when it is not reported, so the list is never empty and "/" is first.
    if (!roots.contains(QStringLiteral("/")))
        roots << QStringLiteral("/");
    return orderDrives(roots);
}

QString driveOf(const QString &path, const QStringList &roots)
{
    const QString folder = cleanFolder(path);
    QString best;
    for (const QString &root : roots) {
        // Requiring root plus "/" keeps /mnt/dat from claiming /mnt/data, while "/" holds every
        // path. For /mnt/data/x with the roots / and /mnt/data, the longer one, /mnt/data, wins.
        const bool holds = folder == root || root == QLatin1String("/") || folder.startsWith(root + QLatin1Char('/'));
        if (holds && root.size() > best.size())
            best = root;
    }
    return best;
}

bool matchesPattern(const QString &fileName, const QString &pattern)
{
    // Empty parts are skipped, so an empty pattern matches nothing; "*.bmp;*.avi" tries two
    // wildcards, one after the other.
    const QStringList parts = pattern.split(u';', Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(part.trimmed()),
                                    QRegularExpression::CaseInsensitiveOption);
        if (re.match(fileName).hasMatch())
            return true;
    }
    return false;
}

QString joinPath(const QString &folder, const QString &name)
{
    if (folder.endsWith(QDir::separator()) || folder.endsWith(u'/'))
        return folder + name;
    return folder + QDir::separator() + name;
}

QString cleanFolder(const QString &folder)
{
    QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // Strips separators at the end, but never the lone "/" of the root.
    while (clean.size() > 1 && clean.endsWith(u'/'))
        clean.chop(1);
    return clean;
}

} // namespace FileLists
