#include "CatalogWindows.h"

#include "platform/forms/Forms.h"

void RegisterCatalogWindows() {}
