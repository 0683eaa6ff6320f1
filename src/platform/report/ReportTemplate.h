#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// A report template: a file of this program's own (".rpt", JSON text) saying which rows a
// report shows and how they are laid out. Every page repeats the title, the subtitle and
// the column headings; rows may be grouped under a heading line; the report may end with
// a summary line. The full description of the format is data/reports/README.md.
//
//   {
//     "title": "Albums - All",
//     "subtitle": "General Albums Report - All Albums",
//     "orientation": "portrait",
//     "sql": "SELECT Artist, Title, ReplacementCost FROM Albums ORDER BY Artist, Title",
//     "parameters": [],
//     "columns": [ {"field": "Title", "heading": "Title", "width": 3600},
//                  {"field": "ReplacementCost", "heading": "Value", "width": 1000,
//                   "align": "right", "format": "money"} ],
//     "group": {"field": "Artist", "header": "{Artist}", "footer": "{count} album(s)"},
//     "skipEmptyRows": false,
//     "summary": "Albums listed: {count}"
//   }
//
// The SQL is one SELECT; any value from outside reaches it only through its "?" marks,
// bound in order to the run values named by "parameters" (the run always offers "today",
// the ISO date of the run). Widths are in twips. Every fault found in a template names the
// line of the file it stands on.
enum class CellFormat { Text, Date, Money, Number };

struct ReportColumn
{
    QString field;
    QString heading;
    int width = 1440;
    Qt::Alignment align = Qt::AlignLeft;
    CellFormat format = CellFormat::Text;
    int line = 0; // where the column is described in the template file
};

struct ReportGroup
{
    QString field;  // a new group starts where this field's value changes
    QString header; // text with {Field} placeholders, from the group's first row
    QString footer; // the same, and {count}: the group's lines
    int line = 0;
};

struct ReportTemplate
{
    QString title;
    QString subtitle;
    bool landscape = false;
    QString sql;
    QStringList parameters;
    QList<ReportColumn> columns;
    std::optional<ReportGroup> group;
    bool skipEmptyRows = false;
    QString summary; // {count}: the report's detail lines, {groups}: its groups
    int sqlLine = 0; // where the SQL stands in the template file

    // Reads a template; on failure an empty optional and the reason in *why, beginning
    // with the line at fault ("line 7: ...").
    static std::optional<ReportTemplate> parse(const QByteArray &json, QString *why);

    // "line 7: " and the text, or the text alone when the line is not known.
    static QString atLine(int line, const QString &text);
    // The fault of the template's SQL as the engine reports it, placed on the template's
    // line and, when the engine names one, at its character in the SQL.
    QString sqlFault(const QString &message, int utf8Offset) const;
};

// A value as a report cell shows it: dates day first, amounts with two decimals, NULL as
// nothing.
QString formatCell(const QVariant &value, CellFormat format);

// The position of a field among the columns of the rows, its case ignored as SQL ignores
// it; -1 when there is none.
int fieldIndex(const QStringList &fields, const QString &name);

// A text with placeholders, read once for a report's rows: each {Field} stands for that
// field's value (formatted as the column of the same field is, if there is one), {count}
// and {groups} for the numbers given; a name that is no field of the rows stays as written.
// Each field's value is isolated for the bidirectional algorithm (BidiText::isolated), so a
// right-to-left title does not turn the line about.
class PlaceholderText
{
public:
    PlaceholderText() = default;
    PlaceholderText(const QString &text, const QStringList &fields, const QList<ReportColumn> &columns);

    bool isEmpty() const { return m_parts.isEmpty(); }
    QString fill(const QVariantList &row, qint64 count = 0, qint64 groups = 0) const;

private:
    struct Part
    {
        enum Kind : quint8 { Literal, Field, Count, Groups };
        Kind kind = Literal;
        QString text;
        int field = -1;
        CellFormat format = CellFormat::Text;
    };
    QList<Part> m_parts;
};
