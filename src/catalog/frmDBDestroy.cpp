/*
 * Deletes a chosen catalogue file, or a quiz file when the request asked for quizzes, but only
 * after a chain of refusals and a confirmation. serve records which kind to delete before loading,
 * and Form_Load sets the caption and the starting folder. cmdDestroy_Click runs refused, then
 * confirmed, then toldOpenElsewhere a second time, and only then removes the file. refused stops
 * at the first of these: a protected name, the open file of that kind, a file marked by another
 * program, or a file that checkFile finds in use or of the wrong kind; each case shows its own
 * message.
 */
#include "frmDBDestroy.h"

#include "CatalogFiles.h"
#include "platform/db/InUseMark.h"
#include "platform/filelists/DirListBox.h"
#include "platform/filelists/DriveListBox.h"
#include "platform/filelists/FileListBox.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/WindowPlacement.h"
#include "shell/AppState.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmDBDestroy::frmDBDestroy() : FileListDialog(QString::fromLatin1(kName), QStringLiteral("&Cance&l"))
{
    setCaption(QStringLiteral(" Destroy Catalog"));
    setWindowMenus(WindowMenus::WhileOpen);
    setFixedClientSizeTwips(6330, 3915);
    Controls::make<&frmDBDestroy::cmdDestroy>(this, {1350, 3480, 1455, 360}, QStringLiteral("&Destroy"));
    cmdDestroy->setToolTip(QStringLiteral(" Use to Erase the Selected Catalog  "));
    place(cmdClose, 4680, 3480, 1455, 360);
    cmdClose->setToolTip(QStringLiteral(" Use to Close this Screen  "));
    placeLists(120, 120, 3240);
    placePath(240, 2760, 120, 3000);
    place(cmdCancel, 3000, 3480, 1455, 360);
    // The Cancel button stays disabled in this dialog; Close dismisses it.
    cmdCancel->setEnabled(false);
    setActionButton(cmdDestroy);
    Controls::tabChain({cmdDestroy, cmdClose, File1, Dir1, Drive1, txtPath, cmdCancel});
}

void frmDBDestroy::serve(const DestroyRequest &request)
{
    // The kind is taken only before the first load, so a request sent to a window already open
    // keeps the kind, and the caption Form_Load set for it.
    if (!isLoaded())
        m_files = request.files;
}

void frmDBDestroy::Form_Load()
{
    CenterForm(this);
    if (m_files == DestroyRequest::Files::Quizzes)
        setCaption(QStringLiteral(" Destroy Quiz"));
    startIn(App().ProgramFolder);
}

bool frmDBDestroy::refused(const QString &path, bool quiz) const
{
    const QString kept = CatalogFiles::protectedNameRefusal(path, quiz ? FileKind::Quiz : FileKind::Catalog);
    // An empty refusal text means the name is not protected.
    if (!kept.isEmpty()) {
        MsgBox(kept, Vb::Exclamation | Vb::OKOnly);
        return true;
    }
    // Only the open file of the current mode's kind is compared with the chosen path.
    const QString open = quiz ? App().QuizPathAndName : App().CatalogPathAndName;
    if (CatalogFiles::samePath(path, open)) {
        MsgBox(quiz ? QStringLiteral("The selected Quiz may not be destroyed\nbecause it is the currently opened Quiz.")
                    : QStringLiteral("The selected Catalog may not be destroyed\n"
                                     "because it is the currently opened Catalog."),
               Vb::Information | Vb::OKOnly);
        return true;
    }
    if (toldOpenElsewhere(path, quiz))
        return true;
    // Only a file of the expected kind goes on to the question; in quiz mode the note on
    // the other kind is not given.
    const FileKind kind = quiz ? FileKind::Quiz : FileKind::Catalog;
    const FileKinds::Checked checked = CatalogFiles::checkFile(path, kind);
    if (checked.ok())
        return false; // the file is released as this returns, before the question
    // When the check failed because the file is in use, toldInUse has already said so and the
    // refusal ends here.
    if (toldInUse(checked))
        return true;
    // In catalogue mode a quiz file is told it is a quiz; in quiz mode that note is left out and
    // no missing parts are listed.
    const bool isQuiz = !quiz && CatalogFiles::fileHasKind(path, FileKind::Quiz);
    MsgBox(CatalogFiles::wrongKindMessage(kind, isQuiz, quiz ? FileKinds::Lacks() : checked.lacks),
           Vb::Exclamation | Vb::OKOnly);
    return true;
}

bool frmDBDestroy::toldOpenElsewhere(const QString &path, bool quiz) const
{
    // A file this program has open itself, as the file of the other kind, is no other
    // program's: the check of its kind refuses it.
    const AppState &app = App();
    // Refused only when another program's mark is on the file and neither of this program's own
    // marks covers it. For example, the open catalogue chosen in quiz mode passes here and is
    // turned away by the kind check instead.
    if (app.CatalogMark.isOn(path) || app.QuizMark.isOn(path) || !InUseMark::isMarked(path))
        return false;
    MsgBox(QStringLiteral("The selected %1 may not be destroyed\nbecause it is open in another program:\n\"%2\"\n"
                          "Close it there, then try again.")
               .arg(quiz ? QStringLiteral("Quiz") : QStringLiteral("Catalog"), path),
           Vb::Exclamation | Vb::OKOnly);
    return true;
}

bool frmDBDestroy::confirmed(const QString &path, bool quiz) const
{
    const QString text = quiz ? QStringLiteral("Are you sure you want to delete the following Quiz:\n\"%1\"?\n"
                                               "(The Quiz will be PERMANENTLY destroyed).")
                              : QStringLiteral("Are you sure you want to delete the following Catalog:\n\"%1\"?\n"
                                               "(The Catalog AND ANY DATA held by the Catalog will be PERMANENTLY "
                                               "destroyed).");
    // OK is the default button, and only OK goes on to the deletion.
    return MsgBox(text.arg(path), Vb::Question | Vb::OKCancel | Vb::DefaultButton1) == Vb::OK;
}

void frmDBDestroy::cmdDestroy_Click()
{
    const QString path = chosenPath();
    // With nothing chosen, the click does nothing and Destroy keeps its state.
    if (path.isEmpty())
        return;
    const bool quiz = m_files == DestroyRequest::Files::Quizzes;
    if (refused(path, quiz))
        return;
    // Another copy may have opened the file while the question stood.
    if (confirmed(path, quiz) && !toldOpenElsewhere(path, quiz)) {
        // After a deletion the list is read again and the path box is emptied; a failed removal
        // leaves both as they are and names the file.
        if (QFile::remove(path)) {
            File1->refresh();
            txtPath->clear();
        } else {
            MsgBox(QStringLiteral("The selected %1 could not be deleted:\n\"%2\"")
                       .arg(quiz ? QStringLiteral("Quiz") : QStringLiteral("Catalog"), path),
                   Vb::Exclamation | Vb::OKOnly);
        }
    }
    // Reached only after refused let the file through: whether the file went, the user declined or
    // the removal failed, Destroy ends disabled.
    cmdDestroy->setEnabled(false);
}
