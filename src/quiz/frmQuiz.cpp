/*
 * The quiz game's window builds its controls in twips. It forwards the Start button, a click on
 * the idle question box, clicks on the answer labels and the 200 ms timer ticks to `m_game`. It
 * then draws whatever the game reports through its Screen callbacks: a question drawn and asked,
 * its value counting down, each answer's tick or cross, the medal still held, and the game's end
 * and the return to idle. During a game the idle buttons and the caption are frozen. The caption
 * follows the current quiz file only while no game runs.
 */
#include "frmQuiz.h"

#include "QuizFiles.h"
#include "QuizPictures.h"
#include "frmScoreboard.h"
#include "platform/filelists/PickFile.h"
#include "platform/forms/Asked.h"
#include "platform/forms/Controls.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPlacement.h"
#include "platform/grid/FlexGrid.h"
#include "shell/AppState.h"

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

// Rows per column pair of the results grid; with two pairs it holds the 20 answers of an official
// game.
const int kGridRows = 10;

// Changes only size and bold on a copy of the widget's font, so the family stays. Bold defaults to
// off, so a call without it also clears bold.
void setPointSize(QWidget *w, double points, bool bold = false)
{
    QFont f = w->font();
    f.setPointSizeF(points);
    f.setBold(bold);
    w->setFont(f);
}

// Always adds vertical centring to the alignment given, and returns the label so calls can wrap
// `Controls::make`.
QLabel *aligned(QLabel *l, Qt::Alignment align)
{
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

} // namespace

frmQuiz::frmQuiz() : Form(QString::fromLatin1(kName))
{
    // The outer size 9210 by 5685 twips less the fixed single border and caption.
    setFixedClientSizeTwips(9120, 5280);
    buildControls();
    Controls::make<&frmQuiz::Timer1>(this, {});
    // The timer is started by `questionAsked` and stopped by an answer, by the game's end, or when
    // `tick` returns false.
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &frmQuiz::Timer1_Timer);
    // No table of the quiz is shown while no game runs: only another file in its place.
    followFile(File::Quiz);
}

frmQuiz::~frmQuiz() = default;

// Formats the value and score boxes alike: right-aligned, sunken panel, 12-point bold. Only the
// question value also gets red text.
void frmQuiz::valueBox(QLabel *box, const char *tip, bool red)
{
    aligned(box, Qt::AlignRight);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setToolTip(QString::fromLatin1(tip));
    setPointSize(box, 12, true);
    if (red) {
        QPalette p = box->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        box->setPalette(p);
    }
}

void frmQuiz::buildControls()
{
    aligned(Controls::make<&frmQuiz::lblQNumber>(this, {}), Qt::AlignLeft);
    lblQNumber->setToolTip(QStringLiteral(" Total Questions for Current Game "));
    place(lblQNumber, 150, 150, 2000, 240);
    // Shown by `gameStarted` and hidden again by `gameOver`.
    lblQNumber->hide();

    Controls::make<&frmQuiz::optPractice>(this, {2550, 150, 1140, 240}, QStringLiteral("Practice"));
    optPractice->setToolTip(QStringLiteral(" 10 Questions, Results not Recorded "));
    // Only the initial state; `Form_Load` then sets the choice from `App().OfficialQuizDefault`.
    optPractice->setChecked(true);
    Controls::make<&frmQuiz::optGame>(this, {4125, 150, 1140, 240}, QStringLiteral("Official"));
    optGame->setToolTip(QStringLiteral(" 20 Questions, Results may be Recorded "));

    // The program fills the question box; the player only clicks it to start a game.
    Controls::make<&frmQuiz::txtQuestion>(this, {}, kQuizInvitation);
    txtQuestion->setReadOnly(true);
    txtQuestion->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtQuestion->setToolTip(QStringLiteral(" Click to Start a New Game "));
    setPointSize(txtQuestion, 9.75);
    place(txtQuestion, 150, 525, 5190, 1515);
    // Mouse events of a `QPlainTextEdit` arrive at its viewport, so the filter goes there, and
    // `eventFilter` compares against the viewport.
    txtQuestion->viewport()->installEventFilter(this);

    buildResultArea();
    buildAnswers();
}

