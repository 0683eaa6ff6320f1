#pragma once

class Database;

// soundexcode(text) in SQL on a connection: the program's SoundexCode of the text (NULL
// for NULL), for building catalogues and comparing in bulk.
void RegisterSoundexFunction(const Database &db);
