#include "frmQuizMaker.h"

#include "MainWindowState.h"
#include "QuizControls.h"
#include "QuizPictures.h"
#include "QuizRules.h"
#include "platform/fields/ControlEvents.h"
#include "platform/fields/EntryFields.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Forms.h"
#include "shell/AppState.h"
#include "shell/SharedRoutines.h"
#include "shell/WindowRoutines.h"
#include "stores/Tables.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int kWidthTwips = 6315;
constexpr int kHeightTwips = 6165;

const QColor kWinnerColour(0, 0, 128); // &H800000
const QColor kOtherColour(255, 0, 0);  // &HFF

// The names the mandatory-field warning gives the five boxes, in their order.
const char *const kFieldNames[] = {"Question", "Answer 1", "Answer 2", "Answer 3", "Answer 4"};

QString textOf(const QWidget *box)
{
    if (auto *edit = qobject_cast<const QPlainTextEdit *>(box))
        return edit->toPlainText();
    return static_cast<const QLineEdit *>(box)->text();
}

void clearBox(QWidget *box)
{
    if (auto *edit = qobject_cast<QPlainTextEdit *>(box))
        edit->clear();
    else
        static_cast<QLineEdit *>(box)->clear();
}

} // namespace

frmQuizMaker::frmQuizMaker() : Form(QString::fromLatin1(kName))
{
    setCaption(QStringLiteral(" QuizMaker"));
    Data1 = new DataControl(this);
    Data1->setRecordSource(QuizTable::Quiz);
    buildControls();
    wireFocusRules();
    connect(Data1, &DataControl::Reposition, this, &frmQuizMaker::Data1_Reposition);
}

frmQuizMaker::~frmQuizMaker() = default;

QLineEdit *frmQuizMaker::addAnswerBox(const char *name, const char *field, int top)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(40);
    box->setToolTip(QStringLiteral(" One of Four Answers "));
    place(box, 150, top, 4290, 315);
    Data1->bind(box, QString::fromLatin1(field));
    return box;
}

