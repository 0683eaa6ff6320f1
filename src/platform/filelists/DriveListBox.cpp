/*
 * Keeps a combo box of drive roots whose changes raise Change. m_quiet holds Change back while the
 * list is refilled or made to follow a folder chosen elsewhere.
 */
#include "DriveListBox.h"

#include "FileLists.h"

DriveListBox::DriveListBox(QWidget *parent) : QComboBox(parent)
{
    setDrives(FileLists::mountedDrives());
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_quiet && index >= 0)
            emit Change();
    });
}

void DriveListBox::setDrives(const QStringList &roots)
{
    const QString current = drive();
    m_quiet = true;
    clear();
    addItems(FileLists::orderDrives(roots));
    // The drive chosen before stays chosen if it is still listed; otherwise the first entry is
    // chosen, which orderDrives makes "/" when it is present.
    const int keep = findText(current);
    setCurrentIndex(keep >= 0 ? keep : 0);
    m_quiet = false;
}

bool DriveListBox::setDrive(const QString &root)
{
    const int index = findText(root);
    if (index < 0)
        return false;
    setCurrentIndex(index);
    return true;
}

void DriveListBox::showDriveOf(const QString &folder)
{
    QStringList roots;
    for (int i = 0; i < count(); ++i)
        roots << itemText(i);
    // driveOf gives the longest root that holds the folder; a folder that no root holds leaves the
    // list as it is.
    const int index = findText(FileLists::driveOf(folder, roots));
    if (index < 0)
        return;
    m_quiet = true;
    setCurrentIndex(index);
    m_quiet = false;
}
