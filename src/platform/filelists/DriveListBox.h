#pragma once

#include <QComboBox>

// The drive list: the mounted file systems by their root folders, the root of the whole
// tree first. Choosing another drive raises Change.
class DriveListBox : public QComboBox
{
    Q_OBJECT

public:
    explicit DriveListBox(QWidget *parent = nullptr);

    QString drive() const { return currentText(); }
    // Chooses a drive as the user would (Change follows when it is another one); false
    // when no drive has that root.
    bool setDrive(const QString &root);
    // Shows the drive that holds a folder, without raising Change: the list follows a
    // folder chosen elsewhere.
    void showDriveOf(const QString &folder);
    // Reads the mounted file systems again (the given ones in tests).
    void setDrives(const QStringList &roots);

signals:
    void Change();

private:
    bool m_quiet = false;
};
