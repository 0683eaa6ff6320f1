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
// the ISO date of the run). Widths are in twips.
enum class CellFormat { Text, Date, Money, Number };

struct ReportColumn
{
    QString field;
    QString heading;
    int width = 1440;
    Qt::Alignment align = Qt::AlignLeft;
    CellFormat format = CellFormat::Text;
};

struct ReportGroup
{
    QString field; // a new group starts where this field's value changes
    QString header; // text with {Field} placeholders, from the group's first row
    QString footer; // the same, and {count}: the group's lines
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

    // Reads a template; on failure an empty optional and the reason in *why.
    static std::optional<ReportTemplate> parse(const QByteArray &json, QString *why);
};

// A value as a report cell shows it: dates day first, amounts with two decimals, NULL as
// nothing.
QString formatCell(const QVariant &value, CellFormat format);

// The position of a field among the columns of the rows, its case ignored as SQL ignores
// it; -1 when there is none.
int fieldIndex(const QStringList &fields, const QString &name);

// Replaces each {Field} of the text by that field's value (formatted as the column of the
// same field is, if there is one) and {count}/{groups} by the numbers given.
QString fillPlaceholders(const QString &text, const QStringList &fields, const QVariantList &row,
                         const QList<ReportColumn> &columns, qint64 count = 0, qint64 groups = 0);
