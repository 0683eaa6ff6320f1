#include "frmQuiz.h"

#include "QuizControls.h"
#include "QuizFiles.h"
#include "QuizPictures.h"
#include "platform/filelists/PickFile.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPlacement.h"
#include "platform/grid/FlexGrid.h"
#include "shell/AppState.h"
#include "stores/QuizStore.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <tuple>

namespace {

void setPointSize(QWidget *w, double points, bool bold = false)
{
    QFont f = w->font();
    f.setPointSizeF(points);
    f.setBold(bold);
    w->setFont(f);
}

QLabel *label(QWidget *parent, const char *name, const QString &text, Qt::Alignment align)
{
    auto *l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

} // namespace

frmQuiz::frmQuiz() : Form(QString::fromLatin1(kName))
{
    // The outer size 9210 by 5685 twips less the fixed single border and caption.
    setFixedClientSizeTwips(9120, 5280);
    buildControls();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &frmQuiz::Timer1_Timer);
}

frmQuiz::~frmQuiz() = default;

QLabel *frmQuiz::addValueBox(const char *name, int top, const char *tip, bool red)
{
    QLabel *box = label(this, name, QString(), Qt::AlignRight);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setToolTip(QString::fromLatin1(tip));
    setPointSize(box, 12, true);
    if (red) {
        QPalette p = box->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        box->setPalette(p);
    }
    place(box, 4350, top, 990, 360);
    return box;
}

void frmQuiz::buildControls()
{
    lblQNumber = label(this, "lblQNumber", QString(), Qt::AlignLeft);
    lblQNumber->setToolTip(QStringLiteral(" Total Questions for Current Game "));
    place(lblQNumber, 150, 150, 2000, 240);
    lblQNumber->hide();

    optPractice = new QRadioButton(QStringLiteral("Practice"), this);
    optPractice->setObjectName(QStringLiteral("optPractice"));
    optPractice->setToolTip(QStringLiteral(" 10 Questions, Results not Recorded "));
    place(optPractice, 2550, 150, 1140, 240);
    optPractice->setChecked(true);
    optGame = new QRadioButton(QStringLiteral("Official"), this);
    optGame->setObjectName(QStringLiteral("optGame"));
    optGame->setToolTip(QStringLiteral(" 20 Questions, Results may be Recorded "));
    place(optGame, 4125, 150, 1140, 240);

    // The program fills the question box; the player only clicks it to start a game.
    txtQuestion = new QPlainTextEdit(kQuizInvitation, this);
    txtQuestion->setObjectName(QStringLiteral("txtQuestion"));
    txtQuestion->setReadOnly(true);
    txtQuestion->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtQuestion->setToolTip(QStringLiteral(" Click to Start a New Game "));
    setPointSize(txtQuestion, 9.75);
    place(txtQuestion, 150, 525, 5190, 1515);
    txtQuestion->viewport()->installEventFilter(this);

    buildResultArea();
    buildAnswers();
}

