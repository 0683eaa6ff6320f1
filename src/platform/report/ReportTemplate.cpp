/*
 * Reads a JSON report template into a ReportTemplate and formats the values its rows show.
 * QJsonDocument reads the values, while jsonLines separately scans the same text to map each
 * member's path to a line number, so every error can name the template's line. parse checks the
 * text in a fixed order: syntax, then the object, the scalar members, the SQL (a single SELECT),
 * the columns and, if present, the group. formatCell turns a row value into cell text, and
 * PlaceholderText compiles text that holds {field}, {count} and {groups} into parts that fill
 * replaces for each row.
 */
#include "ReportTemplate.h"

#include "platform/db/DateText.h"
#include "platform/db/SqlText.h"
#include "platform/text/BidiText.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// An absent member reads as an empty string, which means text; an unknown name gives nullopt,
// which readColumns reports as an error.
std::optional<CellFormat> formatNamed(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String("text"))
        return CellFormat::Text;
    if (name == QLatin1String("date"))
        return CellFormat::Date;
    if (name == QLatin1String("money"))
        return CellFormat::Money;
    if (name == QLatin1String("number"))
        return CellFormat::Number;
    return std::nullopt;
}

std::optional<Qt::Alignment> alignmentNamed(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String("left"))
        return Qt::AlignLeft;
    if (name == QLatin1String("right"))
        return Qt::AlignRight;
    if (name == QLatin1String("center"))
        return Qt::AlignHCenter;
    return std::nullopt;
}

// Where each member and array element of a JSON text begins, by its path ("sql",
// "columns[2]", "group.field"): the line, counted from 1. JSON is read here only far enough
// to find those places; QJsonDocument reads the values.
QHash<QString, int> jsonLines(const QByteArray &json)
{
    // Describes one open object or array. path names the container itself; index starts at -1, so
    // the first element becomes 0; expectKey marks that the next string in an object is a key;
    // expectElement marks that the next value in an array starts a new element.
    struct Frame
    {
        bool array = false;
        QString path;
        int index = -1;
        bool expectKey = true;
        bool expectElement = true;
        QString key;
    };
    QHash<QString, int> lines;
    QList<Frame> stack;
    int line = 1;
    // For {"columns":[{"field":"a"}]}, the paths produced are "columns", "columns[0]" and
    // "columns[0].field"; a member of the top-level object has an empty container path, so its key
    // stands alone.
    auto valuePath = [&]() -> QString {
        if (stack.isEmpty())
            return QString();
        const Frame &f = stack.last();
        if (f.array)
            return QStringLiteral("%1[%2]").arg(f.path).arg(f.index);
        return f.path.isEmpty() ? f.key : f.path + u'.' + f.key;
    };
    // Only array elements are recorded here; object members are recorded when their key is read,
    // and the value after the colon adds nothing.
    auto valueStarts = [&] {
        if (!stack.isEmpty() && stack.last().array && stack.last().expectElement) {
            Frame &f = stack.last();
            ++f.index;
            f.expectElement = false;
            lines.insert(valuePath(), line);
        }
    };
    // jsonLines runs only after QJsonDocument has accepted the text, so the scan can assume valid
    // JSON, with no raw newline inside a string.
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '\n') {
            ++line;
        } else if (c == '"') {
            const int startLine = line;
            QByteArray text;
            // A backslash skips the character after it, so \" does not end the string; escaped
            // characters are dropped from the collected key.
            for (++i; i < json.size() && json[i] != '"'; ++i) {
                if (json[i] == '\\')
                    ++i;
                else
                    text += json[i];
            }
            if (!stack.isEmpty() && !stack.last().array && stack.last().expectKey) {
                Frame &f = stack.last();
                f.key = QString::fromUtf8(text);
                f.expectKey = false;
                lines.insert(valuePath(), startLine);
            } else {
                valueStarts();
            }
        } else if (c == '{' || c == '[') {
            valueStarts();
            const QString path = valuePath();
            Frame frame;
            frame.array = c == '[';
            frame.path = path;
            stack.append(frame);
        } else if (c == '}' || c == ']') {
            if (!stack.isEmpty())
                stack.removeLast();
        } else if (c == ',') {
            if (!stack.isEmpty()) {
                stack.last().expectKey = true;
                stack.last().expectElement = true;
            }
        } else if (c != ':' && c != ' ' && c != '\t' && c != '\r') {
            valueStarts(); // a number, true, false or null
        }
    }
    return lines;
}

// The line and column of a place in a text given as a UTF-8 byte offset.
QString lineAndColumn(const QByteArray &text, qsizetype offset)
{
    // The column counts UTF-16 units of the decoded line, not bytes; for example, an offset after
    // "aé" (3 bytes) gives column 3.
    const QByteArray before = text.left(offset);
    const int line = int(before.count('\n')) + 1;
    const int column = int(QString::fromUtf8(before.mid(before.lastIndexOf('\n') + 1)).size()) + 1;
    return QStringLiteral("line %1, column %2").arg(line).arg(column);
}

