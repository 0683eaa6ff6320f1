#pragma once

#include "platform/forms/ListBox.h"

// The file list: the files of one folder whose names match its pattern, letter case
// ignored. Choosing a file, by mouse or by the keys, raises Click; double-clicking it
// raises DblClick.
class FileListBox : public ListBox
{
    Q_OBJECT

public:
    explicit FileListBox(QWidget *parent = nullptr);

    QString path() const { return m_path; }
    void setPath(const QString &folder);
    QString pattern() const { return m_pattern; }
    void setPattern(const QString &pattern);
    // The chosen file's name; empty when none is chosen.
    QString fileName() const;
    // Reads the folder again (a file deleted or added meanwhile).
    void refresh();

private:
    QString m_path;
    QString m_pattern = QStringLiteral("*.*");
};
