/*
 * One window serves three uses, told apart by the PickerKind it is given before loading. With no
 * picker it opens the chosen catalogue in place of the open one; with a quiz picker it answers
 * with a checked quiz file; with any other picker it answers with whatever path was chosen.
 * Form_Load widens the window for pickers that ask for a preview, then applies the picker's
 * caption, pattern and label. cmdOK_Click sends the path down one of these routes; choose stores
 * the answer and hides the window for its opener to read, and changeCatalog unloads it after a
 * successful switch.
 */
#include "frmDBPath.h"

#include "CatalogFiles.h"
#include "platform/filelists/DirListBox.h"
#include "platform/filelists/DriveListBox.h"
#include "platform/filelists/FileListBox.h"
#include "platform/filelists/FileLists.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPlacement.h"
#include "shell/AppState.h"
#include "shell/OlderLayout.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A fixed single border adds this much to the inner width.
constexpr int kBorderTwips = 90;
// Shared by the constructor and both sizes set in Form_Load, which change only the width.
constexpr int kClientHeight = 3990;

} // namespace

frmDBPath::frmDBPath() : FileListDialog(QString::fromLatin1(kName), QStringLiteral("&Cance&l"))
{
    setCaption(QStringLiteral(" Select Catalog..."));
    setWindowMenus(WindowMenus::WhileOpen);
    // This wide size is replaced in Form_Load with one of the two widths there.
    setFixedClientSizeTwips(10425, kClientHeight);
    placeLists(150, 150, 3300);
    placePath(225, 2775, 150, 3075);
    Controls::make<&frmDBPath::Label2>(this, {}, QStringLiteral("Image Preview:"));
    // Label2 is placed at a point and sized to its text rather than given a fixed box.
    Label2->move(Twips::toPx(6675), Twips::toPx(300));
    Label2->adjustSize();
    Controls::make<&frmDBPath::Image1>(this, {6525, 600, 3705, 2610});
    Image1->setScaledContents(true);
    Image1->setFrameShape(QFrame::Box);
    Controls::make<&frmDBPath::pnlButtons>(this, {1500, 3525, 4815, 390});
    Controls::make<&frmDBPath::cmdOK>(this, {0, 0, 1455, 360, pnlButtons}, QStringLiteral("&OK"));
    // The inherited Cancel and Close buttons move into the panel, so Form_Load moves the whole row
    // by placing the panel alone.
    cmdCancel->setParent(pnlButtons);
    place(cmdCancel, 1650, 0, 1455, 360);
    cmdCancel->setEnabled(false);
    cmdClose->setParent(pnlButtons);
    place(cmdClose, 3300, 0, 1455, 360);
    cmdClose->setToolTip(QStringLiteral(" Use to Close this Screen "));
    setActionButton(cmdOK);
    Controls::tabChain({File1, Drive1, Dir1, txtPath, cmdOK, cmdCancel, cmdClose});
}

void frmDBPath::serve(const CatalogPathRequest &request)
{
    // Taken only before the first load, so a window already shown keeps the picker, caption and
    // pattern it loaded with.
    if (!isLoaded())
        m_picker = request.picker;
}

void frmDBPath::Form_Load()
{
    // The inlay designers show the preview beside the lists, with the buttons under it;
    // every other opener gets the narrow window without it.
    if (m_picker && m_picker->preview) {
        // For example, 10515 - 90 = 10425 inner twips, the width the constructor set. The narrow
        // width is 6495 - 90 = 6405, which ends before the preview's left edge at 6525.
        setFixedClientSizeTwips(10515 - kBorderTwips, kClientHeight);
        // The button row moves from a left edge of 1500 to 5475, under the preview.
        place(pnlButtons, 5475, 3525, 4815, 390);
    } else {
        setFixedClientSizeTwips(6495 - kBorderTwips, kClientHeight);
    }
    startIn(App().ProgramFolder);
    if (m_picker) {
        setCaption(QString::fromLatin1(m_picker->caption));
        // The picker's pattern replaces the list's own; fileClicked shows a preview only while the
        // pattern is *.bmp.
        File1->setPattern(QString::fromLatin1(m_picker->pattern));
        lblPath->setText(QString::fromLatin1(m_picker->label));
        lblPath->adjustSize();
    }
    File1->setFocus();
    CenterForm(this);
}

