#include "ViewWindows.h"

#include "platform/forms/Forms.h"

void RegisterViewWindows() {}
