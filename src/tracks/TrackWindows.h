#pragma once

// Makes the windows of this part known by name to the window run time.
void RegisterTrackWindows();
