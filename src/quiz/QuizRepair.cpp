#include "QuizRepair.h"

#include "QuizFiles.h"
#include "platform/forms/MessageService.h"
#include "shell/AppState.h"
#include "stores/QuizStore.h"

void RepairQuiz()
{
    const QuizStore quiz(App().QuizDatabase);
    // Repair clears the marks games left set; a file with damaged pages is beyond it, and
    // its questions are never counted as though none were marked.
    if (const Outcome checked = quiz.check(); !checked) {
        if (checked.error().number == DbError::CannotOpen)
            MsgBox(QStringLiteral("The Quiz file is damaged, and Repair Quiz cannot repair it.\n"
                                  "Nothing has been changed."),
                   Vb::Exclamation | Vb::OKOnly);
        else
            QuizFiles::tellUnreadable(checked.error(), QStringLiteral("It has not been repaired."));
        return;
    }
    const Result<int> leftMarked = quiz.countLeftMarked();
    if (!leftMarked) {
        QuizFiles::tellUnreadable(leftMarked.error(), QStringLiteral("It has not been repaired."));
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