void frmDBPath::fileClicked(const QString &folder, const QString &fileName)
{
    // A click on a file in a list of any other pattern changes nothing.
    if (File1->pattern() != QLatin1String("*.bmp"))
        return;
    // A picture that cannot be read leaves the one shown before.
    const QPixmap picture(FileLists::joinPath(folder, fileName));
    if (!picture.isNull())
        Image1->setPixmap(picture);
}

void frmDBPath::cmdOK_Click()
{
    const QString path = chosenPath();
    // A null m_picker means the catalogue chooser.
    const bool quiz = m_picker && m_picker->takes == PickerKind::Takes::QuizFile;
    // Picture and media pickers answer even an empty path, which choose turns into no answer.
    if (m_picker && !quiz) {
        choose(path); // any file of the pattern: the file is not looked into
        return;
    }
    // An empty path in catalogue or quiz mode does nothing, and the window stays open.
    if (path.isEmpty())
        return;
    if (!CatalogFiles::isKeepablePath(path)) {
        MsgBox(CatalogFiles::kPathWithLineBreak, Vb::Exclamation | Vb::OKOnly);
        return;
    }
    if (quiz)
        checkQuizFile(path);
    else
        changeCatalog(path);
}

void frmDBPath::choose(const QString &path)
{
    // An empty path is stored as no answer, so the opener can tell "nothing chosen" from a path.
    m_chosen = path.isEmpty() ? std::nullopt : std::optional<QString>(path);
    // Hidden rather than unloaded, so the opener can still read answer().
    Hide();
}

void frmDBPath::checkQuizFile(const QString &path)
{
    const FileKinds::Checked quiz = CatalogFiles::checkFile(path, FileKind::Quiz);
    if (!quiz.ok()) {
        // toldInUse reports a file held elsewhere; otherwise the wrong-kind message is shown,
        // noting when the file is a catalogue. Either way the window stays open for another
        // choice.
        if (!toldInUse(quiz))
            MsgBox(CatalogFiles::wrongKindMessage(FileKind::Quiz, CatalogFiles::fileHasKind(path, FileKind::Catalog)),
                   Vb::Exclamation | Vb::OKOnly);
        return;
    }
    choose(path);
}

void frmDBPath::changeCatalog(const QString &path)
{
    // Tested on the text in txtPath, not on the full path.
    if (CatalogFiles::isTemplateName(txtPath->text())) {
        MsgBox(
            QStringLiteral("The Template Catalog is used by the program to create new Catalogs and cannot be opened."),
            Vb::Information | Vb::OKOnly);
        txtPath->clear();
        return;
    }
    // The new file is opened and probed before anything changes, so a refusal leaves the
    // open catalogue open.
    FileKinds::Checked refused;
    if (!CatalogFiles::switchCatalog(path, &refused)) {
        // A refusal that toldInUse does not report gets the wrong-kind message, with the quiz note
        // and the parts the file lacks.
        if (!toldInUse(refused))
            MsgBox(CatalogFiles::wrongKindMessage(FileKind::Catalog, CatalogFiles::fileHasKind(path, FileKind::Quiz),
                                                  refused.lacks),
                   Vb::Exclamation | Vb::OKOnly);
        return;
    }
    // Unloaded before the layout note, so the note appears with the dialog already gone and refers
    // to the catalogue App() now holds.
    Unload();
    TellIfOlderLayout(App().CatalogDatabase, App().CatalogPathAndName);
}
