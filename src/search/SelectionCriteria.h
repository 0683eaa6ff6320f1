#pragma once

#include "stores/SearchReads.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// The criteria a selection dialog hands to its grid, as the search reads build them.
using SqlCriteria = SearchReads::SqlCriteria;

// A chart date as the selection dialogs take it: a month and a year ("05/99", also "05-99"
// or "5/9"), which stands for the whole month; a year of one or two digits falls in
// 1930-2029, as typed years do everywhere.
namespace ChartMonth {

// The first day of the month; an invalid date when the text is no month and year.
QDate toDate(const QString &text);
// The stored form (ISO) of that first day; nothing when the text is no month and year.
std::optional<QString> toIso(const QString &text);

// The chart dates an operator chooses by its month or months: equal to a month is any day
// of it; between two months runs from the first day of the first to the last day of the
// second; after a month starts with the next month; before a month ends before its first
// day. No bound for any other operator, for an empty from text, and for "between" without
// a to text. A text that is no month and year bounds by a null, which no stored date meets.
// The bounds come as terms on the column.
QList<SearchReads::Term> span(const QString &column, const QString &op, const QString &from, const QString &to);

} // namespace ChartMonth

// The three text operators of the selection dialogs.
namespace TextOperator {
inline const QString kBeginsWith = QStringLiteral("Begins with");
inline const QString kContains = QStringLiteral("Contains");
inline const QString kEndsWith = QStringLiteral("Ends with");
} // namespace TextOperator

// The chart-date operators, the same in both dialogs that have them.
namespace DateOperator {
inline const QString kAfter = QStringLiteral("Is after");
inline const QString kBetween = QStringLiteral("Is between");
inline const QString kEqual = QStringLiteral("Is equal to");
inline const QString kBefore = QStringLiteral("Is before");
} // namespace DateOperator

struct ChartDateCriterion
{
    QString op;
    QString from;
    QString to;
};

inline const QString kNoChoice = QStringLiteral("(none)");

// How a dialog's criterion reads what the user gave.
enum class Reading {
    // Text and one of the three text operators: a wildcard pattern that takes part when the
    // text, trimmed, is not empty and the operator is one of the three.
    Text,
    // The same, its range read in the column's order (a large table's column by which its
    // grid may order).
    TextInOrder,
    BeginsWith,     // text that is always the beginning of the value, without an operator
    Choice,         // a name chosen from a list, compared whole; "(none)" or blanks choose nothing
    ChoiceOrBlanks, // the same, but a name of blanks still takes part (and matches nothing)
    Flag,           // a box ticked: the album is on loan
    Position,       // a chart position and the comparison its operator stands for
    Months,         // a chart date or range of dates, as ChartMonth::span reads it
};

// One criterion as a dialog reads it.
struct Given
{
    QString column;
    Reading reading;
    QString text = {}; // typed, or the name chosen
    QString op = {};   // the operator list's text
    QString to = {};   // the second month of a range
    bool ticked = false;
    // A position's operator words for a greater, an equal and a smaller number, in that order.
    QStringList operators = {};
};

// The conditions of the criteria that take part, in their order, over the table's columns.
// Every value the user gave is bound.
SqlCriteria selectionCriteria(const QString &table, const QList<Given> &given);
