#include "SqlText.h"

int findTopLevel(const QString &sql, const QString &keyword, int from)
{
    int depth = 0;
    QChar quote;
    const int n = int(sql.size());
    const int k = int(keyword.size());
    const auto wordChar = [](QChar ch) { return ch.isLetterOrNumber() || ch == u'_'; };
    for (int i = from; i < n; ++i) {
        const QChar c = sql[i];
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
            if (!wordChar(keyword[0]) || ((i == 0 || !wordChar(sql[i - 1])) && (i + k == n || !wordChar(sql[i + k]))))
                return i;
        }
    }
    return -1;
}
