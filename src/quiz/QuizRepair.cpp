#include "QuizRepair.h"

#include "QuizFiles.h"
#include "platform/db/ChangeNotices.h"
#include "platform/forms/MessageService.h"
#include "shell/AppState.h"
#include "shell/FileKinds.h"
#include "stores/LayoutStore.h"
#include "stores/QuizStore.h"

namespace {

// What the quiz lacks of its layout (a field another tool took away, without which the game
// and the editor fail at their first question), added and said so. False when it could not
// be added, after saying so; the file is then as it was.
bool completeLayout(bool *added)
{
    const Database db = App().QuizDatabase;
    const Result<LayoutParts> parts = LayoutStore(db, Schema::File::Quiz).upgrade();
    if (!parts) {
        MsgBox(QStringLiteral("The Quiz could not be repaired.\n")
                   + UnreadableWhy(parts.error(), QStringLiteral("Quiz"))
                   + QStringLiteral("\nIt has been left as it was."),
               Vb::Exclamation | Vb::OKOnly);
        return false;
    }
    *added = !parts->isEmpty();
    if (*added) {
        // The windows on the quiz read again what they could not read.
        ChangeNotices::instance().announceEverything(db.path());
        MsgBox(QStringLiteral("The Quiz has been repaired.\n") + FileKinds::describeAdded(*parts),
               Vb::Information | Vb::OKOnly);
    }
    return true;
}

} // namespace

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
    bool added = false;
    if (!completeLayout(&added))
        return;
    const Result<int> leftMarked = quiz.countLeftMarked();
    if (!leftMarked) {
        QuizFiles::tellUnreadable(leftMarked.error(), QStringLiteral("It has not been repaired."));
        return;
    }
    const int damaged = *leftMarked;
    if (damaged == 0) {
        if (!added)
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
