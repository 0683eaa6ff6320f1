#include "TrackWindows.h"

#include "platform/forms/Forms.h"

void RegisterTrackWindows() {}
