#include "frmQuizMaker.h"

#include "QuizControls.h"
#include "QuizFiles.h"
#include "QuizPictures.h"
#include "QuizRules.h"
#include "platform/fields/ControlEvents.h"
#include "platform/fields/EntryFields.h"
#include "platform/fields/MandatoryFields.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Forms.h"
#include "platform/forms/WindowPlacement.h"
#include "shell/AppState.h"
#include "shell/SharedRoutines.h"
#include "stores/QuizStore.h"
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

} // namespace

frmQuizMaker::frmQuizMaker()
    : RecordWindow(QString::fromLatin1(kName),
                   {.name = QStringLiteral("Question"), .notStoredIcon = Vb::Exclamation, .saysDroppedOnClose = false})
{
    setCaption(QStringLiteral(" QuizMaker"));
    Data1 = new DataControl(this);
    Data1->setRecordSource(QuizTable::Quiz);
    buildControls();
    wireFocusRules();

    QList<Mandatory::Field> mandatory;
    for (int i = 0; i < entryBoxes().size(); ++i)
        mandatory.append({entryBoxes().at(i), QString::fromLatin1(kFieldNames[i])});
    declareControls({.add = cmdAdd,
                     .remove = cmdDelete,
                     .confirm = cmdConfirm,
                     .cancel = cmdCancel,
                     .close = cmdClose,
                     .moves = {cmdFirst, cmdPrevious, cmdNext, cmdLast},
                     .browse = {cmdOpen, cmdNew, cmdDestroy},
                     .fields = entryBoxes(),
                     .mandatory = mandatory});
    connect(Data1, &DataControl::Reposition, this, &frmQuizMaker::Data1_Reposition);
    // The question shown is a row of the quiz file's questions. Nothing but this window
    // deletes one while it is open, so none is ever gone: what is on show is read where
    // it stands, once the save, the cancel or the delete has read the questions again.
    // Opened by Form_Load itself: the path not yet moved onto the record window.
    declareShown({.table = QuizTable::Quiz,
                  .data = Data1,
                  .reread = [this](const QVariant &) { return shownNow(); },
                  .opensOnLoad = false});
}

frmQuizMaker::~frmQuizMaker() = default;

QLineEdit *frmQuizMaker::addAnswerBox(const char *name, int position, int top)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(40);
    box->setToolTip(QStringLiteral(" One of Four Answers "));
    place(box, 150, top, 4290, 315);
    Data1->bind(box, QuizCol::answer(position));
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
    cmdConfirm = quizButton(this, "cmdConfirm", QStringLiteral("&Confirm"), 4650, 1050,
                            " Use to Confirm Current Update ");
    cmdCancel = quizButton(this, "cmdCancel", QStringLiteral("Cance&l"), 4650, 1500, " Use to Cancel Current Update ");
    cmdConfirm->setEnabled(false);
    cmdCancel->setEnabled(false);
    cmdOpen = quizButton(this, "cmdOpen", QStringLiteral("&Open Quiz..."), 4650, 2400,
                         " Use to Open an Existing Quiz ");
    cmdNew = quizButton(this, "cmdNew", QStringLiteral("&New Quiz..."), 4650, 2850, " Use to Create a New Quiz ");
    cmdDestroy = quizButton(this, "cmdDestroy", QStringLiteral("Destroy &Quiz..."), 3000, 5325, nullptr);
    cmdClose = quizButton(this, "cmdClose", QStringLiteral("&Close"), 4650, 5325, " Use to Close this Screen ");
    setCancelButton(cmdClose);

    connect(cmdOpen, &QPushButton::clicked, this, &frmQuizMaker::cmdOpen_Click);
    connect(cmdNew, &QPushButton::clicked, this, &frmQuizMaker::cmdNew_Click);
    connect(cmdDestroy, &QPushButton::clicked, this, &frmQuizMaker::cmdDestroy_Click);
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
    txtAns1 = addAnswerBox("txtAns1", 1, 3465);
    txtAns2 = addAnswerBox("txtAns2", 2, 3915);
    txtAns3 = addAnswerBox("txtAns3", 3, 4365);
    txtAns4 = addAnswerBox("txtAns4", 4, 4815);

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

    Controls::tabChain({cmdAdd, cmdFirst, cmdPrevious, cmdNext, cmdLast, txtQuestion, txtAns1, txtAns2, txtAns3,
                        txtAns4, cmdDelete, cmdConfirm, cmdCancel, cmdOpen, cmdNew, cmdDestroy, cmdClose});
}

QList<QWidget *> frmQuizMaker::entryBoxes() const { return {txtQuestion, txtAns1, txtAns2, txtAns3, txtAns4}; }

QList<QLineEdit *> frmQuizMaker::answerBoxes() const { return {txtAns1, txtAns2, txtAns3, txtAns4}; }