void frmQuiz::buildResultArea()
{
    Grid1 = new FlexGrid(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setFixedRows(0);
    Grid1->setRows(10);
    Grid1->setCols(4);
    Grid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid1->setSelectionMode(QAbstractItemView::NoSelection);
    Grid1->verticalHeader()->setMinimumSectionSize(1);
    for (int row = 0; row < 10; ++row)
        Grid1->setRowHeightTwips(row, 246);
    place(Grid1, 150, 2175, 2340, 2490);

    fraMedals = new QGroupBox(this);
    fraMedals->setObjectName(QStringLiteral("fraMedals"));
    setPointSize(fraMedals, 9.75);
    place(fraMedals, 2700, 2550, 1440, 2115);
    fraMedals->hide();
    lblMedal = label(fraMedals, "lblMedal", QString(), Qt::AlignHCenter);
    place(lblMedal, 75, 225, 1305, 195);
    imgMedals = label(fraMedals, "imgMedals", QString(), Qt::AlignHCenter);
    imgMedals->setToolTip(QStringLiteral(" Current Potential Medal "));
    place(imgMedals, 375, 525, 690, 990);
    lblMedalType = label(fraMedals, "lblMedalType", QString(), Qt::AlignHCenter);
    place(lblMedalType, 60, 1650, 1335, 195);

    // Both captions end at the right edge of the boxes below them, however wide the font.
    for (const auto &[caption, left, top] :
         {std::tuple{"Question's Current Value:", 3525, 2175}, std::tuple{"Score:", 4845, 2925}}) {
        QLabel *l = label(this, nullptr, QString::fromLatin1(caption), Qt::AlignRight);
        l->setObjectName(QStringLiteral("Label_%1").arg(Label.size()));
        const int right = Twips::toPx(5340);
        const int width = qMax(right - Twips::toPx(left), l->sizeHint().width());
        l->setGeometry(right - width, Twips::toPx(top), width, Twips::toPx(240));
        Label.append(l);
    }
    lblQValue = addValueBox("lblQValue", 2475, " Current Value for Current Question ", true);
    lblScore = addValueBox("lblScore", 3225, " Current Score for this Game ", false);
}

void frmQuiz::buildAnswers()
{
    Frame1 = new QGroupBox(QStringLiteral(" Answers "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    place(Frame1, 5475, 150, 3465, 4065);
    for (int i = 0; i < 4; ++i) {
        QLabel *answer = label(Frame1, nullptr, QString(), Qt::AlignLeft);
        answer->setObjectName(QStringLiteral("lblAnswer_%1").arg(i));
        answer->setFrameShape(QFrame::Box);
        answer->setWordWrap(true);
        answer->setTextFormat(Qt::PlainText);
        answer->setToolTip(QStringLiteral(" Click to Select Answer "));
        answer->setEnabled(false);
        setPointSize(answer, 9.75);
        place(answer, 150, 375 + 900 * i, 3165, 765);
        answer->installEventFilter(this);
        lblAnswer.append(answer);
    }

    cmdScoreBoard = quizButton(this, "cmdScoreBoard", QStringLiteral("Score&board..."), 5880, 4320, nullptr);
    cmdOpen = quizButton(this, "cmdOpen", QStringLiteral("&Open Quiz..."), 7500, 4320,
                         " Use to Open an Existing Quiz ");
    cmdStart = quizButton(this, "cmdStart", QStringLiteral("&Start"), 4200, 4815, " Use to Start a New Game ");
    cmdQuit = quizButton(this, "cmdQuit", QStringLiteral("&Quit"), 5850, 4815, " Use to End Current Game ");
    cmdQuit->setEnabled(false);
    cmdClose = quizButton(this, "cmdClose", QStringLiteral("&Close"), 7500, 4815, " Use to Close this Screen ");
    setCancelButton(cmdClose);

    connect(cmdStart, &QPushButton::clicked, this, &frmQuiz::StartGame);
    connect(cmdQuit, &QPushButton::clicked, this, &frmQuiz::EndGame);
    setCloseButton(cmdClose);
    setWindowMenus(WindowMenus::WhileOpen);
    connect(cmdOpen, &QPushButton::clicked, this, &frmQuiz::cmdOpen_Click);
    connect(cmdScoreBoard, &QPushButton::clicked, this, &frmQuiz::cmdScoreBoard_Click);
}

bool frmQuiz::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == txtQuestion->viewport())
            txtQuestion_Click();
        const qsizetype answer = lblAnswer.indexOf(qobject_cast<QLabel *>(watched));
        if (answer >= 0)
            lblAnswer_Click(int(answer));
    }
    return Form::eventFilter(watched, event);
}

void frmQuiz::Form_Load()
{
    setCaption(QStringLiteral(" Quiz (") + App().QuizPathAndName + u')');
    CenterForm(this);
    m_random.seedFromClock();
    GameInProgress = false;
    ClearResults();
    (App().OfficialQuizDefault ? optGame : optPractice)->setChecked(true);
}

void frmQuiz::Form_Unload(bool &)
{
    if (GameInProgress)
        EndGame();
}