void frmQuizMaker::buildButtons()
{
    cmdAdd = quizButton(this, "cmdAdd", QStringLiteral("&Add"), 4650, 150, " Use to Add a New Question  ");
    const Controls::RecordMoves moves = Controls::recordMoveButtons(this, 2475, 150, 360);
    cmdFirst = moves.first;
    cmdPrevious = moves.previous;
    cmdNext = moves.next;
    cmdLast = moves.last;

    cmdDelete = quizButton(this, "cmdDelete", QStringLiteral("&Delete"), 4650, 600,
                           " Use to Delete Currently Displayed Question ");
    cmdConfirm =
        quizButton(this, "cmdConfirm", QStringLiteral("&Confirm"), 4650, 1050, " Use to Confirm Current Update ");
    cmdCancel = quizButton(this, "cmdCancel", QStringLiteral("Cance&l"), 4650, 1500, " Use to Cancel Current Update ");
    cmdConfirm->setEnabled(false);
    cmdCancel->setEnabled(false);
    cmdOpen =
        quizButton(this, "cmdOpen", QStringLiteral("&Open Quiz..."), 4650, 2400, " Use to Open an Existing Quiz ");
    cmdNew = quizButton(this, "cmdNew", QStringLiteral("&New Quiz..."), 4650, 2850, " Use to Create a New Quiz ");
    cmdDestroy = quizButton(this, "cmdDestroy", QStringLiteral("Destroy &Quiz..."), 3000, 5325, nullptr);
    cmdClose = quizButton(this, "cmdClose", QStringLiteral("&Close"), 4650, 5325, " Use to Close this Screen ");
    setCancelButton(cmdClose);

    connect(cmdAdd, &QPushButton::clicked, this, &frmQuizMaker::AddNewRecord);
    connect(cmdFirst, &QPushButton::clicked, this, &frmQuizMaker::MoveFirst);
    connect(cmdPrevious, &QPushButton::clicked, this, &frmQuizMaker::MovePrevious);
    connect(cmdNext, &QPushButton::clicked, this, &frmQuizMaker::MoveNext);
    connect(cmdLast, &QPushButton::clicked, this, &frmQuizMaker::MoveLast);
    connect(cmdDelete, &QPushButton::clicked, this, &frmQuizMaker::DeleteRecord);
    connect(cmdConfirm, &QPushButton::clicked, this, &frmQuizMaker::ConfirmUpdate);
    connect(cmdCancel, &QPushButton::clicked, this, &frmQuizMaker::CancelUpdate);
    connect(cmdOpen, &QPushButton::clicked, this, &frmQuizMaker::cmdOpen_Click);
    connect(cmdNew, &QPushButton::clicked, this, &frmQuizMaker::cmdNew_Click);
    connect(cmdDestroy, &QPushButton::clicked, this, &frmQuizMaker::cmdDestroy_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
}

void frmQuizMaker::buildControls()
{
    buildButtons();

    // The question is kept apart from the data control, which binds one-line boxes only;
    // the reposition handler shows it and the save writes it.
    txtQuestion = new QPlainTextEdit(this);
    txtQuestion->setObjectName(QStringLiteral("txtQuestion"));
    txtQuestion->setToolTip(QStringLiteral(" Currently Displayed Question "));
    txtQuestion->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtQuestion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    place(txtQuestion, 150, 675, 4290, 2565);
    txtAns1 = addAnswerBox("txtAns1", "Answer1", 3465);
    txtAns2 = addAnswerBox("txtAns2", "Answer2", 3915);
    txtAns3 = addAnswerBox("txtAns3", "Answer3", 4365);
    txtAns4 = addAnswerBox("txtAns4", "Answer4", 4815);

    lblTotal = new QLabel(this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    lblTotal->setToolTip(QStringLiteral(" Total Number of Questions for this Quiz "));
    place(lblTotal, 225, 5325, 2700, 195);

    const QPixmap star = QuizPictures::star();
    for (int i = 0; i < 4; ++i) {
        auto *img = new QLabel(this);
        img->setObjectName(QStringLiteral("imgStar_%1").arg(i));
        img->setPixmap(star);
        img->setAlignment(Qt::AlignCenter);
        img->setToolTip(QStringLiteral(" Correct Answer appears to Left "));
        place(img, 4650, 3450 + 450 * i, 360, 360);
        img->hide();
        imgStar.append(img);
    }

    QWidget *order[] = {cmdAdd,  cmdFirst,  cmdPrevious, cmdNext,   cmdLast, txtQuestion, txtAns1,    txtAns2, txtAns3,
                        txtAns4, cmdDelete, cmdConfirm,  cmdCancel, cmdOpen, cmdNew,      cmdDestroy, cmdClose};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
}

QList<QWidget *> frmQuizMaker::entryBoxes() const { return {txtQuestion, txtAns1, txtAns2, txtAns3, txtAns4}; }

QList<QLineEdit *> frmQuizMaker::answerBoxes() const { return {txtAns1, txtAns2, txtAns3, txtAns4}; }

void frmQuizMaker::wireFocusRules()
{
    const QList<QWidget *> boxes = entryBoxes();
    for (int i = 0; i < boxes.size(); ++i) {
        ControlEvents::of(boxes[i])->GotFocus = [this, i] { box_GotFocus(i); };
        // Enter moves along the boxes to Confirm, whatever shift keys are held.
        QWidget *next = i + 1 < boxes.size() ? boxes[i + 1] : static_cast<QWidget *>(cmdConfirm);
        EntryFields::enterMovesTo(boxes[i], [next] { return next; });
    }
    for (QLineEdit *answer : answerBoxes())
        EntryFields::discardEnter(answer);
    EntryFields::viewOnlyWhileBrowsing(
        txtQuestion, [this] { return AddingQuestion; },
        [this]() -> QWidget * { return cmdAdd->isEnabled() ? cmdAdd : cmdClose; });
}

void frmQuizMaker::Form_Load()
{
    WinnerSlot = 0;
    setBrowsingLook(true);
    AddingQuestion = false;
    resizeTwips(kWidthTwips, kHeightTwips);
    CenterForm(this);
    Data1->setDatabaseName(App().QuizPathAndName);
    Data1->Refresh();
    Show();
    // A sizeable frame without the maximise button.
    const Qt::WindowFlags frameFlags = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                       | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    if (auto *frame = qobject_cast<QMdiSubWindow *>(host()); frame && frame->windowFlags() != frameFlags) {
        frame->setWindowFlags(frameFlags);
        Show();
    }
    showQuizContent();
    MainWindowState::ToolbarCheck(this, true);
    MainWindowState::MenuCheck(this, true);
    MainWindowState::EnableMenus();
}

void frmQuizMaker::Form_Activate()
{
    MainWindowState::MenuCheck(this, true);
    MainWindowState::EnableMenus();
    MainWindowState::ToolbarCheck(this, true);
}

void frmQuizMaker::Form_Deactivate()
{
    MainWindowState::MenuCheck(this, false);
    MainWindowState::DisableMenus();
    MainWindowState::ToolbarCheck(this, false);
}

void frmQuizMaker::Form_Unload(bool &)
{
    // A question still being added when the window closes is dropped: stored now it
    // would lack the right answer and the Used flag that only Confirm writes. The window
    // leaves adding before it goes, so that the focus passing through its boxes on the
    // way out does not warn about fields the user has given up.
    if (AddingQuestion) {
        Data1->recordset().cancelUpdate();
        AddingQuestion = false;
    }
    Form_Deactivate();
}

void frmQuizMaker::Form_Resize()
{
    if (!isMinimized())
        resizeTwips(kWidthTwips, kHeightTwips);
}

bool frmQuizMaker::isEmpty() { return !Data1->isOpen() || Data1->recordset().recordCount() == 0; }

void frmQuizMaker::showCurrentQuiz()
{
    Data1->setDatabaseName(App().QuizPathAndName);
    Data1->Refresh();
    showQuizContent();
    // Delete may have changed with the quiz: the main window's Data menu and record buttons
    // follow it, so that they never offer a delete in a quiz that has no question.
    if (Forms::runtime().activeChild() == this) {
        MainWindowState::MenuCheck(this, true);
        MainWindowState::ToolbarCheck(this, true);
    }
}

void frmQuizMaker::showQuizContent()
{
    // Everything shown comes from the quiz just bound, never from the one before it.
    if (isEmpty()) {
        RefreshDeleteButton();
        lblTotal->setText(QuizRules::totalText(0));
        clearWinnerMarking();
        return;
    }
    cmdDelete->setEnabled(true);
    showTotal();
    Data1->moveFirst();
}

void frmQuizMaker::showTotal()
{
    Data1->moveLast();
    lblTotal->setText(QuizRules::totalText(Data1->recordset().recordCount()));
}

// ---- looks and modes ---------------------------------------------------------------------

void frmQuizMaker::setBrowsingLook(bool browsing)
{
    for (QWidget *box : entryBoxes()) {
        QWidget *surface = box == txtQuestion ? txtQuestion->viewport() : box;
        if (browsing)
            surface->setCursor(Qt::ArrowCursor);
        else
            surface->unsetCursor();
        QPalette p = box->palette();
        p.setColor(QPalette::Base, palette().color(browsing ? QPalette::Button : QPalette::HighlightedText));
        box->setPalette(p);
    }
}

void frmQuizMaker::BeginEditMode()
{
    setBrowsingLook(false);
    for (QPushButton *b :
         {cmdAdd, cmdDelete, cmdOpen, cmdNew, cmdClose, cmdFirst, cmdPrevious, cmdNext, cmdLast, cmdDestroy})
        b->setEnabled(false);
    cmdConfirm->setEnabled(true);
    cmdCancel->setEnabled(true);
    MainWindowState::MenuCheck(this, true);
    MainWindowState::ToolbarCheck(this, true);
    lblTotal->hide();
    txtQuestion->setFocus();
}

void frmQuizMaker::EndEditMode()
{
    setBrowsingLook(true);
    if (isEmpty())
        RefreshDeleteButton();
    else
        cmdDelete->setEnabled(true);
    for (QPushButton *b : {cmdFirst, cmdPrevious, cmdNext, cmdLast, cmdAdd, cmdOpen, cmdNew, cmdClose, cmdDestroy})
        b->setEnabled(true);
    cmdConfirm->setEnabled(false);
    cmdCancel->setEnabled(false);
    lblTotal->show();
    MainWindowState::MenuCheck(this, true);
    MainWindowState::ToolbarCheck(this, true);
    // Browsing again: no key typed next may reach the question now shown.
    EntryFields::handFocusFromFields(this, cmdAdd);
}

void frmQuizMaker::RefreshDeleteButton()
{
    cmdDelete->setEnabled(false);
    lblTotal->clear();
}

// ---- the question shown ------------------------------------------------------------------

void frmQuizMaker::showQuestionText()
{
    Recordset &rs = Data1->recordset();
    if (rs.isOpen() && rs.editMode() == Recordset::EditAdd)
        txtQuestion->clear();
    else if (rs.isOpen() && rs.hasCurrent())
        txtQuestion->setPlainText(rs.text(QStringLiteral("Question")));
    else if (isEmpty())
        txtQuestion->clear();
}

void frmQuizMaker::Data1_Reposition()
{
    showQuestionText();
    Recordset &rs = Data1->recordset();
    if (!rs.isOpen())
        return;
    const QVariant winner = rs.value(QStringLiteral("Winner"));
    bool ok = false;
    const int k = winner.isNull() ? 0 : winner.toInt(&ok);
    if (rs.lastError().isError() || !ok || k < 1 || k > 4)
        return; // no row, or a winner this editor did not write: stars and colours stay
    markWinner(k, !AddingQuestion);
}

void frmQuizMaker::markWinner(int k, bool stars)
{
    if (k < 1 || k > 4)
        return;
    const QList<QLineEdit *> answers = answerBoxes();
    for (int i = 0; i < 4; ++i) {
        if (stars)
            imgStar[i]->setVisible(i == k - 1);
        QPalette p = answers[i]->palette();
        p.setColor(QPalette::Text, i == k - 1 ? kWinnerColour : kOtherColour);
        answers[i]->setPalette(p);
    }
}

void frmQuizMaker::clearWinnerMarking()
{
    for (QLabel *star : std::as_const(imgStar))
        star->hide();
    for (QLineEdit *answer : answerBoxes()) {
        QPalette p = answer->palette();
        p.setColor(QPalette::Text, palette().color(QPalette::Text));
        answer->setPalette(p);
    }
}

int frmQuizMaker::shownStar() const
{
    for (int i = 0; i < imgStar.size(); ++i)
        if (!imgStar[i]->isHidden())
            return i;
    return -1;
}

// ---- focus rules -------------------------------------------------------------------------

bool frmQuizMaker::mandatoryFieldsFilled(int upTo)
{
    // The first box before `upTo` that holds only blanks is emptied and gets the focus.
    const QList<QWidget *> boxes = entryBoxes();
    for (int i = 0; i < upTo; ++i) {
        if (!TrimBlanks(textOf(boxes[i])).isEmpty())
            continue;
        clearBox(boxes[i]);
        MandatoryFieldMessage(QString::fromLatin1(kFieldNames[i]));
        boxes[i]->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void frmQuizMaker::box_GotFocus(int box)
{
    if (!AddingQuestion) {
        // A stored question cannot be typed into: the focus moves on at once.
        QPushButton *to = cmdAdd->isEnabled() ? cmdAdd : cmdClose;
        ControlEvents::handOn(entryBoxes().at(box), to->isEnabled() ? to : nullptr);
        return;
    }
    mandatoryFieldsFilled(box);
}
