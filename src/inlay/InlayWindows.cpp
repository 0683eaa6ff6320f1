#include "InlayWindows.h"

#include "platform/forms/Forms.h"

void RegisterInlayWindows() {}