qint64 frmQuiz::shownQuestionId() const { return GameInProgress && !DrawnIDs.isEmpty() ? DrawnIDs.last() : 0; }

// ---- the game --------------------------------------------------------------------------

void frmQuiz::StartGame()
{
    QuizFile = App().QuizDatabase;
    const Result<QuizStore::QuestionSpan> span = QuizStore(QuizFile).questionSpan();
    if (!span) {
        refuseStart(QuizFiles::unreadableText(span.error(), QStringLiteral("Game aborted.")));
        return;
    }
    if (span->count == 0) {
        refuseStart(QStringLiteral("This Quiz contains no questions.  Game aborted."));
        return;
    }
    FirstQuestionID = span->firstId;
    LastQuestionID = span->lastId;
    const bool official = !optPractice->isChecked();
    // An official game that ran out of questions would end before its twentieth and could
    // never be recorded, so it does not start; a practice game plays what there is.
    const Result<QList<qint64>> unused = freeQuestionIds();
    if (!unused) {
        refuseStart(QuizFiles::unreadableText(unused.error(), QStringLiteral("Game aborted.")));
        return;
    }
    if (official && unused->size() < QuizRules::kOfficialQuestions) {
        refuseStart(QuizRules::tooFewQuestionsText(int(unused->size())));
        return;
    }
    GameInProgress = true;
    MarkRefusalTold = false;
    DrawnIDs.clear();
    AnswerResults.clear();

    setIdleButtonsEnabled(false);
    lblQNumber->show();
    GameScore = QuestionNumber = CorrectCount = WrongCount = 0;
    lblScore->setText(QStringLiteral("0"));
    if (!official) {
        QuestionCount = QuizRules::kPracticeQuestions;
    } else {
        QuestionCount = QuizRules::kOfficialQuestions;
        showMedal(QuizRules::Gold);
        lblMedal->setText(QStringLiteral("Possible:"));
        fraMedals->show();
    }
    setAnswersEnabled(true);
    NextQuestion();
}

void frmQuiz::refuseStart(const QString &text)
{
    QuizFile = Database();
    MsgBox(text, Vb::Exclamation | Vb::OKOnly);
}

void frmQuiz::NextQuestion()
{
    setCursor(Qt::WaitCursor);
    ChosenAnswer = 0;
    txtQuestion->clear();
    clearAnswers();
    const Result<bool> drawn = DrawQuestion();
    unsetCursor();
    if (!drawn.ok()) {
        unreadableDuringGame(drawn.error());
        return;
    }
    if (!*drawn) {
        outOfQuestions();
        return;
    }
    ++QuestionNumber;
    lblQNumber->setText(QStringLiteral("Question %1 of  %2").arg(QuestionNumber).arg(QuestionCount));
    lblQNumber->adjustSize();
    QuestionValue = QuizRules::kStartValue;
    lblQValue->setText(QString::number(QuestionValue));
    cmdQuit->setEnabled(true);
    cmdQuit->setFocus();
    Timer1->start();
}

Result<bool> frmQuiz::DrawQuestion()
{
    // Only the questions no game holds are drawn, each equally likely, so the draw ends
    // even when the file holds fewer free questions than the game still needs.
    const Result<QList<qint64>> free = freeQuestionIds();
    if (!free)
        return free.error();
    QList<qint64> candidates = *free;
    for (const qint64 id : std::as_const(DrawnIDs))
        candidates.removeOne(id);
    const QuizStore quiz(QuizFile);
    while (const std::optional<qint64> id = QuizRules::pickQuestion(candidates, m_random.next())) {
        candidates.removeOne(*id);
        // Deleted, or taken by a game in another window, meanwhile: another is drawn.
        const Result<std::optional<QuizStore::Question>> question = quiz.freeQuestion(*id);
        if (!question)
            return question.error();
        if (!question->has_value())
            continue;
        DrawnIDs.append(*id);
        const QuizStore::Question &q = **question;
        ShownWinner = q.winner;
        txtQuestion->setPlainText(q.text);
        for (int i = 0; i < 4; ++i)
            lblAnswer[i]->setText(q.answers.value(i));
        if (const Outcome marked = quiz.markDrawn(*id); !marked && !MarkRefusalTold) {
            // The game still asks each question once: it remembers what it drew.
            MarkRefusalTold = true;
            MsgBox(QStringLiteral("The Quiz could not mark this question as in use:\n") + marked.error().text
                       + QStringLiteral("\nA game in another window may ask it too."),
                   Vb::Exclamation | Vb::OKOnly);
        }
        return true;
    }
    return false;
}

