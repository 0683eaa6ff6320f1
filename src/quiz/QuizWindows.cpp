#include "QuizWindows.h"

#include "platform/forms/Forms.h"

void RegisterQuizWindows() {}
