#include "frmDBUpdate.h"

#include "CatalogFiles.h"
#include "CatalogUpgrade.h"
#include "platform/db/ChangeNotices.h"
#include "platform/filelists/DirListBox.h"
#include "platform/filelists/DriveListBox.h"
#include "platform/filelists/FileListBox.h"
#include "platform/forms/Controls.h"
#include "platform/forms/MessageService.h"
#include "shell/AppState.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmDBUpdate::frmDBUpdate() : FileListDialog(QString::fromLatin1(kName), QStringLiteral("&Cancel"))
{
    setCaption(QStringLiteral(" Update Database"));
    setFixedClientSizeTwips(6390, 3930);
    place(cmdCancel, 3150, 3450, 1455, 360);
    Controls::make<&frmDBUpdate::cmdUpdate>(this, {1500, 3450, 1455, 360}, QStringLiteral("&Update"));
    placeLists(150, 150, 3300);
    placePath(300, 2700, 150, 3000);
    place(cmdClose, 4800, 3450, 1455, 360);
    cmdClose->setToolTip(QStringLiteral(" Use to Close this Screen "));
    setActionButton(cmdUpdate);
    Controls::tabChain({cmdCancel, cmdUpdate, File1, Dir1, Drive1, txtPath, cmdClose});
}

void frmDBUpdate::Form_Load()
{
    startIn(App().ProgramFolder);
    cmdCancel->setFocus();
}

void frmDBUpdate::CheckAndUpgrade()
{
    const QString path = chosenPath();
    if (path.isEmpty())
        return;
    // The file is opened on its own handle (the open catalogue may be chosen too) and
    // always released again, so the dialog never keeps a file open. A file that is not
    // wholly a catalogue is refused before anything is written to it.
    FileKinds::Checked target = CatalogFiles::checkFile(path, FileKind::Catalog);
    TargetDatabase = std::move(target.db);
    if (!TargetDatabase.isOpen()) {
        if (toldInUse(target))
            return;
        QStringList lines{CatalogFiles::kNotCatalog};
        if (CatalogFiles::fileHasKind(path, FileKind::Quiz))
            lines << QStringLiteral("(This file is a SONDRILLA Quiz File")
                  << QStringLiteral("and these do not need to be updated).");
        else if (!target.lacks.isEmpty())
            lines << CatalogFiles::lacksNote(target.lacks);
        lines << CatalogFiles::kSelectCatalog;
        MsgBox(lines.join(u'\n'), Vb::Exclamation | Vb::OKOnly);
        return;
    }
    const Result<LayoutParts> added = CatalogUpgrade::UpgradeCatalog(TargetDatabase);
    // Tables and fields added are no rows written: every window on the file (the open
    // catalogue may be the one upgraded) reads it again, as after another program's
    // write. One that could not read what the upgrade added reads it now.
    if (added.ok() && !added->isEmpty())
        ChangeNotices::instance().announceEverything(TargetDatabase.path());
    TargetDatabase.close();
    if (!added) {
        // Said with the engine's words: a folder that cannot be written, a full disk, a lock,
        // rows the layout refuses (two artists of one name under the unique index, the name
        // given).
        MsgBox(QStringLiteral("This catalog could not be updated.\n") + UnreadableWhy(added.error())
                   + QStringLiteral("\nIt has been left as it was."),
               Vb::Exclamation | Vb::OKOnly);
        return;
    }
    MsgBox(added->isEmpty()
               ? QStringLiteral("This catalog does not need to be updated.")
               : QStringLiteral("This catalog has been successfully updated.\n") + FileKinds::describeAdded(*added),
           Vb::Information | Vb::OKOnly);
    txtPath->clear();
}
