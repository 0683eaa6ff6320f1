#pragma once

#include "QuizRules.h"
#include "platform/db/Database.h"
#include "platform/db/Result.h"

#include <QList>
#include <QStringList>

class DbError;

// One quiz game without its window: the draw of the questions no game holds, the answers,
// the score and the medal still in reach, the countdown's ticks and the end of the game
// (closing message, top ten, release of the questions drawn). A question starts at 1000
// points and loses one a tick; a right answer adds what is left. Practice asks 10
// questions and is never recorded; Official asks 20 and may enter the top ten. The
// messages and questions are asked through the message service; what shows is told to
// the screen, step by step in the order the player sees it.
class QuizGame
{
public:
    class Screen
    {
    public:
        virtual ~Screen() = default;
        // A game began: the idle buttons go off, the answers on, the score shows 0 and an
        // official game offers the gold medal.
        virtual void gameStarted(bool official) = 0;
        // A question is being drawn: the one before goes, under the hourglass.
        virtual void drawStarted() = 0;
        virtual void questionDrawn(const QString &text, const QStringList &answers) = 0;
        virtual void drawEnded() = 0;
        // The question drawn is asked: its number and its full value show, and the
        // countdown runs.
        virtual void questionAsked(int number, int count, int value) = 0;
        // A tick took a point off the question's value.
        virtual void valueCounted(int value) = 0;
        // An answer was given: the countdown stops; every answer's result so far, the
        // score and the medal still in reach (NoMedal once lost, and always in practice).
        virtual void answered(const QList<bool> &results, int score, QuizRules::Medal medal) = 0;
        // The last question was answered: the question, value and score go before the
        // closing message.
        virtual void gameOver() = 0;
        // The game ended, finished or not: the countdown stops, the results and the medal
        // go, and the invitation shows again.
        virtual void gameEnded() = 0;
        // After the top ten was settled: the window waits for a new game.
        virtual void idle() = 0;
        // The player asked to see the board the game's entry went into.
        virtual void showBoard(const Database &file) = 0;
    };

    explicit QuizGame(Screen &screen) : m_screen(screen) {}

    // A new game on the quiz file. A file that cannot be read, holds no questions, or holds
    // fewer unused ones than an official game asks is said so, and no game starts.
    void start(const Database &file, bool official);
    // The player chose answer 1 to 4 of the question asked; nothing while none is asked.
    void answer(int chosen);
    // One tick of the countdown: false once the value has reached 0 (the countdown stops).
    bool tick();
    // Ends the game now (Quit, or the window closing); the top ten takes a game that
    // reached its twentieth question.
    void end();

    bool inProgress() const { return m_inProgress; }
    int questionValue() const { return m_value; }
    // The ID of the question asked; 0 when none is.
    qint64 shownQuestionId() const { return m_inProgress && !m_drawn.isEmpty() ? m_drawn.last() : 0; }
    // The draw and the closing comment take their numbers from here.
    QuizRandom &random() { return m_random; }

private:
    void refuseStart(const QString &text);
    void nextQuestion();
    // Shows a question no game holds: false when none is left, the engine's error when the
    // quiz could not be read.
    Result<bool> drawQuestion();
    Result<QList<qint64>> freeQuestionIds() const;
    void finish();
    bool updateTopTen();
    void releaseDrawnQuestions();

    Screen &m_screen;
    QuizRandom m_random;
    bool m_inProgress = false;
    Database m_file;  // the file the running game was started on
    int m_winner = 0; // the right answer of the question asked
    // A file that refuses to mark questions as held is said so once a game, not at every
    // question.
    bool m_markRefusalTold = false;
    int m_count = 0;
    int m_number = 0;
    int m_value = 0;
    int m_score = 0;
    int m_correct = 0;
    int m_wrong = 0;
    QuizRules::Medal m_medal = QuizRules::NoMedal;
    qint64 m_firstId = 0;
    qint64 m_lastId = 0;
    QList<qint64> m_drawn;
    QList<bool> m_results;
};
