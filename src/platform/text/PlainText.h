#pragma once

#include <QString>
#include <QStringView>
#include <QUtf8StringView>

// Rules of plain text that the stores and the windows share alike.

// Removes the blanks (spaces) at both ends; other white space stays.
QString TrimBlanks(const QString &text);
QUtf8StringView TrimBlanks(QUtf8StringView text);

// The program's sound-alike code (at most four characters). Not the published Soundex:
// the first character stays whatever it is, neighbouring letters of one group each add
// their digit, a doubled first letter adds its digit, and short codes are not padded.
QString SoundexCode(QStringView text);
// The same of UTF-8 text, written over `code`: a code worked out for row after row reuses
// its room and reads no further into the text than the code needs.
void SoundexCode(QUtf8StringView text, QString &code);
