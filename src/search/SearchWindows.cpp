#include "SearchWindows.h"

#include "platform/forms/Forms.h"

void RegisterSearchWindows() {}
