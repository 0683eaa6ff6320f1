#pragma once

class Database;

// Makes the album windows known by name to the window run time.
void RegisterAlbumWindows();

// Data Entry > Albums: the album window, opened only on a catalogue that can take new albums
// (the user is told what it lacks, or that it cannot be read).
void OpenAlbumEntry(const Database &db);
