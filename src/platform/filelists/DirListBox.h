#pragma once

#include <QListWidget>

// The folder list: the folders from the root down to the current one, each opened, then
// the current folder's own sub-folders. Double-clicking (or Enter on) a folder makes it
// the current one; every change of the current folder raises Change.
class DirListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit DirListBox(QWidget *parent = nullptr);

    QString path() const { return m_path; }
    // Makes an existing, readable folder the current one; false (and nothing changes)
    // for anything else. Change follows only when the folder is another one.
    bool setPath(const QString &folder);
    // The folder an entry of the list stands for.
    static QString folderOf(const QListWidgetItem *item);
    // Reads the current folder's sub-folders again.
    void refresh();

signals:
    void Change();

private:
    QString m_path;
};