void frmQuiz::buildResultArea()
{
    Controls::make<&frmQuiz::Grid1>(this, {});
    // No fixed rows: all ten rows hold results, with no header row.
    Grid1->setFixedRows(0);
    Grid1->setRows(10);
    Grid1->setCols(4);
    Grid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid1->setSelectionMode(QAbstractItemView::NoSelection);
    // Lowers the header's minimum so that it cannot override the 246-twip row heights set next.
    Grid1->verticalHeader()->setMinimumSectionSize(1);
    // Ten rows of 246 twips make 2460, within the grid's 2490-twip height, so with scroll bars off
    // all rows stay visible.
    for (int row = 0; row < 10; ++row)
        Grid1->setRowHeightTwips(row, 246);
    place(Grid1, 150, 2175, 2340, 2490);

    Controls::make<&frmQuiz::fraMedals>(this, {});
    setPointSize(fraMedals, 9.75);
    place(fraMedals, 2700, 2550, 1440, 2115);
    // Hidden until an official game starts.
    fraMedals->hide();
    aligned(Controls::make<&frmQuiz::lblMedal>(this, {.on = fraMedals}), Qt::AlignHCenter);
    place(lblMedal, 75, 225, 1305, 195);
    aligned(Controls::make<&frmQuiz::imgMedals>(this, {.on = fraMedals}), Qt::AlignHCenter);
    imgMedals->setToolTip(QStringLiteral(" Current Potential Medal "));
    place(imgMedals, 375, 525, 690, 990);
    aligned(Controls::make<&frmQuiz::lblMedalType>(this, {.on = fraMedals}), Qt::AlignHCenter);
    place(lblMedalType, 60, 1650, 1335, 195);

    // Both captions end at the right edge of the boxes below them, however wide the font.
    for (const auto &[caption, left, top] :
         {std::tuple{"Question's Current Value:", 3525, 2175}, std::tuple{"Score:", 4845, 2925}}) {
        // The index passed is `Label`'s current size, so the two captions take indices 0 and 1 in
        // this order.
        QLabel *l = aligned(Controls::make<&frmQuiz::Label>(this, int(Label.size()), {}, QString::fromLatin1(caption)),
                            Qt::AlignRight);
        const int right = Twips::toPx(5340);
        // For "Score:", 5340 less 4845 gives 495 twips. If the text's size hint is wider, the
        // label grows leftward instead of past the box.
        const int width = qMax(right - Twips::toPx(left), l->sizeHint().width());
        l->setGeometry(right - width, Twips::toPx(top), width, Twips::toPx(240));
    }
    valueBox(Controls::make<&frmQuiz::lblQValue>(this, {4350, 2475, 990, 360}), " Current Value for Current Question ",
             true);
    valueBox(Controls::make<&frmQuiz::lblScore>(this, {4350, 3225, 990, 360}), " Current Score for this Game ", false);
}

void frmQuiz::buildAnswers()
{
    Controls::make<&frmQuiz::Frame1>(this, {5475, 150, 3465, 4065}, QStringLiteral(" Answers "));
    // Tops step by 900 twips (375, 1275, 2175, 3075) inside `Frame1`; label i stands for answer i
    // + 1.
    for (int i = 0; i < 4; ++i) {
        QLabel *answer = aligned(Controls::make<&frmQuiz::lblAnswer>(this, i, {.on = Frame1}), Qt::AlignLeft);
        answer->setFrameShape(QFrame::Box);
        answer->setWordWrap(true);
        // Answer text is never taken as rich text.
        answer->setTextFormat(Qt::PlainText);
        answer->setToolTip(QStringLiteral(" Click to Select Answer "));
        // Disabled until `gameStarted`; `lblAnswer_Click` ignores clicks on disabled labels.
        answer->setEnabled(false);
        setPointSize(answer, 9.75);
        place(answer, 150, 375 + 900 * i, 3165, 765);
        answer->installEventFilter(this);
    }

    Controls::make<&frmQuiz::cmdScoreBoard>(this, {5880, 4320, 1455, 360}, QStringLiteral("Score&board..."));
    Controls::make<&frmQuiz::cmdOpen>(this, {7500, 4320, 1455, 360}, QStringLiteral("&Open Quiz..."))
        ->setToolTip(" Use to Open an Existing Quiz ");
    Controls::make<&frmQuiz::cmdStart>(this, {4200, 4815, 1455, 360}, QStringLiteral("&Start"))
        ->setToolTip(" Use to Start a New Game ");
    Controls::make<&frmQuiz::cmdQuit>(this, {5850, 4815, 1455, 360}, QStringLiteral("&Quit"))
        ->setToolTip(" Use to End Current Game ");
    // `questionAsked` enables it; `gameEnded` disables it again.
    cmdQuit->setEnabled(false);
    Controls::make<&frmQuiz::cmdClose>(this, {7500, 4815, 1455, 360}, QStringLiteral("&Close"))
        ->setToolTip(" Use to Close this Screen ");
    setCancelButton(cmdClose);

    connect(cmdStart, &QPushButton::clicked, this, &frmQuiz::StartGame);
    // Quit ends the game through the game itself, which reports back through the callbacks.
    connect(cmdQuit, &QPushButton::clicked, this, [this] { m_game.end(); });
    setCloseButton(cmdClose);
    setWindowMenus(WindowMenus::WhileOpen);
    connect(cmdOpen, &QPushButton::clicked, this, &frmQuiz::cmdOpen_Click);
    connect(cmdScoreBoard, &QPushButton::clicked, this, &frmQuiz::cmdScoreBoard_Click);
}

