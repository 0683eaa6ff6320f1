/*
 * Registers the four quiz windows, each paired with the request type that `LoadFor` and the menus
 * use to open it.
 */
#include "QuizWindows.h"

#include "frmNewQuiz.h"
#include "frmQuiz.h"
#include "frmQuizMaker.h"
#include "frmScoreboard.h"
#include "platform/forms/Asked.h"

void RegisterQuizWindows()
{
    RegisterWindow<frmQuiz, QuizRequest>();
    RegisterWindow<frmQuizMaker, QuizMakerRequest>();
    RegisterWindow<frmScoreboard, ScoreboardRequest>();
    RegisterWindow<frmNewQuiz, NewQuizRequest>();
}
