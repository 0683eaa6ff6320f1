#include "ReportTemplate.h"

#include "platform/db/DateText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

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

// Only a query may run from a template: a template is a file anyone can edit, and a report
// must never change the catalogue.
bool isSelect(const QString &sql)
{
    static const QRegularExpression select(QStringLiteral("^\\s*SELECT\\b"), QRegularExpression::CaseInsensitiveOption);
    return select.match(sql).hasMatch();
}

bool fail(QString *why, const QString &reason)
{
    if (why)
        *why = reason;
    return false;
}

bool readColumns(const QJsonArray &array, QList<ReportColumn> *columns, QString *why)
{
    for (const QJsonValue &value : array) {
        const QJsonObject o = value.toObject();
        ReportColumn c;
        c.field = o.value(QStringLiteral("field")).toString();
        if (c.field.isEmpty())
            return fail(why, QStringLiteral("a column names no field"));
        c.heading = o.value(QStringLiteral("heading")).toString(c.field);
        c.width = o.value(QStringLiteral("width")).toInt(1440);
        const auto format = formatNamed(o.value(QStringLiteral("format")).toString());
        const auto align = alignmentNamed(o.value(QStringLiteral("align")).toString());
        if (!format || !align || c.width <= 0)
            return fail(why,
                        QStringLiteral("the column \"%1\" has an unknown format, alignment or width").arg(c.field));
        c.format = *format;
        c.align = *align;
        columns->append(c);
    }
    if (columns->isEmpty())
        return fail(why, QStringLiteral("the template has no columns"));
    return true;
}

} // namespace

std::optional<ReportTemplate> ReportTemplate::parse(const QByteArray &json, QString *why)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (!doc.isObject()) {
        fail(why,
             error.error != QJsonParseError::NoError ? error.errorString()
                                                     : QStringLiteral("the template is not a JSON object"));
        return std::nullopt;
    }
    const QJsonObject o = doc.object();
    ReportTemplate t;
    t.title = o.value(QStringLiteral("title")).toString();
    t.subtitle = o.value(QStringLiteral("subtitle")).toString();
    t.landscape = o.value(QStringLiteral("orientation")).toString() == QLatin1String("landscape");
    t.sql = o.value(QStringLiteral("sql")).toString();
    t.skipEmptyRows = o.value(QStringLiteral("skipEmptyRows")).toBool(false);
    t.summary = o.value(QStringLiteral("summary")).toString();
    for (const QJsonValue &p : o.value(QStringLiteral("parameters")).toArray())
        t.parameters << p.toString();
    if (!isSelect(t.sql)) {
        fail(why, QStringLiteral("the template's \"sql\" is not a SELECT"));
        return std::nullopt;
    }
    if (!readColumns(o.value(QStringLiteral("columns")).toArray(), &t.columns, why))
        return std::nullopt;
    if (o.contains(QStringLiteral("group"))) {
        const QJsonObject g = o.value(QStringLiteral("group")).toObject();
        ReportGroup group{g.value(QStringLiteral("field")).toString(), g.value(QStringLiteral("header")).toString(),
                          g.value(QStringLiteral("footer")).toString()};
        if (group.field.isEmpty()) {
            fail(why, QStringLiteral("the group names no field"));
            return std::nullopt;
        }
        t.group = group;
    }
    return t;
}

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
    case CellFormat::Date:
        return DateText::isoToShort(value.toString());
    case CellFormat::Money: {
        bool ok = false;
        const double amount = value.toString().trimmed().toDouble(&ok);
        return ok ? QString::number(amount, 'f', 2) : value.toString();
    }
    case CellFormat::Number:
        if (value.typeId() == QMetaType::Double)
            return QString::number(value.toDouble(), 'g', 15);
        return value.toString();
    case CellFormat::Text:
        break;
    }
    return value.toString();
}

QString fillPlaceholders(const QString &text, const QStringList &fields, const QVariantList &row,
                         const QList<ReportColumn> &columns, qint64 count, qint64 groups)
{
    static const QRegularExpression placeholder(QStringLiteral("\\{([^{}]+)\\}"));
    QString out;
    qsizetype from = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(from, m.capturedStart() - from);
        from = m.capturedEnd();
        const QString name = m.captured(1);
        if (name == QLatin1String("count")) {
            out += QString::number(count);
            continue;
        }
        if (name == QLatin1String("groups")) {
            out += QString::number(groups);
            continue;
        }
        const int index = fieldIndex(fields, name);
        if (index < 0) {
            out += m.captured(0); // not a field of the rows: shown as written
            continue;
        }
        CellFormat format = CellFormat::Text;
        for (const ReportColumn &c : columns)
            if (c.field.compare(name, Qt::CaseInsensitive) == 0)
                format = c.format;
        out += formatCell(row.value(index), format);
    }
    out += text.mid(from);
    return out;
}
