// The quiz editor's questions as they are added and deleted, and its quiz-file buttons.

#include "frmQuizMaker.h"

#include "QuizFiles.h"
#include "QuizRules.h"
#include "catalog/CatalogRequests.h"
#include "frmNewQuiz.h"
#include "platform/filelists/PickFile.h"
#include "platform/forms/Asked.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MessageService.h"
#include "shell/AppState.h"
#include "stores/QuizStore.h"
#include "stores/Tables.h"

#include <QLabel>
#include <QPlainTextEdit>

// ---- a new question ------------------------------------------------------------------------

Result<bool> frmQuizMaker::startEntry(Mode mode)
{
    // A stored question is never changed: there is no edit, whoever asks for one.
    if (mode != Mode::Adding)
        return false;
    const Result<int> count = questionCount();
    if (!count) {
        showNothing();
        return count.error();
    }
    if (*count == 0) {
        WinnerSlot = 1;
    } else {
        // The table's own order: the last row is the question added last.
        if (const Outcome last = Data1->moveLast(); !last)
            return last.error();
        WinnerSlot = QuizRules::nextWinnerSlot(Data1->recordset().value(QuizCol::Winner));
    }
    if (const Outcome started = Data1->addNew(); !started)
        return started.error();
    markWinner(WinnerSlot, true);
    return true;
}

Result<RecordWindow::Stored> frmQuizMaker::store(const ColumnValues &typed)
{
    // The question and the answers as typed, every one of them filled; the right answer is
    // the one in the starred box, and a new question has not been asked yet.
    const auto typedIn = [&typed](const QString &column) {
        for (const auto &[field, value] : typed)
            if (field == column)
                return value.toString();
        return QString();
    };
    const QStringList answers{typedIn(QuizCol::Answer1), typedIn(QuizCol::Answer2), typedIn(QuizCol::Answer3),
                              typedIn(QuizCol::Answer4)};
    const Result<qint64> added =
        QuizStore(App().QuizDatabase).addQuestion({typedIn(QuizCol::Question), answers, WinnerSlot});
    // The questions read again, the new one among them to be shown (a quiz that cannot be
    // read now is said so as the window shows it).
    if (added)
        static_cast<void>(Data1->Refresh());
    return storedAs(added);
}

void frmQuizMaker::dropEntry()
{
    for (QLabel *star : std::as_const(imgStar))
        star->hide();
    // Read again, the questions leave the new one out and show the first: still adding,
    // it gets its answers' colours but no star until the next move. A quiz that cannot be
    // read is said so as the window shows what is stored after the cancel.
    static_cast<void>(Data1->Refresh());
}

// ---- deleting ------------------------------------------------------------------------------

Outcome frmQuizMaker::removeQuestion(const AskedRecord &asked)
{
    // A question another program deleted meanwhile is gone as asked.
    const Outcome deleted = QuizStore(App().QuizDatabase).deleteQuestion(asked.id, asked.shown.value(0).second);
    if (deleted || deleted.error().number == DbError::RecordDeleted)
        return {};
    // Changed meanwhile: the question shows as stored now (one that cannot be read is said
    // so as the window reads it).
    if (deleted.error().number == DbError::RecordChanged)
        (void)Data1->findEqual(QuizCol::ID, asked.id);
    return deleted;
}

void frmQuizMaker::showLastLeft()
{
    // The last question is shown, not a neighbour of the one deleted; the last one gone
    // empties the total and keeps the deleted question's marking. A quiz that cannot be
    // read is said so as the window shows what is stored after the delete.
    if (Data1->Refresh()) {
        if (isEmpty())
            lblTotal->clear();
        else
            (void)Data1->moveLast(); // a question that cannot be read shows as the window rereads
    }
}

// ---- quiz files ----------------------------------------------------------------------------

void frmQuizMaker::cmdOpen_Click()
{
    // The editor follows the switch, as every quiz window does.
    if (const std::optional<QString> path = PickFile(Pickers::QuizMaker))
        (void)QuizFiles::switchQuiz(*path);
}

void frmQuizMaker::cmdNew_Click()
{
    if (Form *dialog = LoadFor(NewQuizRequest{}))
        dialog->ShowModal();
}

void frmQuizMaker::cmdDestroy_Click()
{
    // The destroy dialog is the catalogue's window, asked for the quiz files: loading starts
    // its lists in the program's folder.
    if (Form *destroy = LoadFor(DestroyRequest{DestroyRequest::Files::Quizzes}))
        destroy->ShowModal();
}
