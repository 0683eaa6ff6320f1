// Any bytes as a settings file: reading and writing keys must not crash, a written key
// must read back as written (trimmed), and every other key must keep its value.
#include "platform/profile/IniFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray content(reinterpret_cast<const char *>(data), qsizetype(size));
    static const QString keys[][2] = {
        {"Database", "dbPathAndName"}, {"Toolbar", "LastToolbar"}, {"Toolbar", "Visible"}, {"Quiz", "OfficialQuiz"}};
    QString before[4];
    for (int i = 0; i < 4; ++i)
        before[i] = IniFile::readFrom(content, keys[i][0], keys[i][1], QStringLiteral("dflt"));

    const QByteArray written = IniFile::writeInto(content, QStringLiteral("Toolbar"), QStringLiteral("LastToolbar"),
                                                  QStringLiteral(" 2"));
    if (IniFile::readFrom(written, QStringLiteral("Toolbar"), QStringLiteral("LastToolbar"), QString())
        != QLatin1String("2"))
        std::abort();
    for (int i = 0; i < 4; ++i) {
        if (i == 1)
            continue;
        if (IniFile::readFrom(written, keys[i][0], keys[i][1], QStringLiteral("dflt")) != before[i])
            std::abort();
    }
    return 0;
}
