#include "PlainText.h"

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
