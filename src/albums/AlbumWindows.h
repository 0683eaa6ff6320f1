#pragma once

// Makes the album windows known by name to the window run time.
void RegisterAlbumWindows();