bool frmQuiz::eventFilter(QObject *watched, QEvent *event)
{
    // Only left-button releases count as clicks. The event is still passed on to
    // `Form::eventFilter`.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == txtQuestion->viewport())
            txtQuestion_Click();
        // `qobject_cast` gives null for anything but a label, so the viewport and other objects
        // get -1 and are skipped.
        const qsizetype answer = lblAnswer.indexOf(qobject_cast<QLabel *>(watched));
        if (answer >= 0)
            lblAnswer_Click(int(answer));
    }
    return Form::eventFilter(watched, event);
}

void frmQuiz::Form_Load()
{
    // The caption names the quiz file once the window has loaded: the run time reads what
    // the window follows then.
    CenterForm(this);
    // Each window seeds its own source from the clock on loading, so the draws differ from window
    // to window.
    m_game.random().seedFromClock();
    ClearResults();
    (App().OfficialQuizDefault ? optGame : optPractice)->setChecked(true);
}

void frmQuiz::Form_Unload(bool &)
{
    // Closing the window mid-game ends the game first.
    if (m_game.inProgress())
        m_game.end();
}

// ---- the player and the clock ------------------------------------------------------------

void frmQuiz::StartGame() { m_game.start(App().QuizDatabase, !optPractice->isChecked()); }

void frmQuiz::Timer1_Timer()
{
    // When `tick` returns false the timer stops until the next `questionAsked` starts it again.
    if (!m_game.tick())
        Timer1->stop();
}

void frmQuiz::lblAnswer_Click(int index)
{
    // Labels 0 to 3 become answers 1 to 4.
    if (lblAnswer[index]->isEnabled())
        m_game.answer(index + 1);
}

void frmQuiz::txtQuestion_Click()
{
    // A click during a game does nothing, so the question box never restarts a running game.
    if (!m_game.inProgress())
        StartGame();
}

// ---- what the game shows -----------------------------------------------------------------

void frmQuiz::gameStarted(bool official)
{
    // Close, Open, Scoreboard and Start stay off for the whole game.
    setIdleButtonsEnabled(false);
    lblQNumber->show();
    lblScore->setText(QStringLiteral("0"));
    if (official) {
        // An official game starts holding the gold medal; practice shows no medal frame.
        showMedal(QuizRules::Gold);
        lblMedal->setText(QStringLiteral("Possible:"));
        fraMedals->show();
    }
    setAnswersEnabled(true);
}

void frmQuiz::drawStarted()
{
    // The wait cursor stays until `drawEnded`.
    setCursor(Qt::WaitCursor);
    txtQuestion->clear();
    clearAnswers();
}

void frmQuiz::questionDrawn(const QString &text, const QStringList &answers)
{
    txtQuestion->setPlainText(text);
    for (int i = 0; i < 4; ++i)
        lblAnswer[i]->setText(answers.value(i));
}

void frmQuiz::drawEnded() { unsetCursor(); }

void frmQuiz::questionAsked(int number, int count, int value)
{
    lblQNumber->setText(QStringLiteral("Question %1 of  %2").arg(number).arg(count));
    // For example "Question 12 of  20"; `adjustSize` widens the label to the text.
    lblQNumber->adjustSize();
    lblQValue->setText(QString::number(value));
    cmdQuit->setEnabled(true);
    cmdQuit->setFocus();
    Timer1->start();
}

