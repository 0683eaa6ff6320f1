#include "GridWindows.h"

#include "platform/forms/Forms.h"

void RegisterGridWindows() {}
