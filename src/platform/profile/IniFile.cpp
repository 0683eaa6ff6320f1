/*
 * Reads and writes key=value lines under named sections of a text settings file, matching names
 * without regard to case. A write reads the whole file, applies each entry to the bytes in turn,
 * and replaces the file through QSaveFile. Lines it does not change keep their bytes. While a
 * ReadRefusal lives, its path is in a list shared by the process, and openForReading refuses that
 * path, so tests can make a file act unreadable.
 */
#include "IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

// A path can appear more than once. Each refusal removes one copy, so nested refusals of one path
// hold until the last one ends.
QStringList &refusedReads()
{
    static QStringList paths;
    return paths;
}

// The one door through which the file is opened for reading.
bool openForReading(QFile &file)
{
    // Matched against the file name as given, not a resolved path.
    if (refusedReads().contains(file.fileName()))
        return false;
    return file.open(QIODevice::ReadOnly);
}

// Settings files are UTF-8; one hand-edited in an 8-bit code page still reads (as Latin-1).
QString decode(const QByteArray &bytes)
{
    // Stateless decoding checks the whole piece, so one invalid sequence makes all of it read as
    // Latin-1.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

// "[name]" with anything after the bracket ignored; the name trimmed.
bool sectionName(const QByteArray &line, QString *name)
{
    // For example, "[ name ] x" gives "name". A "[" without "]" is not a header.
    const QByteArray t = line.trimmed();
    if (!t.startsWith('['))
        return false;
    const qsizetype close = t.indexOf(']');
    if (close < 0)
        return false;
    *name = decode(t.mid(1, close - 1)).trimmed();
    return true;
}

// "key=value": the key is the trimmed text before the first "=".
bool keyOf(const QByteArray &line, QString *key)
{
    const qsizetype eq = line.indexOf('=');
    // A line with no "=", or with "=" first, is not an entry.
    if (eq <= 0)
        return false;
    const QString k = decode(line.left(eq)).trimmed();
    // A key starting with ";" is a comment line, for example ";x=1".
    if (k.isEmpty() || k.startsWith(u';'))
        return false;
    *key = k;
    return true;
}

bool same(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Lines without their breaks; unchanged lines are written back byte for byte.
// The byte-order mark some editors put before a file's first line: not part of that line.
const QByteArray kUtf8Bom("\xEF\xBB\xBF");

QByteArray bomOf(const QByteArray &content) { return content.startsWith(kUtf8Bom) ? kUtf8Bom : QByteArray(); }

// One CRLF anywhere makes every line get written back with CRLF.
QList<QByteArray> splitLines(const QByteArray &content, QByteArray *eol)
{
    *eol = content.contains("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
    // The byte-order mark is dropped so that a first line such as "[a]" is seen as a header. The
    // writers put it back in front.
    QList<QByteArray> lines = content.mid(bomOf(content).size()).split('\n');
    for (QByteArray &l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    // For example, "a\n" splits into "a" and "", and dropping the empty piece keeps a write from
    // adding a blank line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the text after the last line break
    return lines;
}

} // namespace

IniFile::Probe IniFile::probe() const
{
    // Missing and Unreadable are kept apart so that write creates a missing file but refuses one
    // it cannot read, rather than overwriting content it never saw.
    if (!QFileInfo::exists(m_path))
        return Probe::Missing;
    QFile f(m_path);
    if (QFileInfo(m_path).isDir() || !openForReading(f))
        return Probe::Unreadable;
    return Probe::Readable;
}

QString IniFile::readFrom(const QByteArray &content, const QString &section, const QString &key,
                          const QString &defaultValue)
{
    QByteArray eol;
    const QList<QByteArray> lines = splitLines(content, &eol);
    bool inSection = false;
    for (const QByteArray &line : lines) {
        QString name;
        if (sectionName(line, &name)) {
            // A later header with the same name starts matching again, so the first matching key
            // in any such section wins.
            inSection = same(name, section);
            continue;
        }
        QString k;
        // The value is everything after the first "=", trimmed: "k = a=b" gives "a=b".
        if (inSection && keyOf(line, &k) && same(k, key))
            return decode(line.mid(line.indexOf('=') + 1)).trimmed();
    }
    // The default is trimmed too, so every path returns a trimmed value.
    return defaultValue.trimmed();
}

QByteArray IniFile::writeInto(const QByteArray &content, const QString &section, const QString &key,
                              const QString &value)
{
    QByteArray eol;
    QList<QByteArray> lines = splitLines(content, &eol);
    // The line is written as UTF-8, with no spaces around "=".
    const QByteArray newLine = (key + u'=' + value).toUtf8();

    int sectionStart = -1; // the header line of the first matching section
    int lastInSection = -1;
    for (int i = 0; i < lines.size(); ++i) {
        QString name;
        if (sectionName(lines[i], &name)) {
            // Only the first matching section is searched; later sections with the same name are
            // left alone.
            if (sectionStart >= 0)
                break; // the section has ended
            if (same(name, section)) {
                sectionStart = i;
                lastInSection = i;
            }
            continue;
        }
        if (sectionStart < 0)
            continue;
        QString k;
        if (keyOf(lines[i], &k) && same(k, key)) {
            lines[i] = newLine;
            return bomOf(content) + lines.join(eol) + eol;
        }
        // Tracking the last line that is not blank puts a new key straight after the section's
        // content: for "[a]", "x=1", "", "[b]", a new key in a goes after "x=1", before the blank
        // line.
        if (!lines[i].trimmed().isEmpty())
            lastInSection = i;
    }
    if (sectionStart >= 0)
        lines.insert(lastInSection + 1, newLine);
    else
        lines << ('[' + section.toUtf8() + ']') << newLine;
    return bomOf(content) + lines.join(eol) + eol;
}

QString IniFile::read(const QString &section, const QString &key, const QString &defaultValue) const
{
    QFile f(m_path);
    if (!openForReading(f))
        return defaultValue.trimmed();
    return readFrom(f.readAll(), section, key, defaultValue);
}

bool IniFile::write(const QString &section, const QString &key, const QString &value)
{
    return write(QList<Entry>{{section, key, value}});
}

// A line break in any part would split the entry into lines that read back differently.
bool IniFile::fitsOnOneLine(const QString &text) { return !text.contains(u'\n') && !text.contains(u'\r'); }

bool IniFile::write(const QList<Entry> &entries)
{
    // Every entry is checked before anything is read or written, so one bad entry writes none of
    // them.
    for (const Entry &e : entries)
        if (!fitsOnOneLine(e.section) || !fitsOnOneLine(e.key) || !fitsOnOneLine(e.value))
            return false;
    QByteArray content;
    switch (probe()) {
    case Probe::Unreadable: return false;
    case Probe::Missing: break;
    case Probe::Readable: {
        QFile f(m_path);
        if (!openForReading(f))
            return false;
        content = f.readAll();
        break;
    }
    }
    // QSaveFile leaves the old file in place unless commit succeeds.
    QSaveFile out(m_path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    // Entries apply in order, each to the previous result, so a key given twice ends with the
    // later value.
    for (const Entry &e : entries)
        content = writeInto(content, e.section, e.key, e.value);
    out.write(content);
    return out.commit();
}

IniFile::ReadRefusal::ReadRefusal(const QString &path) : m_path(path) { refusedReads().append(m_path); }

IniFile::ReadRefusal::~ReadRefusal() { refusedReads().removeOne(m_path); }
