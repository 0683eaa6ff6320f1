#pragma once

#include <QString>

namespace BidiText {

// A user's text (a title, a name, a code) as it stands inside a line the program puts
// together from several texts: a report's heading, a window's caption, a list line, a
// question. Without this, a right-to-left title at the start of a line makes the whole line
// right-to-left, and a right-to-left text beside a number or another such text runs into
// it: "title - artist (CD, 1980)" would read "artist (CD, 1980) - title". The text is
// wrapped in FIRST STRONG ISOLATE ... POP DIRECTIONAL ISOLATE, so that it keeps its own
// direction inside and counts as one neutral sign outside.
//
// Only a text that can turn its neighbours about (right-to-left letters, Arabic digits,
// or marks of direction of its own) is wrapped; any other comes back as it is, so a
// left-to-right line stays the very text it always was. Only what is shown or printed is
// ever wrapped, never what is stored or compared.
QString isolated(const QString &text);

// A composed line as its reader wants it: without the isolates that isolated() put in, so
// that a line sorts, matches a typed prefix and goes back into a text box as the words
// the user sees.
QString plain(QString line);

} // namespace BidiText
