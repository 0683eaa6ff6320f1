// The quiz editor's record commands and its quiz-file buttons.

#include "frmQuizMaker.h"

#include "MainWindowState.h"
#include "QuizFiles.h"
#include "QuizRules.h"
#include "platform/filelists/PickFile.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "shell/AppState.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// ---- record commands ---------------------------------------------------------------------

void frmQuizMaker::AddNewRecord()
{
    BeginEditMode();
    AddingQuestion = true;
    if (isEmpty()) {
        WinnerSlot = 1;
    } else {
        // The table's own order: the last row is the question added last.
        Data1->moveLast();
        WinnerSlot = QuizRules::nextWinnerSlot(Data1->recordset().value(QStringLiteral("Winner")));
    }
    Data1->addNew();
    markWinner(WinnerSlot, true);
}

void frmQuizMaker::ConfirmUpdate()
{
    if (!AddingQuestion || !mandatoryFieldsFilled(5))
        return;
    AddingQuestion = false;
    Recordset &rs = Data1->recordset();
    // The question and the answers are stored as typed, not trimmed.
    rs.setValue(QStringLiteral("Question"), txtQuestion->toPlainText());
    rs.setValue(QStringLiteral("Winner"), WinnerSlot);
    rs.setValue(QStringLiteral("Used"), 0);
    if (!Data1->update()) {
        AddingQuestion = true; // the new question is still there to save or cancel
        MsgBox(QStringLiteral("Question has NOT been added!\nThe Quiz could not store it."),
               Vb::Exclamation | Vb::OKOnly);
        return;
    }
    Data1->Refresh();
    showTotal();
    EndEditMode();
    cmdAdd->setFocus();
}

void frmQuizMaker::CancelUpdate()
{
    if (!AddingQuestion)
        return;
    for (QLabel *star : std::as_const(imgStar))
        star->hide();
    Data1->Refresh(); // drops the new row
    EndEditMode();
    AddingQuestion = false;
    MsgBox(QStringLiteral("Question has NOT been added!"), Vb::Exclamation | Vb::OKOnly);
}

void frmQuizMaker::DeleteRecord()
{
    if (MsgBox(QStringLiteral("Do you wish to delete this question?"), Vb::Question | Vb::YesNo | Vb::DefaultButton1)
        != Vb::Yes)
        return;
    Recordset &rs = Data1->recordset();
    // Without a current row there is nothing to delete and nothing to say; a delete the
    // file refuses is reported.
    if (!rs.remove() && rs.lastError().number != DbError::NoCurrentRecord
        && rs.lastError().number != DbError::ObjectNotSet)
        MsgBox(QStringLiteral("The question could not be deleted."), Vb::Exclamation | Vb::OKOnly);
    Data1->Refresh();
    if (isEmpty()) {
        RefreshDeleteButton();
        return;
    }
    showTotal();
    MainWindowState::ToolbarCheck(this, true);
    MainWindowState::MenuCheck(this, true);
    MainWindowState::EnableMenus();
}

void frmQuizMaker::MoveFirst()
{
    if (!isEmpty())
        Data1->moveFirst();
}

void frmQuizMaker::MovePrevious()
{
    Recordset &rs = Data1->recordset();
    if (!rs.isBof())
        Data1->movePrevious();
    if (rs.isBof())
        Data1->moveFirst();
}

void frmQuizMaker::MoveNext()
{
    Recordset &rs = Data1->recordset();
    if (!rs.isEof())
        Data1->moveNext();
    if (rs.isEof())
        Data1->moveLast();
}

void frmQuizMaker::MoveLast()
{
    if (!isEmpty())
        Data1->moveLast();
}

// ---- quiz files ----------------------------------------------------------------------------

void frmQuizMaker::cmdOpen_Click()
{
    const QString path = PickFile(QStringLiteral("QuizMaker"));
    if (path.isEmpty() || !QuizFiles::switchQuiz(path))
        return;
    showCurrentQuiz();
}

void frmQuizMaker::cmdNew_Click()
{
    if (Form *dialog = Forms::runtime().get(QStringLiteral("frmNewQuiz")))
        dialog->ShowModal();
}

void frmQuizMaker::cmdDestroy_Click()
{
    // The destroy dialog is the catalogue's window, reached by its name: it takes the tag
    // when it loads, and loading starts its lists in the program's folder.
    App().CallerTag = QStringLiteral("QuizMaker");
    if (Form *dialog = Forms::runtime().get(QStringLiteral("frmDBDestroy")))
        dialog->ShowModal();
}
