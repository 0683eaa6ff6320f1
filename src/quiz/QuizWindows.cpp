#include "QuizWindows.h"

#include "QuizRepair.h"
#include "frmNewQuiz.h"
#include "frmQuiz.h"
#include "frmQuizMaker.h"
#include "frmScoreboard.h"
#include "platform/forms/Forms.h"

namespace {

template<typename T> void registerWindow(Forms &forms)
{
    forms.windows().registerFactory(QString::fromLatin1(T::kName), [] { return new T; });
}

} // namespace

void RegisterQuizWindows()
{
    Forms &forms = Forms::runtime();
    registerWindow<frmQuiz>(forms);
    registerWindow<frmQuizMaker>(forms);
    registerWindow<frmScoreboard>(forms);
    registerWindow<frmNewQuiz>(forms);
    forms.windows().registerCommand(QStringLiteral("mnuRepairQuiz_Click"), RepairQuiz);
}
