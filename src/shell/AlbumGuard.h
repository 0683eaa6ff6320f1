#pragma once

#include <QString>

// Whether the catalogue holds an album for the screen (its name as the message gives it)
// to open on. When it holds none, or cannot be read, the user is told so, in the same
// words wherever the question is asked; an unreadable catalogue is never called empty.
bool AlbumsRecordedFor(const QString &screen);