void frmQuiz::valueCounted(int value) { lblQValue->setText(QString::number(value)); }

void frmQuiz::answered(const QList<bool> &results, int score, QuizRules::Medal medal)
{
    // The timer stops as soon as an answer arrives, so the value no longer counts down.
    Timer1->stop();
    lblScore->setText(QString::number(score));
    // Answers 1 to 10 fill the first pair of columns, 11 to 20 the second.
    for (int k = 1; k <= results.size(); ++k) {
        // Answer 13 goes to row (13 - 1) % 10 = 2, with its number in column 2 and its picture in
        // column 3.
        const int row = (k - 1) % kGridRows;
        const int col = k <= kGridRows ? 0 : 2;
        Grid1->setTextMatrix(row, col, u' ' + QString::number(k));
        Grid1->setCellPicture(row, col + 1, results[k - 1] ? QuizPictures::tick() : QuizPictures::cross());
    }
    // The medal frame shows only while an official game still holds a medal.
    if (medal == QuizRules::NoMedal)
        fraMedals->hide();
    else
        showMedal(medal);
    // Stays blank until the next question is asked.
    lblQValue->clear();
}

void frmQuiz::gameOver()
{
    // The frame itself stays as it is, so the medal held at the end reads as awarded until
    // `gameEnded` hides it.
    lblMedal->setText(QStringLiteral("Awarded:"));
    txtQuestion->clear();
    lblQValue->clear();
    lblScore->clear();
    lblQNumber->hide();
    clearAnswers();
}

void frmQuiz::gameEnded()
{
    cmdQuit->setEnabled(false);
    ClearResults();
    Timer1->stop();
    lblQValue->clear();
    lblScore->clear();
    fraMedals->hide();
    // `shownMedal` reports `NoMedal` from now on.
    m_shownMedal = QuizRules::NoMedal;
    txtQuestion->setPlainText(kQuizInvitation);
    clearAnswers();
}

void frmQuiz::idle()
{
    lblScore->clear();
    lblQNumber->clear();
    setAnswersEnabled(false);
    setIdleButtonsEnabled(true);
    // The caption is refreshed here because `showQuizFile` leaves it alone while a game is in
    // progress.
    showQuizFile(App().QuizPathAndName);
}

Result<QString> frmQuiz::readQuizFile() { return App().QuizPathAndName; }

void frmQuiz::showQuizFile(const QString &path)
{
    // During a game the caption keeps the file being played.
    if (!m_game.inProgress())
        setCaption(QStringLiteral(" Quiz (") + path + u')');
}

void frmQuiz::showBoard(const Database &file)
{
    // Opens the board of the given file modally; nothing happens when `LoadFor` gives null.
    if (Form *board = LoadFor(ScoreboardRequest{file}))
        board->ShowModal();
}

void frmQuiz::showMedal(QuizRules::Medal medal)
{
    m_shownMedal = medal;
    imgMedals->setPixmap(QuizPictures::medal(medal));
    lblMedalType->setText(QuizRules::medalCaption(medal));
}

void frmQuiz::ClearResults()
{
    // Number columns are 500 twips and picture columns 600, 2200 in all, within the grid's 2340.
    const int widths[] = {500, 600, 500, 600};
    for (int col = 0; col < 4; ++col) {
        Grid1->setColWidthTwips(col, widths[col]);
        for (int row = 0; row < kGridRows; ++row) {
            // Clears both text and picture of all 40 cells.
            Grid1->setTextMatrix(row, col, QString());
            Grid1->setCellPicture(row, col, QPixmap());
        }
    }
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
    // Close is among them, so the button cannot close the window mid-game.
    for (QPushButton *b : {cmdClose, cmdOpen, cmdScoreBoard, cmdStart})
        b->setEnabled(enabled);
}

// ---- the buttons of the idle window ------------------------------------------------------

void frmQuiz::cmdOpen_Click()
{
    // The caption follows the switch, as every quiz window's does.
    if (const std::optional<QString> path = PickFile(Pickers::Quiz))
        (void)QuizFiles::switchQuiz(*path);
}

// An empty request, unlike `showBoard`, which names its file.
void frmQuiz::cmdScoreBoard_Click()
{
    if (Form *board = LoadFor(ScoreboardRequest{}))
        board->ShowModal();
}
