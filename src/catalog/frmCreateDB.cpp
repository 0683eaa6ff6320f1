/*
 * Builds the New Catalog dialog and turns a typed name into a new catalogue file. The key filter
 * limits what can be typed into the name box, and the text-change handler enables Create and the
 * two boxes only while the box holds text. Create checks the trimmed name again and refuses
 * reserved names, existing files and paths that cannot be kept. It then copies the template
 * through NewCatalog::create with the ticked defaults, and on success offerSwitch offers to switch
 * to the new catalogue. A refused name keeps the dialog open with the box emptied; every attempt
 * that reaches the copy unloads it.
 */
#include "frmCreateDB.h"

#include "CatalogFiles.h"
#include "NewCatalog.h"
#include "platform/filelists/FileLists.h"
#include "platform/forms/Busy.h"
#include "platform/forms/CaptionFit.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/WindowPlacement.h"
#include "shell/AppState.h"
#include "shell/SharedRoutines.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Shared set-up of the two default boxes: both start disabled, and txtDBName_Change enables them
// once a name is typed.
void checkBox(QCheckBox *box)
{
    box->setToolTip(QStringLiteral(" Check to Include "));
    box->setEnabled(false);
}

} // namespace

frmCreateDB::frmCreateDB() : Form(QString::fromLatin1(kName), Kind::Dialog)
{
    setCaption(QStringLiteral(" New Catalog"));
    setFixedClientSizeTwips(3480, 2340);
    Controls::make<&frmCreateDB::Label1>(this, {225, 150, 1935, 195}, QStringLiteral("Enter New Catalog Name..."));
    FitCaption(Label1);
    Controls::make<&frmCreateDB::txtDBName>(this, {150, 480, 3165, 315});
    // Eight characters at most, which matches the one-to-eight limit stated in the refusal message
    // on Create.
    txtDBName->setMaxLength(8);
    txtDBName->setToolTip(QStringLiteral(" New Catalog's Name "));
    // The filter sees this box's keys before the box does, so it can drop characters and turn
    // Enter into a move to Create.
    txtDBName->installEventFilter(this);
    checkBox(Controls::make<&frmCreateDB::chkCategories>(this, {300, 975, 2790, 240}, "Include Default Categories"));
    checkBox(Controls::make<&frmCreateDB::chkMediums>(this, {300, 1350, 2790, 240}, "Include Default Mediums"));
    Controls::make<&frmCreateDB::cmdCreate>(this, {150, 1875, 1455, 360}, QStringLiteral("C&reate"));
    cmdCreate->setToolTip(QStringLiteral(" Use to Create New Catalog  "));
    cmdCreate->setEnabled(false);
    // Enter pressed on Create is caught by the same filter and clicks it.
    cmdCreate->installEventFilter(this);
    Controls::make<&frmCreateDB::cmdClose>(this, {1800, 1875, 1455, 360}, QStringLiteral("&Cancel"));
    cmdClose->setToolTip(QStringLiteral(" Use to Close this Screen  "));
    setCancelButton(cmdClose);
    // Tab order runs from the name box to Cancel, then Create, then the two boxes.
    Controls::tabChain({txtDBName, cmdClose, cmdCreate, chkCategories, chkMediums});
    connect(txtDBName, &QLineEdit::textChanged, this, &frmCreateDB::txtDBName_Change);
    connect(cmdCreate, &QPushButton::clicked, this, &frmCreateDB::cmdCreate_Click);
    setCloseButton(cmdClose);
    setWindowMenus(WindowMenus::WhileOpen);
}

void frmCreateDB::Form_Load()
{
    CenterForm(this);
    // The boxes start from the saved defaults on each load; they stay disabled until a name is
    // typed, so the ticks show before they can be changed.
    chkCategories->setChecked(App().UseCatalogDefaults);
    chkMediums->setChecked(App().UseMediumDefaults);
    txtDBName->setFocus();
}

bool frmCreateDB::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses are filtered; every other event goes to Form's own filter.
    if (event->type() != QEvent::KeyPress)
        return Form::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Enter on Create clicks it, and the key is consumed.
    if (watched == cmdCreate && enter) {
        cmdCreate->click();
        return true;
    }
    if (watched != txtDBName)
        return Form::eventFilter(watched, event);
    // Enter in the name box moves focus to Create only while Create is enabled, that is, while a
    // name is typed; the key is consumed either way, so Enter in an empty box does nothing.
    if (enter) {
        if (cmdCreate->isEnabled())
            cmdCreate->setFocus();
        return true;
    }
    // Only letters, digits and Backspace are typed; other characters are dropped without
    // a word. Keys that type nothing (arrows, Delete) work as usual.
    const QString text = key->text();
    if (key->key() == Qt::Key_Backspace || text.isEmpty() || !text.at(0).isPrint())
        return Form::eventFilter(watched, event);
    // Returning true drops the key: a typed "a" passes, while a "-" is dropped because not every
    // character passes isNameCharacter.
    return !std::all_of(text.begin(), text.end(), NewCatalog::isNameCharacter);
}

