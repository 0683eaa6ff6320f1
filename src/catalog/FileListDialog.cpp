/*
 * Builds the dialog the catalogue windows share. Changes flow down the lists: a drive change sets
 * the folder list, a folder change sets the file list, and a file click fills the read-only path
 * box. Its text enables the subclass's action button. Cancel empties the box and greys the label;
 * Close unloads the dialog. A subclass places the controls, passes its button to setActionButton,
 * implements actionClick and may override fileClicked.
 */
#include "FileListDialog.h"

#include "platform/fields/ControlEvents.h"
#include "platform/filelists/DirListBox.h"
#include "platform/filelists/DriveListBox.h"
#include "platform/filelists/FileListBox.h"
#include "platform/filelists/FileLists.h"
#include "platform/forms/Controls.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/Twips.h"
#include "shell/FileKinds.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

FileListDialog::FileListDialog(const QString &name, const QString &cancelCaption) : Form(name, Kind::Dialog)
{
    Controls::make<&FileListDialog::File1>(this, {});
    // The default filter; PickFile sets another pattern for its kinds.
    File1->setPattern(QStringLiteral("*.mdb"));
    Controls::make<&FileListDialog::Drive1>(this, {});
    Controls::make<&FileListDialog::Dir1>(this, {});
    Controls::make<&FileListDialog::lblPath>(this, {}, QStringLiteral("Catalog:"));
    // The label starts in the grey of disabled text, as the system shows it.
    setPathColour(QApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
    Controls::make<&FileListDialog::txtPath>(this, {});
    txtPath->setReadOnly(true);
    // The path box hands the focus on as soon as it gets it.
    ControlEvents::of(txtPath)->GotFocus += [this] { txtPath_GotFocus(); };
    Controls::make<&FileListDialog::cmdCancel>(this, {}, cancelCaption);
    Controls::make<&FileListDialog::cmdClose>(this, {}, QStringLiteral("&Close"));
    setCancelButton(cmdClose);

    // The chain drive, folder, file keeps the three lists in step.
    connect(Drive1, &DriveListBox::Change, this, &FileListDialog::Drive1_Change);
    connect(Dir1, &DirListBox::Change, this, &FileListDialog::Dir1_Change);
    connect(File1, &FileListBox::Click, this, &FileListDialog::File1_Click);
    connect(File1, &FileListBox::DblClick, this, &FileListDialog::File1_DblClick);
    connect(txtPath, &QLineEdit::textChanged, this, &FileListDialog::txtPath_Change);
    connect(cmdCancel, &QPushButton::clicked, this, &FileListDialog::cmdCancel_Click);
    setCloseButton(cmdClose);
}

void FileListDialog::setActionButton(QPushButton *button)
{
    // Starts disabled until the path box holds text; each call adds another connection, so it is
    // called once per button.
    m_action = button;
    m_action->setEnabled(false);
    connect(m_action, &QPushButton::clicked, this, &FileListDialog::actionClick);
}

void FileListDialog::placeLists(int filesLeft, int top, int foldersLeft)
{
    // Every size is in twips. The drive list sits 2100 twips below the folder list's top, under
    // the 1890-high folder list; for top 120 it lands at 2220.
    place(File1, filesLeft, top, 3015, 2430);
    place(Dir1, foldersLeft, top, 2940, 1890);
    place(Drive1, foldersLeft, top + 2100, 2940, 315);
}

void FileListDialog::placePath(int labelLeft, int labelTop, int boxLeft, int boxTop)
{
    lblPath->move(Twips::toPx(labelLeft), Twips::toPx(labelTop));
    // The label is sized to its own text.
    lblPath->adjustSize();
    place(txtPath, boxLeft, boxTop, 6090, 315);
}

// The two leading blanks put there by fillPathFromFileList are removed, so "  C:/x/a.mdb" gives
// "C:/x/a.mdb".
QString FileListDialog::chosenPath() const { return txtPath->text().trimmed(); }

void FileListDialog::startIn(const QString &folder)
{
    // Only a folder the list accepts moves the drive and file lists; otherwise all three stay as
    // they were.
    if (Dir1->setPath(folder)) {
        Drive1->showDriveOf(Dir1->path());
        File1->setPath(Dir1->path()); // the same folder again raises no Change
    }
}

void FileListDialog::Drive1_Change()
{
    // A drive that cannot be read leaves the folder list as it was.
    Dir1->setPath(Drive1->drive());
}

void FileListDialog::Dir1_Change() { File1->setPath(Dir1->path()); }

void FileListDialog::fillPathFromFileList()
{
    const QString name = File1->fileName();
    // With no file selected, the box, label and Cancel are left as they were.
    if (name.isEmpty())
        return;
    // The two blanks only indent the box's text; chosenPath trims them off.
    txtPath->setText(QStringLiteral("  ") + FileLists::joinPath(Dir1->path(), name));
    setPathColour(Qt::black);
    cmdCancel->setEnabled(true);
}

void FileListDialog::File1_Click()
{
    fillPathFromFileList();
    const QString name = File1->fileName();
    if (name.isEmpty())
        return;
    fileClicked(Dir1->path(), name);
    // The focus moves to the action button only when the filled box has enabled it.
    if (m_action && m_action->isEnabled())
        m_action->setFocus();
}

void FileListDialog::File1_DblClick()
{
    // The command runs as if its button were pressed, also while the button waits for
    // another choice (the same file picked again after a cancelled question).
    fillPathFromFileList();
    // Unlike a click, this does not look at whether the button is enabled, only at whether a path
    // was chosen.
    if (m_action && !chosenPath().isEmpty())
        actionClick();
}

void FileListDialog::fileClicked(const QString &, const QString &) {}

void FileListDialog::txtPath_Change()
{
    // The button follows the box: cleared by Cancel means disabled, filled from the file list
    // means enabled.
    if (m_action)
        m_action->setEnabled(!chosenPath().isEmpty());
}

void FileListDialog::txtPath_GotFocus()
{
    // The path box never keeps the focus: it is filled from the file list alone.
    ControlEvents::handOn(txtPath, cmdCancel->isEnabled() ? cmdCancel : cmdClose);
}

void FileListDialog::cmdCancel_Click()
{
    // Clearing raises textChanged, which disables the action button through txtPath_Change.
    txtPath->clear();
    setPathColour(QColor(0x80, 0x80, 0x80));
    cmdCancel->setEnabled(false);
}

void FileListDialog::setPathColour(const QColor &colour)
{
    // Only the label's text colour changes; the rest of its palette is kept.
    QPalette p = lblPath->palette();
    p.setColor(QPalette::WindowText, colour);
    lblPath->setPalette(p);
}

bool FileListDialog::toldInUse(const FileKinds::Checked &checked) const
{
    // A file not held by another program gives false, and the caller goes on to its own kind
    // checks.
    if (!checked.inUse)
        return false;
    MsgBox(QStringLiteral("The selected .mdb file is in use by another program; try again when it is closed."),
           Vb::Exclamation | Vb::OKOnly);
    return true;
}
