#pragma once

#include "platform/db/Result.h"

class Database;

// soundexcode(text) in SQL on a connection: the program's SoundexCode of the text (NULL
// for NULL), for building catalogues and comparing in bulk.
[[nodiscard]] Outcome RegisterSoundexFunction(const Database &db);
