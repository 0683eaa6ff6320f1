#pragma once

#include "QuizGame.h"
#include "platform/forms/Form.h"
#include "platform/forms/Showing.h"

#include <QList>

class FlexGrid;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

// What the question box shows while no game runs.
inline const QString kQuizInvitation = QStringLiteral("Click this box when you are ready to start the Quiz.");

// The game as the Quiz menu opens it: a new one for each request, beside those open.
struct QuizRequest
{
    static constexpr const char *kWindow = "frmQuiz";
    static constexpr bool kNewEach = true;
};

// The quiz game's window: a multiple-choice music quiz against the clock on the current
// quiz file, played by QuizGame; the window draws it and passes on the player's clicks
// and the countdown's ticks. A new window is made for every choice of Quiz > Quiz. It
// follows the current quiz: another file opened anywhere is the one its caption names and
// its next game plays, once a game running on the file before has ended.
class frmQuiz : public Form, private QuizGame::Screen
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmQuiz";
    frmQuiz();
    ~frmQuiz() override;

    QLabel *lblQNumber = nullptr;
    QRadioButton *optPractice = nullptr;
    QRadioButton *optGame = nullptr;
    QPlainTextEdit *txtQuestion = nullptr;
    FlexGrid *Grid1 = nullptr;
    QGroupBox *fraMedals = nullptr;
    QLabel *lblMedal = nullptr;
    QLabel *imgMedals = nullptr;
    QLabel *lblMedalType = nullptr;
    QList<QLabel *> Label;
    QLabel *lblQValue = nullptr;
    QLabel *lblScore = nullptr;
    QGroupBox *Frame1 = nullptr;
    QList<QLabel *> lblAnswer;
    QPushButton *cmdScoreBoard = nullptr;
    QPushButton *cmdOpen = nullptr;
    QPushButton *cmdStart = nullptr;
    QPushButton *cmdQuit = nullptr;
    QPushButton *cmdClose = nullptr;
    QTimer *Timer1 = nullptr;

    // One tick of the countdown (the timer calls it every 200 ms).
    void Timer1_Timer();
    // The draw and the closing comment take their numbers from here.
    QuizRandom &random() { return m_game.random(); }

    bool gameInProgress() const { return m_game.inProgress(); }
    int questionValue() const { return m_game.questionValue(); }
    // The medal shown in the medal frame (NoMedal when none is).
    QuizRules::Medal shownMedal() const { return m_shownMedal; }
    // The ID of the question shown; 0 when none is.
    qint64 shownQuestionId() const { return m_game.shownQuestionId(); }

protected:
    void Form_Load() override;
    void Form_Unload(bool &cancel) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildResultArea();
    void buildAnswers();
    void valueBox(QLabel *box, const char *tip, bool red);
    void StartGame();
    void lblAnswer_Click(int index);
    void txtQuestion_Click();
    void cmdOpen_Click();
    void cmdScoreBoard_Click();
    void showMedal(QuizRules::Medal medal);
    void ClearResults();
    void clearAnswers();
    void setAnswersEnabled(bool enabled);
    void setIdleButtonsEnabled(bool enabled);

    // What the game shows.
    void gameStarted(bool official) override;
    void drawStarted() override;
    void questionDrawn(const QString &text, const QStringList &answers) override;
    void drawEnded() override;
    void questionAsked(int number, int count, int value) override;
    void valueCounted(int value) override;
    void answered(const QList<bool> &results, int score, QuizRules::Medal medal) override;
    void gameOver() override;
    void gameEnded() override;
    void idle() override;
    void showBoard(const Database &file) override;

    // The quiz file followed: its name in the caption, unless a game still runs on the file
    // before.
    static Result<QString> readQuizFile();
    void showQuizFile(const QString &path);

    QuizGame m_game{*this};
    // The file alone, no table of it: read again as another file takes its place.
    Showing m_quizFile{*this, [] { return readQuizFile(); }, [this](const QString &path) { showQuizFile(path); }};
    QuizRules::Medal m_shownMedal = QuizRules::NoMedal;
};