void frmQuizMaker::wireFocusRules()
{
    for (QLineEdit *answer : answerBoxes())
        EntryFields::discardEnter(answer);
    EntryFields::viewOnlyWhileBrowsing(
        txtQuestion, [this] { return isAdding(); }, [this] { return browseFocus(); });
}

void frmQuizMaker::Form_Load()
{
    WinnerSlot = 0;
    resizeTwips(kWidthTwips, kHeightTwips);
    CenterForm(this);
    (void)openRecords(App().QuizPathAndName); // told there when the quiz cannot be read
    Show();
    // A sizeable frame without the maximise button.
    const Qt::WindowFlags frameFlags = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                       | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    if (auto *frame = qobject_cast<QMdiSubWindow *>(host()); frame && frame->windowFlags() != frameFlags) {
        frame->setWindowFlags(frameFlags);
        Show();
    }
    showQuizContent();
    Forms::runtime().reportState(this, true);
    Forms::runtime().showWindowMenus(true);
}

void frmQuizMaker::Form_Resize()
{
    if (!isMinimized())
        resizeTwips(kWidthTwips, kHeightTwips);
}

Result<int> frmQuizMaker::questionCount() const
{
    const Result<QuizStore::QuestionSpan> span = QuizStore(App().QuizDatabase).questionSpan();
    if (!span)
        return span.error();
    return span->count;
}

bool frmQuizMaker::isEmpty() const
{
    const Result<int> count = questionCount();
    return count && *count == 0;
}

void frmQuizMaker::showNothing()
{
    Data1->clearControls();
    txtQuestion->clear();
    lblTotal->clear();
    clearWinnerMarking();
}

void frmQuizMaker::tellUnreadable(const DbError &error) const { QuizFiles::tellUnreadable(error); }

Result<RecordFollower::State> frmQuizMaker::shownNow()
{
    // Opened again when a read before failed: the quiz may be readable now.
    if (!Data1->isOpen()) {
        Data1->setDatabaseName(App().QuizPathAndName);
        if (const Outcome opened = Data1->Refresh(); !opened) {
            showNothing();
            return opened.error();
        }
    }
    // The quiz is read through first: its total may come from its index alone, beside
    // questions that cannot be read. Nothing of one that cannot be read is shown.
    const Outcome checked = QuizStore(App().QuizDatabase).check();
    const Result<int> count = checked ? questionCount() : Result<int>(checked.error());
    if (!count) {
        showNothing();
        return count.error();
    }
    // Read again after it could not be, the question it stands on shows again whole.
    if (shownState() == RecordFollower::State::Unreadable && Data1->recordset().hasCurrent())
        Data1->showCurrent();
    return *count == 0 ? RecordFollower::State::Empty : RecordFollower::State::Shown;
}

void frmQuizMaker::showCurrentQuiz()
{
    // A quiz that cannot be read is told by the opening, and shows nothing.
    if (openRecords(App().QuizPathAndName))
        showQuizContent();
}

void frmQuizMaker::showQuizContent()
{
    // Everything shown comes from the quiz just bound, never from the one before it: an
    // empty one has no star and a total of 0; one that cannot be read shows nothing, as
    // its reading showed.
    const Result<int> count = questionCount();
    if (!count.ok() || *count > 0)
        return;
    lblTotal->setText(QuizRules::totalText(0));
    clearWinnerMarking();
}

void frmQuizMaker::stateApplied()
{
    // The question is typed into its viewport, which the entry look leaves alone.
    txtQuestion->viewport()->setCursor(isEntering() ? Qt::IBeamCursor : Qt::ArrowCursor);
    lblTotal->setHidden(isEntering());
    if (showsRecord()) {
        const Result<int> count = questionCount();
        lblTotal->setText(count ? QuizRules::totalText(*count) : QString());
    }
}

// ---- the question shown ------------------------------------------------------------------

void frmQuizMaker::showQuestionText()
{
    Recordset &rs = Data1->recordset();
    if (rs.isOpen() && rs.editMode() == Recordset::EditAdd)
        txtQuestion->clear();
    else if (rs.isOpen() && rs.hasCurrent())
        txtQuestion->setPlainText(rs.text(QuizCol::Question));
    else if (isEmpty())
        txtQuestion->clear();
}

void frmQuizMaker::Data1_Reposition()
{
    showQuestionText();
    Recordset &rs = Data1->recordset();
    if (!rs.isOpen())
        return;
    const QVariant winner = rs.value(QuizCol::Winner);
    bool ok = false;
    const int k = winner.isNull() ? 0 : winner.toInt(&ok);
    if (!ok || k < 1 || k > 4)
        return; // no row, or a winner this editor did not write: stars and colours stay
    markWinner(k, !isAdding());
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

// A stored question cannot be typed into: the focus moves on at once.
QWidget *frmQuizMaker::browseFocus() const { return cmdAdd->isEnabled() ? cmdAdd : cmdClose; }
