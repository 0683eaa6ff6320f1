#pragma once

#include "platform/forms/Form.h"

class DirListBox;
class DriveListBox;
class FileListBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace FileKinds {
struct Checked;
}

// The arrangement the file chooser, the destroy dialog and the upgrade dialog share: a
// drive, a folder and a file list, a path box filled only from the file list, an action
// button that the path box enables, a Cancel button that empties the box and a Close
// button that unloads the dialog. Each dialog places the controls and acts on the path.
class FileListDialog : public Form
{
    Q_OBJECT

public:
    DriveListBox *Drive1 = nullptr;
    DirListBox *Dir1 = nullptr;
    FileListBox *File1 = nullptr;
    QLabel *lblPath = nullptr;
    QLineEdit *txtPath = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdClose = nullptr;

    // The path box without the blanks around it: the chosen file, or empty.
    QString chosenPath() const;
    // Starts the lists in a folder, with the drive list showing the drive that holds it.
    void startIn(const QString &folder);

protected:
    FileListDialog(const QString &name, const QString &cancelCaption);
    // Wires the dialog's own action button: the path box enables it, a double-click on a
    // file presses it.
    void setActionButton(QPushButton *button);
    // The lists side by side as every such dialog has them, in twips: the file list at
    // its place, the folder list at the given left edge and the drive list below it.
    void placeLists(int filesLeft, int top, int foldersLeft);
    // The label above the path box and the box itself.
    void placePath(int labelLeft, int labelTop, int boxLeft, int boxTop);
    // Tells the user that another program held the chosen file as it was looked into, when
    // it did; true then. Such a file is in use, not of another kind: it is not looked into
    // again (that would wait for its lock a second time), and nothing is done to it.
    bool toldInUse(const FileKinds::Checked &checked) const;
    virtual void actionClick() = 0;
    // After a file is clicked: the dialog's own extra step (the picture preview).
    virtual void fileClicked(const QString &folder, const QString &fileName);

private:
    void Drive1_Change();
    void Dir1_Change();
    void fillPathFromFileList();
    void File1_Click();
    void File1_DblClick();
    void txtPath_Change();
    void txtPath_GotFocus();
    void cmdCancel_Click();
    void setPathColour(const QColor &colour);

    QPushButton *m_action = nullptr;
};
