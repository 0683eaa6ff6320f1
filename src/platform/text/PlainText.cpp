#include "PlainText.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace {

// The digit each ASCII character adds to the sound-alike code once upper-cased, or 0.
constexpr std::array<char, 128> kDigits = [] {
    std::array<char, 128> digits{};
    const auto give = [&digits](const char *letters, char digit) {
        for (; *letters; ++letters)
            digits[size_t(*letters)] = digit;
    };
    give("BFPV", '1');
    give("CGJKQSXZ", '2');
    give("DT", '3');
    give("L", '4');
    give("MN", '5');
    give("R", '6');
    return digits;
}();

// The digit an upper-cased character adds to the sound-alike code, or 0 for none.
char soundexDigit(QChar c) { return c.unicode() < kDigits.size() ? kDigits[c.unicode()] : 0; }

// The character upper-cased: ASCII, nearly every character of a title, without a call.
QChar upper(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 0x80)
        return c.toUpper();
    return QChar(u >= 'a' && u <= 'z' ? char16_t(u - ('a' - 'A')) : u);
}

// The text without the blanks at its ends, as a view of the same kind.
template<typename View> View trimmed(View text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u' ')
        ++start;
    while (end > start && text[end - 1] == u' ')
        --end;
    return text.sliced(start, end - start);
}

// The sound-alike code of `text` written over `code`. UTF-8 text is read byte by byte as
// its characters while they are ASCII: false, with `code` left as it may be, where a byte
// beyond ASCII comes before the code is whole.
template<typename View> bool soundexOf(View text, QString &code)
{
    const auto at = [&text](qsizetype i, QChar &c) {
        if constexpr (std::is_same_v<View, QUtf8StringView>) {
            if (uchar(text[i]) >= 0x80)
                return false;
            c = upper(QChar(char16_t(uchar(text[i]))));
        } else {
            c = upper(text[i]);
        }
        return true;
    };
    // Each character is upper-cased on its own as it is examined, so the code never looks
    // further into a long title than it must, and a character never becomes two.
    const qsizetype n = text.size();
    if (n == 0) {
        code.clear();
        return true;
    }
    QChar found[4];
    if (!at(0, found[0]))
        return false;
    qsizetype length = 1;
    QChar previous; // never set from the first character
    qsizetype p = 1;
    while (length < 4) {
        QChar c;
        for (; p < n; ++p) {
            if (!at(p, c))
                return false;
            if (c != previous)
                break;
        }
        if (p >= n)
            break;
        if (const char digit = soundexDigit(c))
            found[length++] = QLatin1Char(digit);
        previous = c;
        ++p;
    }
    if (code.size() != length)
        code.resize(length);
    std::copy_n(found, length, code.data());
    return true;
}

} // namespace

QUtf8StringView TrimBlanks(QUtf8StringView text) { return trimmed(text); }

QString TrimBlanks(const QString &text)
{
    const QStringView kept = trimmed(QStringView(text));
    // The text itself when nothing was trimmed, so that it is shared, not copied.
    return kept.size() == text.size() ? text : kept.toString();
}

QString SoundexCode(QStringView text)
{
    QString code;
    soundexOf(text, code);
    return code;
}

void SoundexCode(QUtf8StringView text, QString &code)
{
    if (soundexOf(text, code))
        return;
    const QString wide = text.toString();
    soundexOf(QStringView(wide), code);
}
