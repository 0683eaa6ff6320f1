/*
 * Scans and quotes SQL text. findTopLevel walks each character while it tracks quotes and
 * parenthesis depth. secondStatementAt leaves it to sqlite3_complete to say where the first
 * statement ends, then skips what follows it. quotedName doubles any inner double quote.
 */
#include "SqlText.h"

#include <sqlite3.h>

QString quotedName(const QString &name)
{
    QString q = name;
    // Doubling escapes the quote: a"b becomes "a""b".
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

int findTopLevel(const QString &sql, const QString &keyword, int from)
{
    int depth = 0;
    QChar quote;
    const int n = int(sql.size());
    const int k = int(keyword.size());
    const auto wordChar = [](QChar ch) { return ch.isLetterOrNumber() || ch == u'_'; };
    for (int i = from; i < n; ++i) {
        const QChar c = sql[i];
        // Inside a quote only its closing character counts. In 'it''s', the doubled quote closes
        // and at once reopens, which comes to the same thing.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"' || c == u'`')
            quote = c;
        else if (c == u'[')
            quote = u']';
        else if (c == u'(')
            ++depth;
        else if (c == u')')
            --depth;
        else if (depth == 0 && i + k <= n && QStringView(sql).mid(i, k).compare(keyword, Qt::CaseInsensitive) == 0) {
            // The whole-word test applies only when the keyword starts with a word character. So
            // "FROM" is not found inside "FROMAGE", while "," matches anywhere at depth 0.
            if (!wordChar(keyword[0]) || ((i == 0 || !wordChar(sql[i - 1])) && (i + k == n || !wordChar(sql[i + k]))))
                return i;
        }
    }
    return -1;
}

namespace {

// The first position from `from` that is not a blank, a ";" or a comment.
int skipFiller(const QString &sql, int from)
{
    const int n = int(sql.size());
    int i = from;
    while (i < n) {
        if (sql[i].isSpace() || sql[i] == u';') {
            ++i;
        } else if (sql.mid(i, 2) == QLatin1String("--")) {
            const int end = int(sql.indexOf(u'\n', i));
            i = end < 0 ? n : end + 1;
        } else if (sql.mid(i, 2) == QLatin1String("/*")) {
            const int end = int(sql.indexOf(QLatin1String("*/"), i + 2));
            i = end < 0 ? n : end + 2;
        } else {
            break;
        }
    }
    return i;
}

} // namespace

int secondStatementAt(const QString &sql)
{
    // Each ";" is tried in order; the first one whose prefix sqlite3_complete accepts ends the
    // first statement.
    for (int i = int(sql.indexOf(u';')); i >= 0; i = int(sql.indexOf(u';', i + 1))) {
        if (!sqlite3_complete(sql.left(i + 1).toUtf8().constData()))
            continue; // the ";" stands inside a text, a name or a comment
        const int next = skipFiller(sql, i + 1);
        // "SELECT 1; -- x" skips to the end and gives -1; "SELECT 1; SELECT 2" gives the position
        // of the second S.
        return next < sql.size() ? next : -1;
    }
    return -1;
}