// Only a query may run from a template: a template is a file anyone can edit, and a report
// must never change the catalogue.
bool isSelect(const QString &sql)
{
    // Leading whitespace is allowed, and \b rejects words such as "SELECTED". Text that begins
    // with an SQL comment before the SELECT does not match.
    static const QRegularExpression select(QStringLiteral("^\\s*SELECT\\b"), QRegularExpression::CaseInsensitiveOption);
    return select.match(sql).hasMatch();
}

// Always returns false, so a caller can report and return in one statement.
bool fail(QString *why, const QString &reason)
{
    if (why)
        *why = reason;
    return false;
}

// An element that is not an object reads as empty and fails as naming no field. Reading stops at
// the first bad column, and parse then discards the template. A width of 1440 twips (one inch) is
// used when "width" is missing or not a number.
bool readColumns(const QJsonArray &array, const QHash<QString, int> &lines, QList<ReportColumn> *columns, QString *why)
{
    for (int i = 0; i < array.size(); ++i) {
        const QJsonObject o = array[i].toObject();
        ReportColumn c;
        c.line = lines.value(QStringLiteral("columns[%1]").arg(i));
        c.field = o.value(QStringLiteral("field")).toString();
        if (c.field.isEmpty())
            return fail(why, ReportTemplate::atLine(c.line, QStringLiteral("column %1 names no field").arg(i + 1)));
        c.heading = o.value(QStringLiteral("heading")).toString(c.field);
        c.width = o.value(QStringLiteral("width")).toInt(1440);
        const auto format = formatNamed(o.value(QStringLiteral("format")).toString());
        const auto align = alignmentNamed(o.value(QStringLiteral("align")).toString());
        if (!format || !align || c.width <= 0)
            return fail(why, ReportTemplate::atLine(c.line, QStringLiteral("column %1 (\"%2\") has an unknown format, "
                                                                           "alignment or width")
                                                                .arg(i + 1)
                                                                .arg(c.field)));
        c.format = *format;
        c.align = *align;
        columns->append(c);
    }
    // A missing "columns" member reads as an empty array and fails here; the line defaults to 1
    // when the member is absent.
    if (columns->isEmpty())
        return fail(why, ReportTemplate::atLine(lines.value(QStringLiteral("columns"), 1),
                                                QStringLiteral("the template has no columns")));
    return true;
}

// sqlLine defaults to 1 when "sql" is missing, and a missing "sql" then fails the SELECT check.
bool readSql(const QJsonObject &o, const QHash<QString, int> &lines, ReportTemplate *t, QString *why)
{
    t->sql = o.value(QStringLiteral("sql")).toString();
    t->sqlLine = lines.value(QStringLiteral("sql"), 1);
    if (!isSelect(t->sql))
        return fail(why, ReportTemplate::atLine(t->sqlLine, QStringLiteral("the \"sql\" is not a SELECT")));
    // The engine would run the first statement and leave the rest unread without a word.
    const int second = secondStatementAt(t->sql);
    if (second >= 0) {
        // For a second statement at index 100 of a 200-character query, the message quotes
        // characters 100 to 139 with whitespace collapsed, adds "...", and names character 101.
        QString start = t->sql.mid(second, 40).simplified();
        if (second + 40 < t->sql.size())
            start += QStringLiteral("...");
        return fail(why, ReportTemplate::atLine(t->sqlLine, QStringLiteral("the \"sql\" holds a second statement, "
                                                                           "beginning at character %1 (\"%2\"); "
                                                                           "a report runs one SELECT")
                                                                .arg(second + 1)
                                                                .arg(start)));
    }
    return true;
}

} // namespace

// A line of 0 or less gives the text without a prefix; that is what lines.value returns for a path
// jsonLines never recorded.
QString ReportTemplate::atLine(int line, const QString &text)
{
    return line > 0 ? QStringLiteral("line %1: %2").arg(line).arg(text) : text;
}

// Converts a UTF-8 byte offset into the query into a 1-based character count. For "SELECT é",
// offset 9 decodes to 8 characters and gives character 9; a negative offset names only the line.
QString ReportTemplate::sqlFault(const QString &message, int utf8Offset) const
{
    if (utf8Offset < 0)
        return atLine(sqlLine, message);
    const int character = int(QString::fromUtf8(sql.toUtf8().left(utf8Offset)).size()) + 1;
    return atLine(sqlLine, QStringLiteral("character %1 of the \"sql\": %2").arg(character).arg(message));
}

