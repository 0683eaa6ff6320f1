#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/RecordCommands.h"

#include <QList>
#include <QPushButton>

class DataControl;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The quiz editor: browses the questions of the current quiz file, adds new ones and
// deletes them; a stored question is never changed. The editor, not the author, chooses
// the box of the right answer of a new question (the one after the last question's) and
// marks it with a star. It also opens, creates and destroys quiz files.
class frmQuizMaker : public Form, public RecordCommands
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

    // The record commands (the window's buttons and the main window's Data menu).
    Q_INVOKABLE void MoveFirst();
    Q_INVOKABLE void MovePrevious();
    Q_INVOKABLE void MoveNext();
    Q_INVOKABLE void MoveLast();
    Q_INVOKABLE void AddNewRecord();
    Q_INVOKABLE void ConfirmUpdate();
    Q_INVOKABLE void CancelUpdate();
    Q_INVOKABLE void DeleteRecord();

    // Binds the editor to the current quiz file (QuizPathAndName) and shows that quiz:
    // its first question, its total and a Delete button for it; an empty quiz shows no
    // question, no star and a total of 0.
    void showCurrentQuiz();

    bool isAdding() const { return AddingQuestion; }
    // The answer box (1 to 4) that must hold the right answer of the question being added.
    int winnerSlot() const { return WinnerSlot; }
    // The star shown (0 to 3), or -1 when none is.
    int shownStar() const;

    // What the main window offers for it on the Data menu and toolbar, and when.
    Commands recordCommands() const override { return Entry | Moves; }
    State recordState() const override { return stateFrom(cmdDelete, cmdConfirm); }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload(bool &cancel) override;
    void Form_Resize() override;

private:
    // The window (frmQuizMaker.cpp).
    void buildControls();
    void buildButtons();
    QLineEdit *addAnswerBox(const char *name, const char *field, int top);
    void wireFocusRules();
    QList<QWidget *> entryBoxes() const;
    QList<QLineEdit *> answerBoxes() const;
    void setBrowsingLook(bool browsing);
    void BeginEditMode();
    void EndEditMode();
    void RefreshDeleteButton();
    void Data1_Reposition();
    void showQuestionText();
    void markWinner(int k, bool stars);
    void clearWinnerMarking();
    void showQuizContent();
    void box_GotFocus(int box);
    bool mandatoryFieldsFilled(int upTo);
    void showTotal();
    bool isEmpty();

    // The file commands (frmQuizMakerCommands.cpp).
    void cmdOpen_Click();
    void cmdNew_Click();
    void cmdDestroy_Click();

    bool AddingQuestion = false;
    int WinnerSlot = 0;
};
