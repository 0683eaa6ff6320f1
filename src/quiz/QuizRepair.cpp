#include "QuizRepair.h"

#include "platform/forms/MessageService.h"
#include "shell/AppState.h"
#include "stores/QuizStore.h"

void RepairQuiz()
{
    const QuizStore quiz(App().QuizDatabase);
    const Result<int> leftMarked = quiz.countLeftMarked();
    if (!leftMarked) {
        // No quiz file open, or one without a readable question table.
        MsgBox(QStringLiteral("The current Quiz could not be read.\nIt has not been repaired."),
               Vb::Exclamation | Vb::OKOnly);
        return;
    }
    const int damaged = *leftMarked;
    if (damaged == 0) {
        MsgBox(QStringLiteral("No questions are damaged.\nThis Quiz does not need to be repaired."),
               Vb::Information | Vb::OKOnly);
        return;
    }
    if (MsgBox(QStringLiteral("There are %1 damaged questions.\nUse the OK Button to repair the Quiz.").arg(damaged),
               Vb::Information | Vb::OKCancel | Vb::DefaultButton1)
        != Vb::OK)
        return;
    if (quiz.clearLeftMarked())
        MsgBox(QStringLiteral("The Quiz has been repaired."), Vb::Information | Vb::OKOnly);
    else
        MsgBox(QStringLiteral("The Quiz could not be repaired."), Vb::Exclamation | Vb::OKOnly);
}
