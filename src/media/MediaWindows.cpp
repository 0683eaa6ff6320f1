#include "MediaWindows.h"

#include "platform/forms/Forms.h"

void RegisterMediaWindows() {}
