#pragma once

#include "platform/db/Result.h"

class Database;

// The name the program's sound-alike code is called by in SQL, once registered.
inline constexpr const char *SoundexFunction = "soundexcode";

// soundexcode(text) in SQL on a connection: the sound-alike code of the text with its blanks
// trimmed, as a window saving a row makes it (NULL for NULL), for working codes out in bulk.
[[nodiscard]] Outcome RegisterSoundexFunction(const Database &db);
