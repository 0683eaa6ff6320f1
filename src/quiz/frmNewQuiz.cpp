/*
 * The New Quiz dialog takes a name of at most eight lower-case letters and digits. Create then
 * makes a new `.mdb` file of that name in the program's folder, built with `QuizFiles::createLike`
 * from the current quiz database, and offers to switch to it. Three things hold the name box to
 * valid characters: the key filter, the validator and the length limit. `txtDBName_Change` enables
 * Create only while the box holds text. Create checks the name again. A bad or existing name
 * leaves the dialog open for another try. A finished attempt, successful or not, unloads it.
 */
#include "frmNewQuiz.h"

#include "QuizFiles.h"
#include "platform/fields/ControlEvents.h"
#include "platform/filelists/FileLists.h"
#include "platform/forms/Busy.h"
#include "platform/forms/Controls.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPlacement.h"
#include "shell/AppState.h"
#include "shell/SharedRoutines.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

// Both the main Return key and the keypad Enter count.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

} // namespace

frmNewQuiz::frmNewQuiz() : Form(QString::fromLatin1(kName), Kind::Dialog)
{
    setCaption(QStringLiteral(" New Quiz"));
    setFixedClientSizeTwips(3405, 1440);
    Controls::make<&frmNewQuiz::Label1>(this, {}, QStringLiteral("Enter New Quiz Name..."));
    Label1->move(Twips::toPx(240), Twips::toPx(120));
    Label1->adjustSize();
    Controls::make<&frmNewQuiz::txtDBName>(this, {});
    // Eight characters, the same bound the validator's pattern sets.
    txtDBName->setMaxLength(8);
    // Pasted text is held to the same characters the keyboard may type.
    txtDBName->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[a-z0-9]{0,8}")), txtDBName));
    place(txtDBName, 150, 450, 3105, 315);
    Controls::make<&frmNewQuiz::cmdCreate>(this, {120, 960, 1455, 360}, QStringLiteral("C&reate"))
        ->setToolTip(" Use to Create a New Quiz ");
    // `txtDBName_Change` keeps this in step with the box, so an empty name can never be created.
    cmdCreate->setEnabled(false);
    Controls::make<&frmNewQuiz::cmdClose>(this, {1800, 960, 1455, 360}, QStringLiteral("&Cancel"))
        ->setToolTip(" Use to Close this Screen  ");
    setCancelButton(cmdClose);

    ControlEvents *name = ControlEvents::of(txtDBName);
    // Only lower-case letters, digits and Backspace are taken; Enter and the rest are dropped.
    name->KeyPress += [](int &key) {
        // Key 8 is Backspace. Codes outside 1 to 0xFFFF are rejected before being made a `QChar`.
        // Setting the key to 0 drops the keystroke.
        if (key != 8 && !(key > 0 && key < 0x10000 && QuizFiles::isNameCharacter(QChar(key))))
            key = 0;
    };
    // Enter only moves focus to Create when it is enabled; it never creates by itself. Any other
    // key returns false and goes on as usual.
    name->KeyDown += [this](int key, Qt::KeyboardModifiers) {
        if (!isEnter(key))
            return false;
        if (cmdCreate->isEnabled())
            cmdCreate->setFocus();
        return true;
    };
    connect(txtDBName, &QLineEdit::textChanged, this, &frmNewQuiz::txtDBName_Change);
    connect(cmdCreate, &QPushButton::clicked, this, &frmNewQuiz::cmdCreate_Click);
    setCloseButton(cmdClose);
    setWindowMenus(WindowMenus::WhileOpen);
}

void frmNewQuiz::Form_Load()
{
    CenterForm(this);
    txtDBName->setFocus();
}

// Deleting the last character disables Create again.
void frmNewQuiz::txtDBName_Change() { cmdCreate->setEnabled(!txtDBName->text().isEmpty()); }

void frmNewQuiz::cmdCreate_Click()
{
    const QString typed = txtDBName->text();
    // The trimmed name is used for the checks and the file. The messages quote the text as typed.
    const QString name = TrimBlanks(typed);
    const QString folder = App().ProgramFolder;
    const QString fileName = name + QStringLiteral(".mdb");
    // A name put in by the program itself is checked too: the file must stay a plain
    // file in the program's folder.
    const bool valid = QuizFiles::isValidName(name);
    // An invalid name gets no message, only an emptied box. An existing file is reported first.
    // Either way the dialog stays open.
    if (!valid || QuizFiles::fileExists(folder, fileName)) {
        if (valid)
            MsgBox(QStringLiteral("The Quiz \"%1\" already exists.\n"
                                  "Please use another name for the new Quiz, or choose \"Cancel\".")
                       .arg(name),
                   Vb::Information | Vb::OKOnly);
        txtDBName->clear();
        txtDBName->setFocus();
        return;
    }

    const QString path = FileLists::joinPath(folder, fileName);
    // Empty after the copy means success; otherwise it holds the reason, appended to the message.
    QString failure;
    {
        // The wait cursor lives only for the copy, so it is gone before any message box opens.
        const WaitCursor wait;
        failure = QuizFiles::createLike(App().QuizDatabase, path);
    }
    if (failure.isEmpty())
        offerSwitch(typed, path);
    else
        MsgBox(QStringLiteral("The New Quiz \"%1\" could not be created.\n").arg(typed) + failure,
               Vb::Exclamation | Vb::OKOnly);
    // Unloads after success and failure alike; only a rejected name keeps the dialog.
    Unload();
}

void frmNewQuiz::offerSwitch(const QString &typed, const QString &path)
{
    // The first button, Yes, is the default.
    const int answer = MsgBox(QStringLiteral("The New Quiz \"%1\" has been created.\n"
                                             "Change the current Quiz to the new Quiz?")
                                  .arg(typed),
                              Vb::Question | Vb::YesNo | Vb::DefaultButton1);
    // The quiz windows open follow the switch themselves.
    if (answer == Vb::Yes)
        (void)QuizFiles::switchQuiz(path, QStringLiteral("The New Quiz could not be opened."));
}