Result<QList<qint64>> frmQuiz::freeQuestionIds() const
{
    return QuizStore(QuizFile).freeQuestionIds(FirstQuestionID, LastQuestionID);
}

void frmQuiz::outOfQuestions()
{
    MsgBox(QStringLiteral("This Quiz contains no more unused questions.  Game ended."), Vb::Exclamation | Vb::OKOnly);
    EndGame();
}

void frmQuiz::unreadableDuringGame(const DbError &error)
{
    // Not taken for a quiz that has run out of questions.
    QuizFiles::tellUnreadable(error, QStringLiteral("Game ended."));
    EndGame();
}

void frmQuiz::Timer1_Timer()
{
    if (QuestionValue <= 0) {
        Timer1->stop();
        return;
    }
    --QuestionValue;
    lblQValue->setText(QString::number(QuestionValue));
    if (QuestionValue == 0)
        Timer1->stop();
}

void frmQuiz::lblAnswer_Click(int index)
{
    if (!GameInProgress || !lblAnswer[index]->isEnabled() || QuestionNumber == 0)
        return;
    ChosenAnswer = index + 1;
    CheckAnswer();
}

void frmQuiz::txtQuestion_Click()
{
    if (!GameInProgress)
        StartGame();
}

void frmQuiz::CheckAnswer()
{
    Timer1->stop();
    const bool right = ShownWinner == ChosenAnswer;
    if (right) {
        ++CorrectCount;
        GameScore += QuestionValue;
        lblScore->setText(QString::number(GameScore));
    } else {
        ++WrongCount;
    }
    AnswerResults.append(right);
    ShowResults();
    if (!fraMedals->isHidden()) {
        const QuizRules::Medal medal = QuizRules::medalForWrongAnswers(WrongCount);
        if (medal == QuizRules::NoMedal)
            fraMedals->hide();
        else
            showMedal(medal);
    }
    lblQValue->clear();
    if (QuestionNumber >= QuestionCount)
        GameOver();
    else
        NextQuestion();
}

void frmQuiz::showMedal(QuizRules::Medal medal)
{
    m_shownMedal = medal;
    imgMedals->setPixmap(QuizPictures::medal(medal));
    lblMedalType->setText(QuizRules::medalCaption(medal));
}

void frmQuiz::clearAnswers()
{
    for (QLabel *answer : std::as_const(lblAnswer))
        answer->clear();
}

void frmQuiz::setAnswersEnabled(bool enabled)
{
    for (QLabel *answer : std::as_const(lblAnswer))
        answer->setEnabled(enabled);
}

void frmQuiz::setIdleButtonsEnabled(bool enabled)
{
    for (QPushButton *b : {cmdClose, cmdOpen, cmdScoreBoard, cmdStart})
        b->setEnabled(enabled);
}

// ---- the buttons of the idle window ------------------------------------------------------

void frmQuiz::cmdOpen_Click()
{
    const QString path = PickFile(QStringLiteral("Quiz"));
    if (path.isEmpty())
        return;
    // Only this window's caption follows: other quiz windows keep the file they name.
    if (QuizFiles::switchQuiz(path))
        setCaption(QStringLiteral(" Quiz (") + path + u')');
}

void frmQuiz::cmdScoreBoard_Click()
{
    if (Form *board = Forms::runtime().get(QStringLiteral("frmScoreboard")))
        board->ShowModal();
}
