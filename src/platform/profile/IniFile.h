#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The settings file: sections in square brackets, one "key=value" per line.
//
// A read returns the value with the blanks around it removed, whole however long; a
// missing file, section or key gives the default, and a key with nothing after "=" gives
// an empty text. Section and key names match whatever their case; when a key stands twice
// the first one counts.
//
// A write re-reads the file and changes only the key written, where it stands (or adds it
// at the end of its section, or adds the section at the end of the file), keeping every
// other line as it was. The file is replaced atomically and written as UTF-8, so after a
// crash either the old or the new file is there. A file that exists but cannot be read is
// never replaced. A value (or a name) holding a line break is refused and nothing is
// written: its lines would come back as sections and keys of their own.
class IniFile
{
public:
    enum class Probe { Readable, Missing, Unreadable };

    explicit IniFile(QString path) : m_path(std::move(path)) {}

    const QString &path() const { return m_path; }
    Probe probe() const;

    struct Entry
    {
        QString section;
        QString key;
        QString value;
    };

    QString read(const QString &section, const QString &key, const QString &defaultValue) const;
    bool write(const QString &section, const QString &key, const QString &value);
    // Several keys in one replacement of the file, in the order given; all or nothing.
    bool write(const QList<Entry> &entries);

    // Whether a text could stand in the file: no line break (CR or LF) in it.
    static bool fitsOnOneLine(const QString &text);

    // While one lives, every open of that file for reading fails, as it does for a file
    // the user may not read. Tests run with rights that read any file whatever its
    // permissions, so this is how they meet an unreadable settings file.
    class ReadRefusal
    {
    public:
        explicit ReadRefusal(const QString &path);
        ~ReadRefusal();
        ReadRefusal(const ReadRefusal &) = delete;
        ReadRefusal &operator=(const ReadRefusal &) = delete;

    private:
        QString m_path;
    };

    // The same rules on text held in memory (for the file functions and their tests).
    static QString readFrom(const QByteArray &content, const QString &section, const QString &key,
                            const QString &defaultValue);
    static QByteArray writeInto(const QByteArray &content, const QString &section, const QString &key,
                                const QString &value);

private:
    QString m_path;
};
