#pragma once

#include <QString>

// Rules of plain text that the stores and the windows share alike.

// Removes the blanks (spaces) at both ends; other white space stays.
QString TrimBlanks(const QString &text);

// The program's sound-alike code (at most four characters). Not the published Soundex:
// the first character stays whatever it is, neighbouring letters of one group each add
// their digit, a doubled first letter adds its digit, and short codes are not padded.
QString SoundexCode(const QString &text);
