// The end of a game: the results grid, the closing message, the top ten and the release
// of the questions the game drew.

#include "frmQuiz.h"

#include "QuizFiles.h"
#include "QuizPictures.h"
#include "frmScoreboard.h"
#include "platform/db/DateText.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/grid/FlexGrid.h"
#include "shell/AppState.h"
#include "stores/QuizStore.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace {

const int kGridRows = 10;

// A number written with the blank that stands for its sign.
QString withSignPlace(qint64 n) { return u' ' + QString::number(n); }

} // namespace

void frmQuiz::ClearResults()
{
    const int widths[] = {500, 600, 500, 600};
    for (int col = 0; col < 4; ++col) {
        Grid1->setColWidthTwips(col, widths[col]);
        for (int row = 0; row < kGridRows; ++row) {
            Grid1->setTextMatrix(row, col, QString());
            Grid1->setCellPicture(row, col, QPixmap());
        }
    }
}

void frmQuiz::ShowResults()
{
    // Answers 1 to 10 fill the first pair of columns, 11 to 20 the second.
    for (int k = 1; k <= AnswerResults.size(); ++k) {
        const int row = (k - 1) % kGridRows;
        const int col = k <= kGridRows ? 0 : 2;
        Grid1->setTextMatrix(row, col, withSignPlace(k));
        Grid1->setCellPicture(row, col + 1, AnswerResults[k - 1] ? QuizPictures::tick() : QuizPictures::cross());
    }
}

void frmQuiz::GameOver()
{
    lblMedal->setText(QStringLiteral("Awarded:"));
    txtQuestion->clear();
    lblQValue->clear();
    lblScore->clear();
    lblQNumber->hide();
    clearAnswers();
    MsgBox(QStringLiteral("The Game is Over!\n")
               + QuizRules::EndOfGameComment(CorrectCount, QuestionCount, m_random.next())
               + QStringLiteral("\nYour score was ") + withSignPlace(GameScore) + u'\n',
           Vb::Information | Vb::OKOnly);
    EndGame();
}

void frmQuiz::EndGame()
{
    cmdQuit->setEnabled(false);
    ClearResults();
    GameInProgress = false;
    Timer1->stop();
    lblQValue->clear();
    lblScore->clear();
    fraMedals->hide();
    m_shownMedal = QuizRules::NoMedal;
    txtQuestion->setPlainText(kQuizInvitation);
    clearAnswers();

    // A game counts once its twentieth question was shown, answered or not.
    const bool topTen = QuestionNumber == QuizRules::kOfficialQuestions && UpdateTopTen();

    GameScore = 0;
    lblScore->clear();
    QuestionNumber = 0;
    lblQNumber->clear();
    setAnswersEnabled(false);
    setIdleButtonsEnabled(true);

    releaseDrawnQuestions();
    DrawnIDs.clear();
    // The board offered is the one the entry went into, whichever quiz is current now.
    const Database gameFile = std::exchange(QuizFile, Database());

    if (topTen
        && MsgBox(QStringLiteral("Do you want to see the Scoreboard showing your\n"
                                 "position in the All-Time High Table now?"),
                  Vb::Question | Vb::YesNo | Vb::DefaultButton1)
               == Vb::Yes) {
        auto *board = Forms::runtime().get<frmScoreboard>();
        board->showBoardOf(gameFile);
        board->ShowModal();
    }
}

bool frmQuiz::UpdateTopTen()
{
    // The decision is made before anything is written, so that the name is asked while
    // nothing is pending and the entry and the rows it pushes out are written together.
    // The entry goes into the file the game was played from, even when another quiz file
    // has been made current meanwhile.
    const Database &db = QuizFile;
    QuizRules::TopTenDecision decision;
    const Result<QList<QuizRules::ScoreEntry>> rows = QuizFiles::readScoreRows(db);
    bool ok = rows.ok();
    if (ok) {
        decision = QuizRules::decideTopTen(*rows, GameScore);
        if (!decision.entered && decision.dropped.isEmpty())
            return false; // the new score ranks below ten others: nothing changes
        QuizFiles::GameEntry entry;
        if (decision.entered)
            entry.name = InputBox(QStringLiteral("CONGRATULATIONS!!\nYou've achieved a Top Ten Score!\n"
                                                 "Please enter your Name for the Scoreboard.\n"
                                                 "(Maximum of 20 characters only, please)."),
                                  QStringLiteral(" ALL-TIME HIGHS!"));
        entry.score = GameScore;
        entry.correct = CorrectCount;
        entry.date = DateText::today();
        ok = QuizFiles::recordTopTen(db, decision, entry).ok();
    }
    if (!ok) {
        MsgBox(QStringLiteral("Your score could not be recorded in the All-Time High Table."),
               Vb::Exclamation | Vb::OKOnly);
        return false;
    }
    return decision.entered;
}

void frmQuiz::releaseDrawnQuestions()
{
    if (DrawnIDs.isEmpty())
        return;
    const Result<QList<qint64>> missing = QuizStore(QuizFile).releaseQuestions(DrawnIDs);
    if (!missing) {
        MsgBox(QStringLiteral("The questions of this game could not be made available again.\n"
                              "Use Repair Quiz to repair the Quiz."),
               Vb::Exclamation | Vb::OKOnly);
        return;
    }
    // Questions deleted in the quiz editor during the game.
    for (const qint64 id : *missing)
        MsgBox(QStringLiteral("QArray: ") + withSignPlace(id), Vb::OKOnly, QString());
}
