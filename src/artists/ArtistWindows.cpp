#include "ArtistWindows.h"

#include "platform/forms/Forms.h"

void RegisterArtistWindows() {}
