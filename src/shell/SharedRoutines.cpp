#include "SharedRoutines.h"

#include "platform/db/DateText.h"
#include "platform/text/BidiText.h"

namespace {

// The digit a character adds to the sound-alike code, or 0 for none.
char soundexDigit(QChar c)
{
    switch (c.unicode()) {
    case 'B':
    case 'F':
    case 'P':
    case 'V': return '1';
    case 'C':
    case 'G':
    case 'J':
    case 'K':
    case 'Q':
    case 'S':
    case 'X':
    case 'Z': return '2';
    case 'D':
    case 'T': return '3';
    case 'L': return '4';
    case 'M':
    case 'N': return '5';
    case 'R': return '6';
    default: return 0;
    }
}

QString doubleEvery(const QString &text, QChar c)
{
    QString out = TrimBlanks(text);
    out.replace(c, QString(2, c));
    return out;
}

} // namespace

QString TrimBlanks(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u' ')
        ++start;
    while (end > start && text[end - 1] == u' ')
        --end;
    return text.mid(start, end - start);
}

QString QuoteForSql(const QString &text) { return doubleEvery(text, u'\''); }

QString DoubleAmpersands(const QString &text) { return doubleEvery(text, u'&'); }

QString UndoubleAmpersands(const QString &text)
{
    const QString in = TrimBlanks(text);
    QString out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        out += in[i];
        if (in[i] == u'&' && i + 1 < in.size() && in[i + 1] == u'&')
            ++i; // a pair becomes one
    }
    return out;
}

QString SoundexCode(const QString &text)
{
    // Each character is upper-cased on its own as it is examined, so the code never looks
    // further into a long title than it must, and a character never becomes two.
    const qsizetype n = text.size();
    if (n == 0)
        return QString();
    QChar code[4] = {text[0].toUpper()};
    int length = 1;
    QChar previous; // never set from the first character
    qsizetype p = 1;
    while (length < 4) {
        QChar c;
        while (p < n && (c = text[p].toUpper()) == previous)
            ++p;
        if (p >= n)
            break;
        if (const char digit = soundexDigit(c))
            code[length++] = QLatin1Char(digit);
        previous = c;
        ++p;
    }
    return QString(code, length);
}

QString NotesListLine(const QVariant &dateAdded, const QVariant &title)
{
    return QStringLiteral(" %1:  %2")
        .arg(DateText::isoToShort(dateAdded.toString()), BidiText::isolated(title.toString()));
}