std::optional<ReportTemplate> ReportTemplate::parse(const QByteArray &json, QString *why)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        // A syntax error has no path, so its place comes from the byte offset as a line and column
        // instead of from jsonLines.
        fail(why, QStringLiteral("%1: %2").arg(lineAndColumn(json, error.offset), error.errorString()));
        return std::nullopt;
    }
    if (!doc.isObject()) {
        fail(why, atLine(1, QStringLiteral("the template is not a JSON object")));
        return std::nullopt;
    }
    const QHash<QString, int> lines = jsonLines(json);
    const QJsonObject o = doc.object();
    ReportTemplate t;
    t.title = o.value(QStringLiteral("title")).toString();
    t.subtitle = o.value(QStringLiteral("subtitle")).toString();
    // Any value other than "landscape", including a missing one, gives portrait.
    t.landscape = o.value(QStringLiteral("orientation")).toString() == QLatin1String("landscape");
    t.skipEmptyRows = o.value(QStringLiteral("skipEmptyRows")).toBool(false);
    t.summary = o.value(QStringLiteral("summary")).toString();
    // Elements that are not strings become empty parameter names.
    for (const QJsonValue &p : o.value(QStringLiteral("parameters")).toArray())
        t.parameters << p.toString();
    if (!readSql(o, lines, &t, why))
        return std::nullopt;
    if (!readColumns(o.value(QStringLiteral("columns")).toArray(), lines, &t.columns, why))
        return std::nullopt;
    if (o.contains(QStringLiteral("group"))) {
        // A "group" that is not an object reads as empty and fails below as naming no field.
        const QJsonObject g = o.value(QStringLiteral("group")).toObject();
        ReportGroup group{g.value(QStringLiteral("field")).toString(), g.value(QStringLiteral("header")).toString(),
                          g.value(QStringLiteral("footer")).toString(), lines.value(QStringLiteral("group"))};
        if (group.field.isEmpty()) {
            fail(why, atLine(group.line, QStringLiteral("the group names no field")));
            return std::nullopt;
        }
        t.group = group;
    }
    return t;
}

// Matches field names case-insensitively and returns the first match, or -1 when there is none.
int fieldIndex(const QStringList &fields, const QString &name)
{
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString formatCell(const QVariant &value, CellFormat format)
{
    if (!value.isValid() || value.isNull())
        return QString();
    switch (format) {
    case CellFormat::Date: return DateText::isoToShort(value.toString());
    case CellFormat::Money: {
        bool ok = false;
        // "12.5" gives "12.50"; text that does not parse as a number is shown as given.
        const double amount = value.toString().trimmed().toDouble(&ok);
        return ok ? QString::number(amount, 'f', 2) : value.toString();
    }
    case CellFormat::Number:
        // Fifteen significant digits hide binary rounding: 0.1 + 0.2 shows as "0.3".
        if (value.typeId() == QMetaType::Double)
            return QString::number(value.toDouble(), 'g', 15);
        return value.toString();
    case CellFormat::Text: break;
    }
    return value.toString();
}

// For "Total {count} in {Region}" with the fields ["REGION"], the parts are the literal "Total ",
// Count, the literal " in " and Field 0. The reserved names are compared case-sensitively and
// before the fields, so a field named count cannot be placed. Adjacent literals are merged into
// one part.
PlaceholderText::PlaceholderText(const QString &text, const QStringList &fields, const QList<ReportColumn> &columns)
{
    static const QRegularExpression placeholder(QStringLiteral("\\{([^{}]+)\\}"));
    auto literal = [this](const QString &piece) {
        if (piece.isEmpty())
            return;
        if (!m_parts.isEmpty() && m_parts.last().kind == Part::Literal)
            m_parts.last().text += piece;
        else
            m_parts.append(Part{Part::Literal, piece});
    };
    qsizetype from = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        literal(text.mid(from, m.capturedStart() - from));
        from = m.capturedEnd();
        const QString name = m.captured(1);
        if (name == QLatin1String("count")) {
            m_parts.append(Part{Part::Count, QString()});
            continue;
        }
        if (name == QLatin1String("groups")) {
            m_parts.append(Part{Part::Groups, QString()});
            continue;
        }
        const int index = fieldIndex(fields, name);
        if (index < 0) {
            literal(m.captured(0)); // not a field of the rows: shown as written
            continue;
        }
        Part field{Part::Field, QString(), index};
        // The format comes from the column whose field matches the name; when several columns
        // match, the last one wins.
        for (const ReportColumn &c : columns)
            if (c.field.compare(name, Qt::CaseInsensitive) == 0)
                field.format = c.format;
        m_parts.append(field);
    }
    // Whatever follows the last placeholder, or the whole text when there is none, becomes the
    // final literal.
    literal(text.mid(from));
}

// A field index past the end of a short row gives an invalid value, which formatCell turns into an
// empty string.
QString PlaceholderText::fill(const QVariantList &row, qint64 count, qint64 groups) const
{
    QString out;
    for (const Part &part : m_parts) {
        switch (part.kind) {
        case Part::Literal: out += part.text; break;
        case Part::Field:
            // Each value keeps its place in the line whatever its writing direction.
            out += BidiText::isolated(formatCell(row.value(part.field), part.format));
            break;
        case Part::Count: out += QString::number(count); break;
        case Part::Groups: out += QString::number(groups); break;
        }
    }
    return out;
}
