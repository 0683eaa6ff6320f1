#include "AlbumWindows.h"

#include "platform/forms/Forms.h"

void RegisterAlbumWindows() {}
