#include "BidiText.h"

namespace BidiText {

namespace {

constexpr char16_t kFirstStrongIsolate = 0x2068;
constexpr char16_t kPopDirectionalIsolate = 0x2069;

// Whether a character can move the text around it: a right-to-left letter, an Arabic
// digit (laid out right to left beside a right-to-left letter), or an embedding, override
// or isolate of the text's own that a neighbour would otherwise fall inside.
bool turnsNeighbours(char32_t c)
{
    switch (QChar::direction(c)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirPDF:
    case QChar::DirRLI:
    case QChar::DirLRI:
    case QChar::DirFSI:
    case QChar::DirPDI: return true;
    default: return false;
    }
}

} // namespace

QString isolated(const QString &text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (turnsNeighbours(c))
            return QChar(kFirstStrongIsolate) + text + QChar(kPopDirectionalIsolate);
    }
    return text;
}

QString plain(QString line)
{
    line.remove(QChar(kFirstStrongIsolate));
    line.remove(QChar(kPopDirectionalIsolate));
    return line;
}

} // namespace BidiText
