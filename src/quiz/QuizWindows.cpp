#include "QuizWindows.h"

#include "QuizRepair.h"
#include "frmNewQuiz.h"
#include "frmQuiz.h"
#include "frmQuizMaker.h"
#include "frmScoreboard.h"
#include "platform/forms/Asked.h"
#include "platform/forms/Forms.h"

void RegisterQuizWindows()
{
    RegisterWindow<frmQuiz>();
    RegisterWindow<frmQuizMaker>();
    RegisterWindow<frmScoreboard, ScoreboardRequest>();
    RegisterWindow<frmNewQuiz, NewQuizRequest>();
    Forms::runtime().windows().registerCommand(QStringLiteral("mnuRepairQuiz_Click"), RepairQuiz);
}
