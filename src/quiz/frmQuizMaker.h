#pragma once

#include "platform/db/Result.h"
#include "records/RecordWindow.h"

#include <QList>
#include <QPushButton>

class DataControl;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The quiz editor as the Quiz menu opens it: the one open brought forward.
struct QuizMakerRequest
{
    static constexpr const char *kWindow = "frmQuizMaker";
};

// The quiz editor: browses the questions of the current quiz file, adds new ones and
// deletes them; a stored question is never changed. The editor, not the author, chooses
// the box of the right answer of a new question (the one after the last question's) and
// marks it with a star. It also opens, creates and destroys quiz files.
class frmQuizMaker : public RecordWindow
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmQuizMaker";
    frmQuizMaker();
    ~frmQuizMaker() override;

    DataControl *Data1 = nullptr;

    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdFirst = nullptr;
    QPushButton *cmdPrevious = nullptr;
    QPushButton *cmdNext = nullptr;
    QPushButton *cmdLast = nullptr;
    QPlainTextEdit *txtQuestion = nullptr;
    QLineEdit *txtAns1 = nullptr;
    QLineEdit *txtAns2 = nullptr;
    QLineEdit *txtAns3 = nullptr;
    QLineEdit *txtAns4 = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdConfirm = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdOpen = nullptr;
    QPushButton *cmdNew = nullptr;
    QPushButton *cmdDestroy = nullptr;
    QPushButton *cmdClose = nullptr;
    QLabel *lblTotal = nullptr;
    QList<QLabel *> imgStar;

    // The answer box (1 to 4) that must hold the right answer of the question being added.
    int winnerSlot() const { return WinnerSlot; }
    // The star shown (0 to 3), or -1 when none is.
    int shownStar() const;

protected:
    void Form_Load() override;
    // The frame is made sizeable, without the maximise button, once it is shown.
    void afterLoad() override;
    void Form_Resize() override;

    Result<bool> startEntry(Mode mode) override;
    Result<Stored> store(const ColumnValues &) override;
    void dropEntry() override;
    // Delete's remove of the question asked about, and the last question shown once it is
    // deleted.
    std::optional<AskedRecord> questionAsked() const;
    QString deleteQuestion(const AskedRecord &) const;
    Removed removeQuestion(const AskedRecord &asked);
    void deleteAnswered(Answer answer);
    void showLastLeft();
    void stateApplied() override;
    void showReadState(bool readable) override;

private:
    // The window (frmQuizMaker.cpp).
    void buildControls();
    void buildButtons();
    QList<QLineEdit *> answerBoxes() const;
    void Data1_Reposition();
    void markWinner(int k, bool stars);
    void clearWinnerMarking();
    void showQuizContent();
    // How many questions the quiz holds, read from the file; the data control only shows
    // them.
    Result<int> questionCount() const;
    // The quiz holds no question (one that cannot be read is not empty).
    bool isEmpty() const;
    // Nothing of a quiz that cannot be read stays on show.
    void showNothing();
    // The questions read again, on the question shown (none asked for: the first); one
    // deleted elsewhere meanwhile is gone, and the moves go on from where it stood.
    // Another quiz opened anywhere (the notice says the whole quiz changed) is read from its
    // first question: an empty one shows no question, no star and a total of 0.
    Result<RecordRead> readRecord(const QVariant &id) override;

    // The file commands.
    void cmdOpen_Click();
    void cmdNew_Click();
    void cmdDestroy_Click();

    int WinnerSlot = 0;
    // A cancelled add shows the first question read again with its answers' colours, but
    // no star until the user moves.
    bool m_starOnMove = false;
    // The question about to be shown was read again, not moved to.
    bool m_readAgain = false;
    // The quiz file the questions were read from last, and the one whose content is shown.
    QString m_quizRead;
    QString m_quizShown;
};
