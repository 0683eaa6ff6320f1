#pragma once

#include "QuizRules.h"
#include "platform/db/Database.h"
#include "platform/db/Result.h"
#include "platform/forms/Form.h"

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

// The quiz game: a multiple-choice music quiz against the clock on the current quiz
// file. A question starts at 1000 points and loses one every 200 ms; a right answer adds
// what is left. Practice asks 10 questions and is never recorded; Official asks 20, shows
// the medal still within reach and may enter the all-time top ten. A new window is made
// for every choice of Quiz > Quiz.
class frmQuiz : public Form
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
    QuizRandom &random() { return m_random; }

    bool gameInProgress() const { return GameInProgress; }
    int questionValue() const { return QuestionValue; }
    // The medal shown in the medal frame (NoMedal when none is).
    QuizRules::Medal shownMedal() const { return m_shownMedal; }
    // The ID of the question shown; 0 when none is.
    qint64 shownQuestionId() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool &cancel) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The window and the game (frmQuiz.cpp).
    void buildControls();
    void buildResultArea();
    void buildAnswers();
    QLabel *addValueBox(const char *name, int top, const char *tip, bool red);
    void StartGame();
    // The game cannot start: the file it was to be played from is let go, and the user told.
    void refuseStart(const QString &text);
    void NextQuestion();
    // Shows a question no game holds: false when none is left, the engine's error when the
    // quiz could not be read.
    Result<bool> DrawQuestion();
    // The questions of the game's ID range that no game holds, in ID order.
    Result<QList<qint64>> freeQuestionIds() const;
    void CheckAnswer();
    void lblAnswer_Click(int index);
    void txtQuestion_Click();
    void cmdOpen_Click();
    void cmdScoreBoard_Click();
    void showMedal(QuizRules::Medal medal);
    void clearAnswers();
    void setAnswersEnabled(bool enabled);
    void setIdleButtonsEnabled(bool enabled);
    void outOfQuestions();
    void unreadableDuringGame(const DbError &error);

    // The end of a game (frmQuizEnd.cpp).
    void ClearResults();
    void ShowResults();
    void GameOver();
    void EndGame();
    bool UpdateTopTen();
    void releaseDrawnQuestions();

    bool GameInProgress = false;
    Database QuizFile;   // the file the running game was started on
    int ShownWinner = 0; // the right answer of the question shown
    // A file that refuses to mark questions as held is said so once a game, not at every
    // question.
    bool MarkRefusalTold = false;
    int QuestionCount = 0;
    int QuestionNumber = 0;
    int QuestionValue = 0;
    int GameScore = 0;
    int CorrectCount = 0;
    int WrongCount = 0;
    qint64 FirstQuestionID = 0;
    qint64 LastQuestionID = 0;
    QList<qint64> DrawnIDs;
    QList<bool> AnswerResults;
    int ChosenAnswer = 0;

    QuizRandom m_random;
    QuizRules::Medal m_shownMedal = QuizRules::NoMedal;
};
