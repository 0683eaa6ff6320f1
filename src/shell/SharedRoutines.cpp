/*
 * Text helpers that trim a value before doubling or undoubling one character, and the format of a
 * notes-list line.
 */
#include "SharedRoutines.h"

#include "platform/db/DateText.h"
#include "platform/text/BidiText.h"

namespace {

QString doubleEvery(const QString &text, QChar c)
{
    QString out = TrimBlanks(text);
    out.replace(c, QString(2, c));
    return out;
}

} // namespace

QString QuoteForSql(const QString &text) { return doubleEvery(text, u'\''); }

QString DoubleAmpersands(const QString &text) { return doubleEvery(text, u'&'); }

QString UndoubleAmpersands(const QString &text)
{
    const QString in = TrimBlanks(text);
    QString out;
    out.reserve(in.size());
    // Scans left to right and skips the second of each pair: "a&&&b" gives "a&&b", because the
    // third ampersand has no partner.
    for (qsizetype i = 0; i < in.size(); ++i) {
        out += in[i];
        if (in[i] == u'&' && i + 1 < in.size() && in[i + 1] == u'&')
            ++i; // a pair becomes one
    }
    return out;
}

QString NotesListLine(const QVariant &dateAdded, const QVariant &title)
{
    return QStringLiteral(" %1:  %2")
        .arg(DateText::isoToShort(dateAdded.toString()), BidiText::isolated(title.toString()));
}
