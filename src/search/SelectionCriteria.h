#pragma once

#include "stores/SearchReads.h"

#include <QDate>
#include <QString>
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
SearchReads::MonthTerm span(const QString &op, const QString &from, const QString &to);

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

// A text criterion as the user typed it and its operator, read from a dialog.
struct TextCriterion
{
    QString text;
    QString op;
};

// A chart position and its operator; the operator words differ between the dialogs.
struct PositionCriterion
{
    QString text;
    QString op;
};

struct ChartDateCriterion
{
    QString op;
    QString from;
    QString to;
};

struct AlbumSelection
{
    TextCriterion title, artist, label, producer, engineer;
    QString category; // "(none)" for no category
    QString medium;   // "(none)" for no medium
    QString location;
    bool onLoan = false;
    PositionCriterion position; // "Is lower than", "Is equal to", "Is higher than"
    ChartDateCriterion chartDate;
};

struct TrackSelection
{
    TextCriterion title, artist;
    PositionCriterion position; // "Is greater than", "Is equal to", "Is less than"
    ChartDateCriterion chartDate;
};

struct ArtistSelection
{
    TextCriterion artist, role, definition;
    QString category; // "(none)" for no category
};

inline const QString kNoChoice = QStringLiteral("(none)");

// The conditions in the order the grids apply them. A text criterion takes part when its
// text, trimmed, is not empty and its operator is one of the three (a wildcard pattern,
// matched by jetlike, within the range of the field's values its leading characters
// bound, if they do); a category or medium is compared whole, without wildcards.
SqlCriteria albumSelectionCriteria(const AlbumSelection &selection);
SqlCriteria trackSelectionCriteria(const TrackSelection &selection);
SqlCriteria artistSelectionCriteria(const ArtistSelection &selection);