void frmCreateDB::txtDBName_Change()
{
    // Any text enables Create, even blanks; the trimmed name is judged only when Create is
    // clicked.
    const bool named = !txtDBName->text().isEmpty();
    cmdCreate->setEnabled(named);
    chkCategories->setEnabled(named);
    chkMediums->setEnabled(named);
}

void frmCreateDB::refuseName(const QString &firstLine)
{
    // Each refusal ends the same way: the reason, a line on what to do, then an emptied box with
    // focus, so the user types a new name.
    MsgBox(firstLine + QStringLiteral("\nPlease use another name for the new Catalog, or choose \"Cancel\"."),
           Vb::Information | Vb::OKOnly);
    txtDBName->clear();
    txtDBName->setFocus();
}

void frmCreateDB::cmdCreate_Click()
{
    const QString typed = txtDBName->text();
    // The file is named from the trimmed text, while the messages further down quote the text as
    // typed.
    const QString name = TrimBlanks(typed);
    // The key filter does not see pasted text: the whole name is checked again here.
    if (!NewCatalog::isValidName(name)) {
        refuseName(QStringLiteral("The name of a new Catalog may only hold one to eight letters and digits."));
        return;
    }
    // A name that passes the character check can still be reserved; the message names Sample and
    // Template.
    if (NewCatalog::isReservedName(name)) {
        refuseName(QStringLiteral("'Sample' or 'Template' cannot be used as names for new catalogs."));
        return;
    }
    const QString folder = App().ProgramFolder;
    const QString fileName = name + QStringLiteral(".mdb");
    // An existing file of that name is refused rather than overwritten.
    if (NewCatalog::fileExists(folder, fileName)) {
        refuseName(QStringLiteral("The Catalog \"%1\" already exists.").arg(name));
        return;
    }

    const QString path = FileLists::joinPath(folder, fileName);
    // A path the catalogue files cannot keep gets the shared message; the dialog stays open and
    // the name is left as typed.
    if (!CatalogFiles::isKeepablePath(path)) {
        MsgBox(CatalogFiles::kPathWithLineBreak, Vb::Exclamation | Vb::OKOnly);
        return;
    }

    {
        // The hourglass from the copy until the dialog closes, whatever way the command ends.
        const WaitCursor wait;
        // The copy starts from template.mdb in the program's folder, and the two ticks choose
        // whether default mediums and categories are added. Outcome tests true on success;
        // otherwise its error text ends the failure message.
        const Outcome created = NewCatalog::create(FileLists::joinPath(folder, QStringLiteral("template.mdb")), path,
                                                   chkMediums->isChecked(), chkCategories->isChecked());
        if (created)
            offerSwitch(QStringLiteral("The New Catalog \"%1\" has been created.").arg(typed), path);
        else
            MsgBox(QStringLiteral("The New Catalog \"%1\" could not be created.\n").arg(typed) + created.error().text,
                   Vb::Exclamation | Vb::OKOnly);
    }
    // Reached after success and failure alike, so the dialog closes once creation was tried; the
    // refusals above return before this point and keep it open.
    Unload();
}

void frmCreateDB::offerSwitch(const QString &created, const QString &path)
{
    // Switching is offered only while no other window could be holding the catalogue.
    if (Forms::runtime().windowsOpenBesides(this)) {
        MsgBox(created, Vb::Information | Vb::OKOnly);
        return;
    }
    // Yes is the default answer.
    const int answer = MsgBox(created + QStringLiteral("\nChange the current Catalog to the new Catalog?"),
                              Vb::Question | Vb::YesNo | Vb::DefaultButton1);
    // When switchCatalog fails, the current catalogue stays open, as the message says; No, or a
    // switch that succeeds, adds no further message.
    if (answer == Vb::Yes && !CatalogFiles::switchCatalog(path))
        MsgBox(QStringLiteral("The New Catalog could not be opened.\nThe current Catalog remains open."),
               Vb::Exclamation | Vb::OKOnly);
}
