#pragma once

#include <QString>

// Reading the program's own SQL texts.

// Where a keyword (or a mark such as ",") stands at the top level of an SQL text, outside
// quotes, brackets and parentheses; a keyword only as a whole word. -1 when it does not.
int findTopLevel(const QString &sql, const QString &keyword, int from = 0);
