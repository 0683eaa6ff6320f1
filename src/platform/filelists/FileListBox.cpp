/*
 * Lists the files of m_path whose names match m_pattern. Either setter reads the folder again at
 * once, and after each refresh no file is chosen.
 */
#include "FileListBox.h"

#include "FileLists.h"

#include <QDir>

FileListBox::FileListBox(QWidget *parent) : ListBox(parent) {}

void FileListBox::setPath(const QString &folder)
{
    m_path = FileLists::cleanFolder(folder);
    refresh();
}

void FileListBox::setPattern(const QString &pattern)
{
    m_pattern = pattern;
    refresh();
}

QString FileListBox::fileName() const
{
    const int row = chosenRow();
    return row >= 0 ? item(row)->text() : QString();
}

void FileListBox::refresh()
{
    clear();
    // With no folder set, the list stays empty.
    if (m_path.isEmpty())
        return;
    // Only files are listed, sorted by name with case ignored; the pattern is applied afterwards,
    // so that patterns joined by ";" work.
    const QFileInfoList entries = QDir(m_path).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries)
        if (FileLists::matchesPattern(entry.fileName(), m_pattern))
            addItem(entry.fileName());
    setCurrentRow(-1);
}
