// Any text: the sound-alike code is at most four characters, starts with the text's first
// character upper-cased, continues with digits 1 to 6 only, and is the same when computed
// twice; the quoting routines undo each other.
#include "shell/SharedRoutines.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString code = SoundexCode(text);
    if (code.size() > 4 || code.isEmpty() != text.isEmpty())
        std::abort();
    if (!text.isEmpty() && code[0] != text[0].toUpper())
        std::abort();
    for (qsizetype i = 1; i < code.size(); ++i)
        if (code[i] < u'1' || code[i] > u'6')
            std::abort();
    if (SoundexCode(text) != code)
        std::abort();
    if (UndoubleAmpersands(DoubleAmpersands(text)) != TrimBlanks(text))
        std::abort();
    const QString quoted = QuoteForSql(text);
    if (quoted.count(u'\'') != 2 * TrimBlanks(text).count(u'\''))
        std::abort();
    return 0;
}
