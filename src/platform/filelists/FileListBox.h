#pragma once

#include <QListWidget>

// The file list: the files of one folder whose names match its pattern, letter case
// ignored. Choosing a file, by mouse or by the arrow keys, raises Click; double-clicking
// it raises DblClick.
class FileListBox : public QListWidget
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

signals:
    void Click();
    void DblClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_path;
    QString m_pattern = QStringLiteral("*.*");
};
