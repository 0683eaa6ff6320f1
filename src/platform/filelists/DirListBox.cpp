/*
 * Shows a folder tree as a flat, indented list. refresh lists each folder from the root down to
 * m_path with an open icon, then m_path's sub-folders one level deeper, and stores each item's
 * full path under kFolderRole. Activating an item passes that path to setPath, which checks it,
 * stores it, rebuilds the list and raises Change.
 */
#include "DirListBox.h"

#include "FileLists.h"

#include <QDir>
#include <QFileInfo>
#include <QStyle>

namespace {

constexpr int kFolderRole = Qt::UserRole;

QListWidgetItem *addFolder(QListWidget *list, const QString &path, const QString &name, int level, bool open)
{
    // Each level indents the name by two spaces, so an item at level 2 starts with four.
    auto *item = new QListWidgetItem(QString(level * 2, u' ') + name, list);
    item->setData(kFolderRole, path);
    item->setIcon(list->style()->standardIcon(open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirIcon));
    return item;
}

} // namespace

DirListBox::DirListBox(QWidget *parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) { setPath(folderOf(item)); });
}

QString DirListBox::folderOf(const QListWidgetItem *item)
{
    return item ? item->data(kFolderRole).toString() : QString();
}

bool DirListBox::setPath(const QString &folder)
{
    if (folder.trimmed().isEmpty())
        return false;
    const QString clean = FileLists::cleanFolder(folder);
    const QFileInfo info(clean);
    // The folder must also be executable, since a folder that cannot be entered cannot be listed.
    if (!info.isDir() || !info.isReadable() || !info.isExecutable())
        return false;
    // The same folder again rebuilds nothing and raises no Change.
    if (clean == m_path)
        return true;
    m_path = clean;
    refresh();
    emit Change();
    return true;
}

void DirListBox::refresh()
{
    clear();
    if (m_path.isEmpty())
        return;
    // The chain of open folders from the root down.
    QStringList chain;
    // Walks up with cdUp, prepending each folder, so the chain ends with m_path: /home/a gives /,
    // /home, /home/a.
    for (QDir d(m_path);;) {
        chain.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp())
            break;
    }
    int level = 0;
    QListWidgetItem *current = nullptr;
    for (const QString &p : std::as_const(chain)) {
        // The root item shows its whole path, because the root's fileName is empty.
        const QString name = level == 0 ? p : QFileInfo(p).fileName();
        current = addFolder(this, p, name, level++, true);
    }
    const QFileInfoList subs = QDir(m_path).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot,
                                                          QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &sub : subs)
        addFolder(this, FileLists::cleanFolder(sub.absoluteFilePath()), sub.fileName(), level, false);
    // current is the last folder of the chain, which is m_path itself.
    setCurrentItem(current);
}
