#include "QuizRepair.h"

#include "QuizFiles.h"
#include "platform/forms/MessageService.h"
#include "shell/AppState.h"

void RepairQuiz()
{
    const Database &db = App().QuizDatabase;
    const int damaged = QuizFiles::countLeftMarked(db);
    if (damaged < 0) {
        // No quiz file open, or one without a readable question table.
        MsgBox(QStringLiteral("The current Quiz could not be read.\nIt has not been repaired."),
               Vb::Exclamation | Vb::OKOnly);
        return;
    }
    if (damaged == 0) {
        MsgBox(QStringLiteral("No questions are damaged.\nThis Quiz does not need to be repaired."),
               Vb::Information | Vb::OKOnly);
        return;
    }
    if (MsgBox(QStringLiteral("There are %1 damaged questions.\nUse the OK Button to repair the Quiz.").arg(damaged),
               Vb::Information | Vb::OKCancel | Vb::DefaultButton1)
        != Vb::OK)
        return;
    if (QuizFiles::clearLeftMarked(db))
        MsgBox(QStringLiteral("The Quiz has been repaired."), Vb::Information | Vb::OKOnly);
    else
        MsgBox(QStringLiteral("The Quiz could not be repaired."), Vb::Exclamation | Vb::OKOnly);
}
