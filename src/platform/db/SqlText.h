#pragma once

#include <QString>

// Reading and writing the program's own SQL texts.

// Where a keyword (or a mark such as ",") stands at the top level of an SQL text, outside
// quotes, brackets and parentheses; a keyword only as a whole word. -1 when it does not.
int findTopLevel(const QString &sql, const QString &keyword, int from = 0);

// Where a second statement begins in an SQL text (its first character), -1 when the text
// holds only one. The first statement ends at the first ";" that completes it as SQLite
// reads it (outside quotes, comments and trigger bodies); blanks, further ";" and comments
// after it are no statement.
int secondStatementAt(const QString &sql);

// A table or column name quoted as SQL names it, whatever letters it holds.
QString quotedName(const QString &name);
